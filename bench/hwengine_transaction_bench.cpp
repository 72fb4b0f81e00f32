// hwengine_transaction_bench.cpp - ending a transaction of 100 changed properties offline
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "containers/rwset.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/systems/resourcepool.h"
#include "hwengine/systems/system.h"
#include "hwengine/transactions/transactionengine.h"
#include "registry/scopedregistryroot.h"
#include "timedtransaction.h"

namespace {

constexpr int kSession = 0;
constexpr std::size_t kChanged = 100;

// The shipped offline demonstration system (a clock module, a generator and an analyzer),
// allocated from its description files, and 100 plain float properties of its property
// network (those with a handler or driver first) with their current values as the values
// to set.
class OfflineDemoSystem {
public:
  OfflineDemoSystem() {
    pool_.BeginAdminTransaction(kSession);
    const std::string demo = std::string(VYR_DEMO_DESCRIPTION_DIR) + "/";
    if (pool_.ReadSystemConfiguration(demo.c_str(), kSession, conditions_) == 0 &&
        pool_.AllocateSystemDynamic("DEMO", kSession, conditions_) < 2)
      pool_.ConnectLookup("DEMO", system_, kSession, conditions_);
    pool_.EndAdminTransaction(kSession, conditions_);
    if (system_ == nullptr) return;
    // Properties that bring a handler or a driver into the end come first.
    Choose(true);
    Choose(false);
  }

  bool Ready() const { return properties_.size() == kChanged; }
  TransactionEngine& Engine() { return system_->GetTransactions(); }
  // Begins a transaction and sets every chosen property.
  void BeginAndSet() {
    Engine().Begin(kSession);
    for (std::size_t i = 0; i < properties_.size(); ++i)
      Engine().Set(*properties_[i], values_[i], TransactionEngine::kSetNewValue, false,
                   conditions_);
  }
  ExState End() { return Engine().End(kSession, VcRcNewRecord, conditions_); }
  unsigned long Handlers() const { return Count(&Property::CollectHandlers); }
  unsigned long Drivers() const { return Count(&Property::CollectDrivers); }
  void ForgetConditions() { conditions_.length(0); }

private:
  void Choose(bool served) {
    for (unsigned long i = 0; Property* property = system_->GetProperty(i); ++i) {
      if (properties_.size() == kChanged) return;
      if (property->GetKind() != kKindPlain || property->GetDataType() != DIfloatT ||
          property->GetAnchorCount() == 0)
        continue;
      RWSet helpers;
      property->CollectHandlers(helpers);
      property->CollectDrivers(helpers);
      if ((helpers.entries() != 0) != served) continue;
      DataParcel value;
      value.append(property->CurrentValue());
      if (!EndsAlone(*property, value)) continue;
      properties_.push_back(property);
      values_.push_back(value);
    }
  }
  // Some drivers refuse their offline reset value (a calibration table not loaded yet): only
  // properties whose own transaction ends are timed.
  bool EndsAlone(Property& property, const DataParcel& value) {
    Engine().Begin(kSession);
    Engine().Set(property, value, TransactionEngine::kSetNewValue, false, conditions_);
    const bool ended = End() < 2;
    ForgetConditions();
    return ended;
  }
  unsigned long Count(void (Property::*collect)(RWSet&) const) const {
    RWSet found;
    for (const Property* property : properties_) (property->*collect)(found);
    return found.entries();
  }

  registry::ScopedRegistryRoot root_;
  ResourcePool pool_;
  ConditionList conditions_;
  System* system_ = nullptr;
  std::vector<Property*> properties_;
  std::vector<DataParcel> values_;
};

// Only EndTransaction is timed: the handler passes, the drivers, the commit, the unlock of
// the three offline modules and the switch of the change sets.
void EndTransactionOf100ChangedProperties(benchmark::State& state) {
  OfflineDemoSystem demo;
  if (!demo.Ready()) {
    state.SkipWithError("the demonstration system does not allocate");
    return;
  }
  TimeTransactionEnds(
      state, [&] { demo.BeginAndSet(); }, [&] { return demo.End(); },
      [&] { demo.ForgetConditions(); });
  state.counters["properties"] = kChanged;
  state.counters["handlers"] = demo.Handlers();
  state.counters["drivers"] = demo.Drivers();
}
BENCHMARK(EndTransactionOf100ChangedProperties)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
