// hwengine_period_bench.cpp - ending a system period transaction with the clock module on the bus
#include <benchmark/benchmark.h>

#include "basetypes/dataparcel.h"
#include "describedsystem.h"
#include "hwengine/transactions/transactionengine.h"
#include "modulebus/module_bus.h"
#include "timedtransaction.h"

namespace {

constexpr const char* kClock = "CLK1:MCLK";

// The demonstration system with its clock module on the simulated module bus (VXI0, logical
// address 1) and its two data modules offline.
class BusClockSystem {
public:
  BusClockSystem() : system_("DEMO", kSystems, kInstruments) {}

  bool Ready() const { return system_.Ready(); }
  void BeginAndSet(double period) {
    DataParcel value;
    value.append(DataItem(period));
    system_.firmware.BeginTransaction(system_.session);
    system_.firmware.SetProperty("PERIOD", kClock, value, system_.session);
  }
  ExState End() { return system_.firmware.EndTransaction(VcRcNewRecord, system_.session); }
  void ForgetConditions() { system_.ForgetConditions(); }

private:
  static constexpr const char* kSystems = "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 ANA1 } }\n";
  static constexpr const char* kInstruments =
      "INSTRUMENT CLK1 = R2350B { CONNECT vxi_rb_direct { INTERFACE = \"VXI0\" VXI_LA = 1 } }\n"
      "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A, R2316A } } }\n"
      "INSTRUMENT ANA1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n";

  // The clock module sits on the bus before the system is described; the bus keeps no call
  // log: the module answers as a module does.
  struct BusModule {
    BusModule() {
      modulebus::Bus::Shared().AddModule({"VXI0", 1, 4095, 698, 0, 0});
      modulebus::Bus::Shared().SetLogLimit(0);
    }
  } module_;
  DescribedSystem system_;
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
