// paramedsignal_test.cpp - the generator's signal mode and format on the demonstration system: the
// clock mode chosen on the timing page reaches the connector and shows the internal values instead
// of the editors; the crossing point is set only for NRZ without delay control; availabilities
// the instrument refuses
#include <string>

#include "oikit/ndcontrols.h"
#include "oikit/ndevent.h"
#include "oikit/ndrlib.h"
#include "panelcore/dte.h"
#include "panelcore/vyrparamds.h"
#include "paramedfixture.h"
#include "riglink/vyrinstrument.h"

namespace {

// The choice of the signal mode, offered only while the signal does not follow the data.
constexpr const char* kModeWgts[] = {"TAreaSignalMode", "TAreaSignalModeRestartOnChange", "VyrDsRButSignalModePuls",
                                     "VyrDsRButSignalModeClock"};
// The editors of pulses, and the internal values clock mode shows instead.
constexpr const char* kPulseEditors[] = {"VyrParEdWidth",       "VyrParEdDutyCycle", "PanelHold",
                                         "VyrParEdDelayCycles", "VyrParEdDelayTime", "VyrDsCBoxFormat",
                                         "VyrParEdCrossing"};
constexpr const char* kInternalValues[] = {"TAreaInternalWidth",       "TAreaInternalDutyCycle",
                                           "TAreaInternalDelayCycles", "TAreaInternalDelayTime",
                                           "TAreaInternalFormat",      "TAreaInternalCrossing"};
// The pulse width's widgets, which a front end without a width neither binds nor lets edit.
constexpr const char* kWidthWgts[] = {"VyrParEdWidth",      "TAreaWidth",          "VyrParEdDutyCycle",
                                      "TAreaDutyCycle",     "PanelHold.VyrDsRButHoldWidth",
                                      "PanelHold.VyrDsRButHoldDutyCycle"};

class ParamEdSignalTest : public ParamEdTest {
protected:
  int Visible(const char* name) const {
    NDWgt* wgt = editor_->GetNamedWgt((std::string("NBook.PageTiming.") + name).c_str());
    EXPECT_NE(nullptr, wgt) << name;
    return wgt != nullptr ? wgt->IsVisible() : -1;
  }
  // Presses the space key on a radio button of the timing page, as the user does.
  void Press(const char* name) {
    auto* button = dynamic_cast<NDRBut*>(editor_->GetNamedWgt((std::string("NBook.PageTiming.") + name).c_str()));
    ASSERT_NE(nullptr, button) << name;
    NDEventRec key;
    key.ch = U' ';
    button->NfyKeyCirc(&key);
    NDEvent::ProcessPending();
  }
  // Another client changes a value of the connector; the dirty-flag poll brings it here.
  void OtherClientSends(const char* tail) {
    Dstring handle;
    auto client = OtherClient(handle);
    Dstring answer;
    ASSERT_EQ(0, client->Call(":" + handle + ":CGR1:MOD2:CONN1" + tail, answer)) << tail << " " << answer.c_str();
    Poll();
    NDEvent::ProcessPending();
  }
  ParameditParamEdWin* editor_ = nullptr;
};

TEST_F(ParamEdSignalTest, ClockModeShowsTheInternalValuesInsteadOfTheEditors) {
  editor_ = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor_);
  ASSERT_STREQ("ParamEd_Generator5", editor_->GetName());
  // Pulses, NRZ, no delay control: the editors and the crossing point can be set.
  for (const char* name : kPulseEditors) EXPECT_NE(0, Visible(name)) << name;
  for (const char* name : kInternalValues) EXPECT_EQ(0, Visible(name)) << name;
  // The signal follows the data: there is no mode to choose.
  for (const char* name : kModeWgts) EXPECT_EQ(0, Visible(name)) << name;
  // A clock source from another client offers the choice.
  OtherClientSends(":DIG:SIGN:SOUR CLOC");
  for (const char* name : kModeWgts) EXPECT_NE(0, Visible(name)) << name;

  Mark();
  Press("VyrDsRButSignalModeClock");
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN1:DIG:SIGN:MODE CLOC").c_str()))) << LogSinceMark();
  Poll();
  NDEvent::ProcessPending();
  Dstring answer;
  ConditionList conditions;
  ASSERT_EQ(0, FrontdeskInst::Call(Cmd(":CGR1:MOD2:CONN1:DIG:SIGN:MODE?"), answer, conditions));
  EXPECT_STREQ("CLOC", answer.c_str());
  for (const char* name : kPulseEditors) EXPECT_EQ(0, Visible(name)) << name;
  for (const char* name : kInternalValues) EXPECT_NE(0, Visible(name)) << name;
  // 400 MHz: half the unit interval of 2.5 ns; the delay of no whole cycle.
  EXPECT_STREQ("1.250 ns (internal)", editor_->GetNamedWgt("NBook.PageTiming.TAreaInternalWidth")->GetLabel());
  EXPECT_STREQ("0.000 (internal)", editor_->GetNamedWgt("NBook.PageTiming.TAreaInternalDelayCycles")->GetLabel());

  // The data as source again: a clock mode no longer counts, the editors return.
  OtherClientSends(":DIG:SIGN:SOUR DATA");
  for (const char* name : kPulseEditors) EXPECT_NE(0, Visible(name)) << name;
  for (const char* name : kInternalValues) EXPECT_EQ(0, Visible(name)) << name;
  for (const char* name : kModeWgts) EXPECT_EQ(0, Visible(name)) << name;
  OtherClientSends(":DIG:SIGN:MODE PULS");
}

TEST_F(ParamEdSignalTest, CrossingIsSetOnlyForNrzWithoutDelayControl) {
  editor_ = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor_);
  ASSERT_NE(0, Visible("VyrParEdCrossing"));
  OtherClientSends(":DIG:SIGN:FORM RZ");
  EXPECT_EQ(0, Visible("VyrParEdCrossing"));
  EXPECT_NE(0, Visible("TAreaInternalCrossing"));
  OtherClientSends(":DIG:SIGN:FORM NRZ");
  EXPECT_NE(0, Visible("VyrParEdCrossing"));
  EXPECT_EQ(0, Visible("TAreaInternalCrossing"));

  // Delay control on, from the page's own buttons.
  Mark();
  Press("PanelDelayCtrln.VyrDsRButDelayCtrlOn");
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN1:DCON:STAT ON").c_str()))) << LogSinceMark();
  Poll();
  NDEvent::ProcessPending();
  EXPECT_EQ(0, Visible("VyrParEdCrossing"));
  EXPECT_NE(0, Visible("TAreaInternalCrossing"));
  OtherClientSends(":DCON:STAT OFF");
  EXPECT_NE(0, Visible("VyrParEdCrossing"));
}

// The R2316A has no pulse width of its own: the width, duty cycle and hold are neither bound
// nor editable, also once the data port it belongs to is free again, while its delay in cycles
// is bound and editable.
TEST_F(ParamEdSignalTest, AFrontEndWithoutWidthLeavesTheWidthDutyCycleAndHoldDisabled) {
  PortWithOneConnectedTerminal();
  editor_ = Open(PARAMEDIT_CONNECTOR, ":CGR1:MOD2:CONN1");
  ASSERT_NE(nullptr, editor_);
  ASSERT_EQ(0u, editor_->GetRecord()->HasWidth());
  auto check = [this](const char* when) {
    for (const char* name : kWidthWgts) {
      NDWgt* wgt = editor_->GetNamedWgt((std::string("NBook.PageTiming.") + name).c_str());
      ASSERT_NE(nullptr, wgt) << name;
      EXPECT_EQ(0, wgt->IsEnabled()) << when << " " << name;
      EXPECT_STREQ("", ParameditParamEdWin::BoundHeader(wgt).c_str()) << when << " " << name;
    }
    NDWgt* cycles = editor_->GetNamedWgt("NBook.PageTiming.VyrParEdDelayCycles");
    ASSERT_NE(nullptr, cycles);
    EXPECT_NE(0, cycles->IsEnabled()) << when;
    EXPECT_EQ(std::string(Cmd(":CGR1:MOD2:CONN1:PULS:DEL:CYCL").c_str()),
              ParameditParamEdWin::BoundHeader(cycles).c_str());
  };
  check("opened");
  // The connector is a terminal of data port 1, whose free lock enables its editing widgets.
  ConditionList conditions;
  ASSERT_EQ(0, editor_->itsEvaluateDataPortOneLockState(conditions));
  check("port free");
  ExpectBoundHeadersAnswer(*editor_, "R2316A");
}

constexpr const char* kAvailabilityLayout = R"(module paramavailable
window Available NDWin {
  box 0 0 300 160
  widget TAreaOffset NDTArea {
    box 10 10 100 18
  }
  widget VyrParEdOffset NDTArea {
    box 120 10 100 18
  }
  widget VyrDsCButOffsetEnable NDCBut {
    box 230 10 60 18
  }
  widget IAreaOffsetEnabled NDTArea {
    box 10 40 16 16
  }
  widget IAreaOffsetDisabled NDTArea {
    box 30 40 16 16
  }
  widget IAreaOffsetNotAvail NDTArea {
    box 50 40 16 16
  }
  widget PanelDeMuxThreshold NDPanel {
    box 10 70 200 40
  }
}
)";

// The generator connector has no offset and no threshold: the instrument refuses to say whether
// they are offered.
TEST_F(ParamEdTest, AnAvailabilityTheInstrumentRefusesLeavesTheWidgetsAsTheyAre) {
  ASSERT_EQ(1, NDRLib::LoadLibText("paramavailable", kAvailabilityLayout, "paramavailable")) << NDRLib::LastError();
  ParameditParamEdWin window("paramavailable", "Available");
  ShowGeneratorPath(window);
  window.RegisterNfyProcs();
  // The availabilities are only read: the engine never writes them.
  for (const char* tail : {":VOLT:OFFS:AVA", ":INP:THR:AVA"}) {
    VyrParamDs* source = Dte::GetDsByName(Cmd(":CGR1:MOD2:CONN1") + tail);
    ASSERT_NE(nullptr, source) << tail;
    EXPECT_EQ(1u, source->IsReadOnly()) << tail;
  }
  ConditionList conditions;
  Mark();
  // The offset's refusal is dropped with its conditions; the widgets stay shown.
  EXPECT_EQ(0, window.OffsetAvailableNfyViewDataUpdated(conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_EQ(1, CountInLog(std::string(Cmd(":CGR1:MOD2:CONN1:VOLT:OFFS:AVA?").c_str()))) << LogSinceMark();
  for (const char* name : {"VyrParEdOffset", "IAreaOffsetNotAvail", "TAreaOffset"})
    EXPECT_NE(0, window.GetNamedWgt(name)->IsVisible()) << name;
  // The threshold's refusal goes back to the engine.
  EXPECT_NE(0, window.DeMuxThresholdAvailableNfyViewDataUpdated(conditions));
  EXPECT_NE(0u, conditions.length());
  EXPECT_NE(0, window.GetNamedWgt("PanelDeMuxThreshold")->IsVisible());
  window.UnregisterNfyProcs();
}

}  // namespace
