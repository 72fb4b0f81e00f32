// parameddelays_test.cpp - the delay functions of the parameter editor on the demonstration
// system: the delay frame's title, the sweep's availability, the internal values that follow the
// channel frequency, the multiplexers' sweep memory and the protection reset
#include <string>

#include "oikit/ndalrtw.h"
#include "oikit/ndrlib.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

TEST_F(ParamEdTest, AnalyzerDelayFrameAndSweepFollowTheInstrument) {
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  // The demonstration system changes the delay while running and offers no delay sweep.
  EXPECT_STREQ("Delay (changed while running)", analyzer->GetNamedWgt("NBook.PageTiming.PanelDelay")->GetLabel());
  EXPECT_EQ(0, analyzer->GetNamedWgt("NBook.PageTiming.PanelSweepDelay")->IsVisible());
  EXPECT_NE(0, analyzer->GetNamedWgt("NBook.PageTiming.PanelSweepDelayNA")->IsVisible());
  // The availability is only read: the engine never writes it.
  VyrParamDs* available = Dte::GetDsByName(Cmd(":CGR1:MOD3:CONN1:INP:DEL:SWE:AVA"));
  ASSERT_NE(nullptr, available);
  EXPECT_EQ(1u, available->IsReadOnly());
  EXPECT_EQ(nullptr, Dte::GetDsByName(Cmd(":CGR1:MOD3:CONN1:PULS:DEL:CYCL")));  // no internal values here

  // Its protection reset.
  Mark();
  analyzer->HitDemuxPButResetProtectionCircuit();
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD3:CONN1:INP ON").c_str()))) << LogSinceMark();
}

constexpr const char* kInternalLayout = R"(module paraminternal
window Internal NDWin {
  box 0 0 300 120
  widget TAreaInternalWidth NDTArea {
    box 10 10 150 18
  }
  widget TAreaInternalDelayCycles NDTArea {
    box 10 30 150 18
  }
  widget TAreaDelayCtrlSens NDTArea {
    box 10 50 150 18
  }
  widget TAreaDelayCtrlSensUIVal NDTArea {
    box 10 70 150 18
  }
}
)";

TEST_F(ParamEdTest, InternalValuesFollowThePeriodAndTheMultiplier) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paraminternal", kInternalLayout, "paraminternal")) << NDRLib::LastError();
  ParameditParamEdWin internal("paraminternal", "Internal");
  ShowGeneratorPath(internal);
  ASSERT_NE(0, internal.IsTerminated());
  ConditionList conditions;
  ASSERT_EQ(0, internal.NfyChannelFreqencyChanged(conditions))
      << (conditions.length() ? conditions[0].message.c_str() : "");
  // 400 MHz and multiplier 1: a unit interval of 2.5 ns, half of it the internal width.
  EXPECT_STREQ("1.250 ns (internal)", internal.GetNamedWgt("TAreaInternalWidth")->GetLabel());
  EXPECT_STREQ("0.000 (internal)", internal.GetNamedWgt("TAreaInternalDelayCycles")->GetLabel());
  EXPECT_STREQ("0 ps/V", internal.GetNamedWgt("TAreaDelayCtrlSens")->GetLabel());
  EXPECT_STREQ("( 0.000 UI/V )", internal.GetNamedWgt("TAreaDelayCtrlSensUIVal")->GetLabel());

  // A lower frequency lengthens the unit interval: 100 MHz, multiplier 4 keep 2.5 ns.
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:FREQ 200E+6"), answer, conditions));
  ASSERT_EQ(0, Dte::Update(conditions));
  ASSERT_EQ(0, internal.NfyChannelFreqencyChanged(conditions));
  EXPECT_STREQ("1.250 ns (internal)", internal.GetNamedWgt("TAreaInternalWidth")->GetLabel());
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:FREQ 400E+6"), answer, conditions));
}

TEST_F(ParamEdTest, SweepMemoryGoesToTheMultiplexersOnlyWhileProgramming) {
  ParameditParamEdWin* clock = Open(PARAMEDIT_CLOCK, ":CGR1");
  ASSERT_NE(nullptr, clock);
  Mark();
  clock->HitMuxPButDelayStore();
  clock->HitMuxPButDelayRecall();
  // The demonstration system has no multiplexer module: its modules are asked for, nothing stored.
  EXPECT_EQ(2, CountInLog(std::string(Cmd(":CGR1:MOD3:TYPE?").c_str()))) << LogSinceMark();
  EXPECT_EQ(0, CountInLog(":PROM ")) << LogSinceMark();
  ConditionList conditions;
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:INIT:CONT ON"), answer, conditions));
  Poll();
  alerts_.Expect(NDAlrtRequest::Kind::Info, "stored only", nd_answer::kOK);
  Mark();
  clock->HitMuxPButDelayStore();
  EXPECT_EQ(0, CountInLog(":TYPE?")) << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:INIT:CONT OFF"), answer, conditions));
  Poll();
}

}  // namespace
