// parameddelays_test.cpp - the delay functions of the parameter editor on the demonstration
// system: the delay frame's title, the sweep's availability, the internal values that follow the
// channel frequency, the multiplexers' sweep memory and the protection reset
#include <string>
#include <utility>

#include "oikit/ndalrtw.h"
#include "oikit/ndevent.h"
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

// The analyzer's delay frame shows the delay with its cycles and time, the sweep its slider and
// the actual delay; the generator's delay in cycles; each bound to its connector's header.
TEST_F(ParamEdTest, TheDelayWidgetsAreBoundToTheirConnectorsHeaders) {
  const struct {
    const char* connector;
    const char* widget;
    const char* header;
  } cases[] = {
      {":CGR1:MOD3:CONN1", "NBook.PageTiming.PanelDelay.VyrParLbDelay", ":INP:DEL"},
      {":CGR1:MOD3:CONN1", "NBook.PageTiming.PanelDelay.VyrParEdDelayCycles", ":INP:DEL:CYCL"},
      {":CGR1:MOD3:CONN1", "NBook.PageTiming.PanelDelay.VyrParEdDelayTime", ":INP:DEL:TIME"},
      {":CGR1:MOD3:CONN1", "NBook.PageTiming.PanelSweepDelay.VyrDsSlidrDelaySweep", ":INP:DEL:SWE"},
      {":CGR1:MOD3:CONN1", "NBook.PageTiming.PanelActualDelay.VyrParLbActualDelay", ":INP:DEL:ACT"},
      {":CGR1:MOD2:CONN1", "NBook.PageTiming.VyrParEdDelayCycles", ":PULS:DEL:CYCL"},
  };
  for (const char* connector : {":CGR1:MOD3:CONN1", ":CGR1:MOD2:CONN1"}) {
    ParameditParamEdWin* editor = Open(PARAMEDIT_CONNECTOR, connector);
    ASSERT_NE(nullptr, editor) << connector;
    for (const auto& c : cases) {
      if (std::string(c.connector) != connector) continue;
      NDWgt* wgt = editor->GetNamedWgt(c.widget);
      ASSERT_NE(nullptr, wgt) << c.widget;
      EXPECT_EQ(std::string(Cmd(connector).c_str()) + c.header, ParameditParamEdWin::BoundHeader(wgt).c_str())
          << c.widget;
    }
    ExpectBoundHeadersAnswer(*editor, connector);
    editor->Terminate();
  }
}

// The actual delay is shown, like the sweep, while the instrument offers the delay sweep; the
// panels saying that neither is offered stay as they are.
TEST_F(ParamEdTest, TheActualDelayFollowsTheSweepsAvailability) {
  ParameditParamEdWin* analyzer = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD3:CONN1");
  ASSERT_NE(nullptr, analyzer);
  auto visible = [analyzer](const char* panel) {
    NDWgt* wgt = analyzer->GetNamedWgt((std::string("NBook.PageTiming.") + panel).c_str());
    EXPECT_NE(nullptr, wgt) << panel;
    return wgt != nullptr && wgt->IsVisible() != 0;
  };
  EXPECT_FALSE(visible("PanelActualDelay"));
  EXPECT_FALSE(visible("PanelSweepDelay"));
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  for (const char* offered : {"TRUE", "FALS"}) {
    SCOPED_TRACE(offered);
    ASSERT_EQ(0, client->Call(":" + other + ":CGR1:MOD3:CONN1:INP:DEL:SWE:AVA " + offered, answer)) << answer.c_str();
    Poll();
    NDEvent::ProcessPending();
    const bool shown = std::string(offered) == "TRUE";
    EXPECT_EQ(shown, visible("PanelActualDelay"));
    EXPECT_EQ(shown, visible("PanelSweepDelay"));
    EXPECT_TRUE(visible("PanelActualDelayNA"));
    EXPECT_TRUE(visible("PanelSweepDelayNA"));
  }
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

namespace {

// A clock module with the sixteen analyzer front ends that feed a 40-gigabit demultiplexer, the
// R2317B demultiplexer that offers a delay sweep (module 10) and the R2317A that does not (11).
DemoServer::DescriptionFiles DemultiplexerSystem() {
  std::string components = "CLK1", instruments = "INSTRUMENT CLK1 = R2353A { CONNECT offline { } }\n";
  for (int m = 0; m < 8; ++m) {
    const std::string name = "D" + std::to_string(m);
    components += " " + name;
    instruments += "INSTRUMENT " + name + " = R2318A { CONNECT offline { FRONTENDS_offline = { R2319A, R2319A } } }\n";
  }
  instruments += "INSTRUMENT DMUXB = R2317B { CONNECT offline { } }\n";
  instruments += "INSTRUMENT DMUXA = R2317A { CONNECT offline { } }\n";
  return {{"vyrsys.txt", "SYSTEM DEMO { COMPONENTS { " + components + " DMUXB DMUXA } }\n"},
          {"vyrits.txt", instruments}};
}

class ParamEdDemultiplexerTest : public ParamEdTest {
protected:
  static void SetUpTestSuite() { StartServer(DemultiplexerSystem()); }
  void GiveUnitAttributes() override { GiveGlobalUnitAttributes(); }
};

// Each demultiplexer's window shows its sweep panel as far as the instrument offers the sweep.
TEST_F(ParamEdDemultiplexerTest, TheDemultiplexersSweepPanelFollowsTheSweepsAvailability) {
  for (const auto& [module, shown] : {std::pair{":CGR1:MOD10:CONN1", true}, std::pair{":CGR1:MOD11:CONN1", false}}) {
    SCOPED_TRACE(module);
    ParameditParamEdWin* editor = Open(PARAMEDIT_DEMUX, module);
    ASSERT_NE(nullptr, editor);
    ASSERT_STREQ("ParamEd_DeMUX_R2317A", editor->GetName());
    NDWgt* panel = editor->GetNamedWgt("NBook.PageInput.PanelDeMuxSweepDelay");
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(shown, panel->IsVisible() != 0);
    EXPECT_EQ(std::string(Cmd(module).c_str()) + ":INP:DEL:SWE",
              ParameditParamEdWin::BoundHeader(editor->GetNamedWgt("NBook.PageInput.PanelDeMuxSweepDelay.VyrParEdDelaySweep"))
                  .c_str());
    // Every header of the layout, the threshold and the offset compensation too, is the server's.
    ExpectBoundHeadersAnswer(*editor, module);
    editor->Terminate();
  }
}

}  // namespace
