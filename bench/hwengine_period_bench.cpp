// hwengine_period_bench.cpp - ending a system period transaction with the clock module on the bus
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface.h"
#include "hwengine/transactionengine.h"
#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"
#include "timedtransaction.h"

namespace {

constexpr const char* kClock = "CLK1:MCLK";

// The demonstration system with its clock module on the simulated module bus (VXI0, logical
// address 1) and its two data modules offline, described in a temporary directory and
// connected in one session.
class BusClockSystem {
public:
  BusClockSystem() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vyrperiodbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    directory_ = pattern;
    setenv("VYRKESSNOBIOSVERSIONCHECKS", "1", 1);
    modulebus::Bus::Shared().AddModule({"VXI0", 1, 4095, 698, 0, 0});
    // The bus keeps no call log: the module answers as a module does.
    modulebus::Bus::Shared().SetLogLimit(0);
    std::ofstream(directory_ + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n";
    std::ofstream(directory_ + "/vyrits.txt")
        << "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
           "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
           "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n";
    ExState state = firmware_.OpenSession(session_, "period benchmark");
    state = std::max(state, firmware_.BeginAdminTransaction(session_));
    state = std::max(state, firmware_.ReadSystemConfiguration((directory_ + "/").c_str(), session_));
    state = std::max(state, firmware_.AllocateSystemDynamic("DEMO", session_));
    state = std::max(state, firmware_.EndAdminTransaction(session_));
    state = std::max(state, firmware_.ConnectSystem("DEMO", session_));
    ready_ = state < 2;
  }
  ~BusClockSystem() {
    std::error_code ignored;
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }

  bool Ready() const { return ready_; }
  void BeginAndSet(double period) {
    DataParcel value;
    value.append(DataItem(period));
    firmware_.BeginTransaction(session_);
    firmware_.SetProperty("PERIOD", kClock, value, session_);
  }
  ExState End() { return firmware_.EndTransaction(VcRcNewRecord, session_); }
  void ForgetConditions() {
    ConditionList conditions;
    firmware_.GetConditionList(conditions, session_);
  }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  FirmwareInterface firmware_;
  unsigned short session_ = 0;
  bool ready_ = false;
};

// Only EndTransaction is timed: the period handler derives the divider chain, and the
// sequencer divider, external-clock, trigger and master-clock drivers write the module.
// The period alternates between 20 ns and 30 ns, so that every iteration changes the chain
// and the master clock frequency.
void EndPeriodTransactionOnTheBusClockModule(benchmark::State& state) {
  BusClockSystem demo;
  if (!demo.Ready()) {
    state.SkipWithError("the demonstration system does not allocate");
    return;
  }
  bool longer = false;
  TimeTransactionEnds(
      state,
      [&] {
        longer = !longer;
        demo.BeginAndSet(longer ? 3e-8 : 2e-8);
      },
      [&] { return demo.End(); }, [&] { demo.ForgetConditions(); });
}
BENCHMARK(EndPeriodTransactionOnTheBusClockModule)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
