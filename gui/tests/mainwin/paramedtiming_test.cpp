// paramedtiming_test.cpp - the clock module's timing pages on the demonstration system: the
// segment resolution and trigger multiplier lists, the predefined speeds, the clock reference
// source panel, its buttons and what the run state allows
#include <string>

#include "oikit/ndalrtw.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndrlib.h"
#include "panelcore/dte.h"
#include "panelcore/vyrdschoice.h"
#include "panelcore/vyrparfield.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

class ParamEdTimingTest : public ParamEdTest {
protected:
  void TearDown() override {
    Call(":SGEN:GLOB:TRIG INT10");
    ParamEdTest::TearDown();
  }
  static void Call(const char* tail) {
    ConditionList conditions;
    Dstring answer;
    EXPECT_EQ(0, FrontdeskInst::Call(Cmd(tail), answer, conditions)) << tail;
  }
  static std::string Labels(NDCBox& box) {
    std::string labels;
    for (int i = 0; i < box.GetMaxElts(); ++i) labels += std::string(box.GetEltLabel(i)) + " ";
    return labels;
  }
  NDWgt* Wgt(const char* path) const {
    NDWgt* wgt = editor_->GetNamedWgt(path);
    EXPECT_NE(nullptr, wgt) << path;
    return wgt;
  }
  void OpenClock() {
    editor_ = Open(PARAMEDIT_CLOCK, ":CGR1");
    ASSERT_NE(nullptr, editor_);
  }
  ParameditParamEdWin* editor_ = nullptr;
};

TEST_F(ParamEdTimingTest, SegmentResolutionAndTriggerMultiplierListTheirRange) {
  OpenClock();
  // The demonstration system's limits 64 and 1.
  auto* sysMux = dynamic_cast<NDCBox*>(Wgt("NBook.PageFrequency.ClockRef.VyrDsCBoxSysMUX"));
  ASSERT_NE(nullptr, sysMux);
  EXPECT_EQ("64 32 16 8 4 2 1 ", Labels(*sysMux));
  EXPECT_STREQ("16", sysMux->GetEltLabel(sysMux->GetCurElt()));
  // The clock group's trigger multiplier: 1 down to its lower limit, the current 1/4 among them.
  auto* trigMux = dynamic_cast<NDCBox*>(Wgt("NBook.PageFrequency.ClockRef.VyrDsCBoxTrigMUX"));
  ASSERT_NE(nullptr, trigMux);
  ConditionList conditions;
  Dstring low;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":CGR1:TRIG:MUX? LLIM"), low, conditions));
  std::string expected;
  for (double f = 1.0; f >= std::strtod(low.c_str(), nullptr); f /= 2)
    expected += std::string(ParameditParamEdWin::FormatMultiplier(f)) + " ";
  EXPECT_EQ(expected, Labels(*trigMux));
  EXPECT_STREQ("1/4", trigMux->GetEltLabel(trigMux->GetCurElt()));
  // The trigger frequency beside it: 1/4 of 400 MHz.
  EXPECT_STREQ("100.00 MHz", Wgt("NBook.PageFrequency.ClockRef.TAreaTrigFreqValue")->GetLabel());
}

TEST_F(ParamEdTimingTest, PredefinedSpeedsWriteTheirFrequencyAndTheFrequencyChoosesTheSpeed) {
  OpenClock();
  auto* speeds = dynamic_cast<NDCBox*>(Wgt("NBook.PageClock.CBoxPredefinedSpeed"));
  ASSERT_NE(nullptr, speeds);
  EXPECT_EQ(5, speeds->GetMaxElts());
  EXPECT_STREQ("G.709  = OC-768 x 255/236", speeds->GetEltLabel(2));
  EXPECT_EQ(0, speeds->GetCurElt());  // 400 MHz is no predefined speed
  Mark();
  speeds->SelectElt(0);  // "Custom" writes nothing
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:FREQ ")) << LogSinceMark();
  // The demonstration system refuses 42.5 GHz: the write is sent, the refusal shown in a box,
  // and the choice goes back to the speed the instrument runs at.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "ERROR 38303", 4);
  speeds->SelectElt(3);
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":SGEN:GLOB:FREQ 42.478433E+9").c_str()))) << LogSinceMark();
  ConditionList conditions;
  ASSERT_EQ(0, editor_->EvaluateSpeeds(conditions));
  EXPECT_EQ(0, speeds->GetCurElt());
}

TEST_F(ParamEdTimingTest, ReferenceSourceEnablesDividerAndMultiplierOnlyForAnExternalClock) {
  OpenClock();
  const char* const external[] = {"NBook.PageReference.RefInp.PanelSource.VyrParEdClkDiv",
                                  "NBook.PageReference.RefInp.PanelSource.TAreaClkMult"};
  for (const char* name : external) EXPECT_EQ(0, Wgt(name)->IsEnabled()) << name;  // INT10
  EXPECT_NE(0, Wgt("NBook.PageReference.RefInp.PanelSource.PButDetect")->IsEnabled());
  // Another client switches to the external clock: the window follows the poll.
  Dstring other;
  auto client = OtherClient(other);
  Dstring answer;
  ASSERT_EQ(0, client->Call(":" + other + ":SGEN:GLOB:TRIG EXT", answer)) << answer.c_str();
  Poll();
  for (const char* name : external) EXPECT_NE(0, Wgt(name)->IsEnabled()) << name;
  // While the system runs, the whole panel is disabled, and so is choosing a single frequency.
  Call(":SGEN:GLOB:INIT:CONT ON");
  Poll();
  EXPECT_EQ(0, Wgt("NBook.PageReference.RefInp.PanelSource.PButDetect")->IsEnabled());
  EXPECT_EQ(0, Wgt("NBook.PageReference.RefInp.PanelSource.VyrDsRButExternal")->IsEnabled());
  EXPECT_EQ(0, Wgt("NBook.PageFrequency.PButSetMultFreq")->IsEnabled());
  EXPECT_NE(0, dynamic_cast<VyrDsCBox*>(Wgt("NBook.PageFrequency.ClockRef.VyrDsCBoxSysMUX"))->GetIsDisabled());
  // Measuring is refused with a message while it runs.
  alerts_.Expect(NDAlrtRequest::Kind::Info, "measured only", nd_answer::kOK);
  Mark();
  editor_->HitClockRefPanelSourcePButMeasure();
  EXPECT_EQ(0, CountInLog(":CLOC:MEAS")) << LogSinceMark();
  Call(":SGEN:GLOB:INIT:CONT OFF");
  Poll();
  EXPECT_NE(0, Wgt("NBook.PageReference.RefInp.PanelSource.PButDetect")->IsEnabled());
  EXPECT_NE(0, Wgt("NBook.PageFrequency.PButSetMultFreq")->IsEnabled());
}

TEST_F(ParamEdTimingTest, MeasuringSwitchesToTheExternalSourceAndSendsTheMeasurement) {
  OpenClock();
  // One transaction: the measurement and the source in one message. The demonstration server
  // wants parameters for the measurement: its refusal is shown.
  alerts_.Expect(NDAlrtRequest::Kind::Custom, "Parameters missing", nd_answer::kOK);
  Mark();
  editor_->HitClockRefPanelSourcePButMeasure();
  EXPECT_EQ(1, CountInLog(std::string((Cmd(":SGEN:GLOB:TRIG:CLOC:MEAS;") + Cmd(":SGEN:GLOB:TRIG EXT")).c_str())))
      << LogSinceMark();
  EXPECT_EQ(0u, alerts_.Pending());
}

TEST_F(ParamEdTimingTest, DelayOffsetIsWrittenAndTheLastExternalClockMeasurementFollowsThePoll) {
  OpenClock();
  auto* offset = dynamic_cast<VyrParEd*>(Wgt("NBook.PageFrequency.ClockRef.VyrParEdDelayOffset"));
  auto* external = dynamic_cast<VyrParLb*>(Wgt("NBook.PageReference.RefInp.PanelSource.VyrParLbExtClkFreq"));
  ASSERT_TRUE(offset != nullptr && external != nullptr);
  EXPECT_STREQ(Cmd(":SGEN:GLOB:DOFF").c_str(), ParameditParamEdWin::BoundHeader(offset).c_str());
  EXPECT_STREQ(Cmd(":SGEN:GLOB:TRIG:CLOC:LAST").c_str(), ParameditParamEdWin::BoundHeader(external).c_str());
  // The offset typed on the page reaches the instrument.
  ConditionList conditions;
  Mark();
  offset->GetSTEd()->SetText("1E-8");
  ASSERT_EQ(0, offset->AdjustAndSend(0, conditions)) << (conditions.length() ? conditions[0].message.c_str() : "");
  EXPECT_EQ(1, CountInLog(":SGEN:GLOB:DOFF 1.000000000000E-08")) << LogSinceMark();
  Dstring answer;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":SGEN:GLOB:DOFF?"), answer, conditions));
  EXPECT_DOUBLE_EQ(1e-8, std::strtod(answer.c_str(), nullptr)) << answer.c_str();
  Call(":SGEN:GLOB:DOFF 0");
  // A measurement another client records is shown after the next poll.
  const std::string before = external->GetLabel();
  OtherClientSends(":SGEN:GLOB:TRIG:CLOC:LAST 155.52E+6");
  const std::string shown = external->GetLabel();
  EXPECT_NE(before, shown);
  EXPECT_NE(std::string::npos, shown.find("1.5552")) << shown;
}

// A layout whose reference panel binds no trigger source selector.
constexpr const char* kBareLayout = R"(module parambare
window Bare NDWin {
  box 0 0 300 200
  panel RefInp NDPanel {
    box 0 0 300 200
    panel PanelSource NDPanel {
      box 0 0 300 200
      widget PButMeasure NDPBut {
        box 10 10 100 22
        label "Measure"
      }
      widget TAreaClkDiv NDTArea {
        box 10 40 100 18
        label "Divider"
      }
    }
  }
}
)";

TEST_F(ParamEdTimingTest, WithoutTheTriggerSourceTheReferencePanelAndMeasuringDoNothing) {
  ASSERT_EQ(1, NDRLib::LoadLibText("parambare", kBareLayout, "parambare")) << NDRLib::LastError();
  ASSERT_EQ(nullptr, Dte::GetDsByName(Cmd(":SGEN:GLOB:TRIG")));
  ParameditParamEdWin bare("parambare", "Bare");
  ConditionList conditions;
  Mark();
  EXPECT_EQ(0, bare.InitClockRefPanelSource(conditions));
  bare.HitClockRefPanelSourcePButMeasure();
  bare.HitClockRefPanelSourcePButMeasureDirect();
  EXPECT_EQ(0, CountInLog(":SGEN:GLOB:TRIG")) << LogSinceMark();
  EXPECT_EQ(nullptr, Dte::GetDsByName(Cmd(":SGEN:GLOB:TRIG")));
}

}  // namespace
