// measureview_test.cpp - a measurement window hosting the spectral-jitter control against the
// firmware server program on loopback: binding, the event map, a run to completion, a stopped
// run, and a control that cannot be bound
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "com/activation.h"
#include "com/bstr.h"
#include "com/server.h"
#include "framework/qzTavGlobals.h"
#include "mdimeasurement/qzMeasureChildFrame.h"
#include "mdimeasurement/qzMeasureDoc.h"
#include "mdimeasurement/qzMeasureItem.h"
#include "mdimeasurement/qzMeasureMultiDocTemplate.h"
#include "mdimeasurement/qzMeasureView.h"
#include "jitterviewfixture.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

class MeasureViewTest : public JitterViewFixture {
 protected:
  // The control site's notification of one of the control's events, its arguments given in
  // declaration order (they are passed last first).
  bool Notify(DISPID dispid, std::vector<VARIANT> arguments) {
    std::reverse(arguments.begin(), arguments.end());
    DISPPARAMS params{arguments.data(), nullptr, static_cast<UINT>(arguments.size()), 0};
    return view_->OnControlEvent(CqzMeasureView::kNormalEvent, dispid, params);
  }
  static VARIANT Long(LONG value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
  }
  static VARIANT Double(double value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_R8;
    v.dblVal = value;
    return v;
  }

  void ServeTimers() {
    winlite::MSG msg;
    while (winlite::PeekMessage(msg, true)) winlite::DispatchMessage(msg);
  }

};

TEST_F(MeasureViewTest, ANewControlIsBoundAndItsFourEventsAreReadFromItsClassInformation) {
  ASSERT_TRUE(OpenView()) << testing::PrintToString(boxes_);
  const CqzControlWrapper& wrapper = *view_->m_controlWnd;
  EXPECT_EQ(wrapper.EventCount(), 4);
  for (DISPID dispid : {20000, 20001, 20002, 20003}) EXPECT_NE(wrapper.FindEventInfo(dispid), nullptr) << dispid;
  ASSERT_NE(wrapper.FindEventInfo(20003), nullptr);
  EXPECT_EQ(wrapper.FindEventInfo(20003)->m_name, "OnMeasurementProgress");
  EXPECT_EQ(wrapper.FindEventInfo(20003)->m_paramCount, 3);
  EXPECT_EQ(wrapper.FindEventInfo(99), nullptr);
  EXPECT_NE(view_->m_controlModule, nullptr);
  EXPECT_TRUE(view_->m_measState.IsReady());
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
  // Item type 1 (all media) reaches the control as MeasTypeAll.
  LONG type = -1;
  ASSERT_NE(view_->m_controlCustom, nullptr);
  EXPECT_EQ(view_->m_controlCustom->get_MeasurementType(&type), S_OK);
  EXPECT_EQ(type, 2);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(MeasureViewTest, AnElectricalItemReachesTheControlAsElectrical) {
  ASSERT_TRUE(OpenView(4)) << testing::PrintToString(boxes_);
  LONG type = -1;
  EXPECT_EQ(view_->m_controlCustom->get_MeasurementType(&type), S_OK);
  EXPECT_EQ(type, 0);
}

TEST_F(MeasureViewTest, ARunShowsItsProgressAndStatesAndItsCompletionShowsCompleteThenReady) {
  ASSERT_TRUE(OpenView());
  view_->OnRun();
  EXPECT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
  EXPECT_EQ(view_->GetTitle(), "Jitter1-Running");
  EXPECT_TRUE(view_->m_busy.Value());
  EXPECT_EQ(bar_->GetPaneText(1), "Measurement Run Started...");
  EXPECT_EQ(bar_->GetPaneText(2), "Starting");

  // The control's events as its site delivers them: a state, progress steps, the completion.
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementState, {Long(2)}));
  EXPECT_EQ(bar_->GetPaneText(2), "Running");
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementState, {Long(8)}));
  EXPECT_EQ(bar_->GetPaneText(2), "Running");
  VARIANT status;
  VariantInit(&status);
  status.vt = VT_BSTR;
  status.bstrVal = com::BstrFromUtf8("Acquiring");
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementProgress, {Long(0), status, Double(0.5)}));
  EXPECT_EQ(bar_->m_progress.GetPos(), 50);
  EXPECT_EQ(bar_->m_progress.GetWindowText(), "Acquiring");
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementProgress, {Long(3), status, Double(1.5)}));
  EXPECT_EQ(bar_->m_progress.GetPos(), 50);
  EXPECT_EQ(view_->m_lastProgressType, 3);
  // An unknown progress type does nothing.
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementProgress, {Long(-1), status, Double(0.1)}));
  EXPECT_EQ(bar_->m_progress.GetPos(), 50);
  VariantClear(&status);
  EXPECT_FALSE(Notify(99, {Long(1)}));

  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementComplete, {Long(0)}));
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_EQ(view_->m_lastStateEvent, 3);
  EXPECT_EQ(bar_->GetPaneText(2), "Complete");
  EXPECT_EQ(view_->GetTitle(), "Jitter1");
  EXPECT_FALSE(view_->m_busy.Value());
  EXPECT_TRUE(view_->m_measState.IsReady() && !view_->m_measState.IsRunning());
  backend_.Fake().Advance(CqzMeasureView::kResultShownMs - 1);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Complete");
  backend_.Fake().Advance(1);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, AStoppedRunShowsAborted) {
  ASSERT_TRUE(OpenView());
  view_->OnRun();
  GetWorkspaceModel()->OnStopCommand();
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_EQ(bar_->GetPaneText(2), "Aborted");
  EXPECT_EQ(view_->GetTitle(), "Jitter1");
  backend_.Fake().Advance(CqzMeasureView::kResultShownMs);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
}

TEST_F(MeasureViewTest, PrepareDownloadsTheSettingsWithoutStartingARun) {
  ASSERT_TRUE(OpenView());
  view_->OnPrepare();
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_TRUE(GetSystemState()->IsReady());
  EXPECT_FALSE(view_->m_busy.Value());
}

TEST_F(MeasureViewTest, AControlThatCannotBeBoundShowsWhyAndTheOpenFails) {
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  const std::string dead = std::to_string(FreeServerPort());
  std::snprintf(connection.m_port, sizeof connection.m_port, "%s", dead.c_str());
  EXPECT_FALSE(OpenView());
  ASSERT_EQ(boxes_.size(), 1u);
  const std::string expected = "Unable to create measurement:\n\nServer = 127.0.0.1\nPort = " + dead +
                               "\nAnalyzer System = DEMO\nGenerator System = DEMO\n\nErrors reported by measurement control:\n\n";
  EXPECT_EQ(boxes_[0].substr(0, expected.size()), expected);
  EXPECT_GT(boxes_[0].size(), expected.size());
}

TEST_F(MeasureViewTest, AnUnknownClassIdFailsTheOpenWithItsCode) {
  measurements_.m_pendingItem.control.clsidText = "{00000000-0000-0000-0000-000000000001}";
  EXPECT_EQ(measurements_.OpenNewMeasurement(frame_), nullptr);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Control creation failed "});
}

TEST_F(MeasureViewTest, DiscoveryFindsTheRegisteredControlOnceAndUntitledMeasurementsAreCounted) {
  ASSERT_TRUE(measurements_.EnumMeasurementControls());
  const std::vector<CqzMeasureCtlInfo> controls = measurements_.GetControlList();
  const auto jitter = std::find_if(controls.begin(), controls.end(),
                                   [](const CqzMeasureCtlInfo& control) { return control.clsidText == kJitterControl; });
  ASSERT_NE(jitter, controls.end());
  EXPECT_FALSE(jitter->name.empty());
  // Found once per process: a class registered later is not seen.
  EXPECT_TRUE(measurements_.EnumMeasurementControls());
  EXPECT_EQ(measurements_.GetControlCount(), static_cast<int>(controls.size()));
  EXPECT_EQ(measurements_.DefaultTitle(), "Measurement1");
  measurements_.m_pendingItem = {*jitter, "", "DEMO", "DEMO", "", 0.0, 1};
  view_ = measurements_.OpenNewMeasurement(frame_);
  ASSERT_NE(view_, nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(view_->GetTitle(), "Measurement1");
  EXPECT_EQ(measurements_.DefaultTitle(), "Measurement2");
  measurements_.m_pendingItem.name = "Bench jitter";
  EXPECT_EQ(measurements_.DefaultTitle(), "Bench jitter");
}

TEST_F(MeasureViewTest, AMeasurementWindowOfARunningSystemAsksBeforeItClosesAndNoKeepsIt) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(window->GetWindowText(), "Jitter1");
  EXPECT_EQ(winlite::GetParent(window->View().GetSafeHwnd()), window->GetPane());
  window->View().OnRun();
  ASSERT_TRUE(GetSystemState()->IsRunning());
  // Only the run question here; the document's own question has its test.
  window->GetDocument()->SetModifiedFlag(false);

  answer_ = winlite::IDNO;
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_, std::vector<std::string>{"The application is currently in run mode.\nDo you want to abort the operation?"});
  EXPECT_FALSE(window->IsClosed());
  EXPECT_TRUE(GetSystemState()->IsRunning());

  answer_ = winlite::IDYES;
  const winlite::HWND sheet = window->m_hWnd;
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(winlite::IsWindow(sheet));
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_EQ(GetWorkspaceModel()->m_activeMeasurement.Value(), nullptr);
}

TEST_F(MeasureViewTest, AMeasurementWindowOfAStoppedSystemClosesWithoutAsking) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  window->GetDocument()->SetModifiedFlag(false);
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, AnUnsavedMeasurementAsksBeforeItClosesAndCancelKeepsIt) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  ASSERT_TRUE(window->GetDocument()->IsModified());
  answer_ = winlite::IDCANCEL;
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Save changes to Jitter1?"});
  EXPECT_FALSE(window->IsClosed());
  answer_ = winlite::IDNO;
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(window->IsClosed());
}

TEST_F(MeasureViewTest, AMeasurementWindowWhoseControlCannotBeBoundClosesAfterTheBox) {
  ASSERT_TRUE(PendJitter(1));
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  const std::string dead = std::to_string(FreeServerPort());
  std::snprintf(connection.m_port, sizeof connection.m_port, "%s", dead.c_str());
  const std::size_t before = winlite::GetChildren(frame_).size();
  EXPECT_EQ(CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400}), nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Unable to create measurement:", 0), 0u);
  EXPECT_EQ(winlite::GetChildren(frame_).size(), before);
}

}  // namespace
