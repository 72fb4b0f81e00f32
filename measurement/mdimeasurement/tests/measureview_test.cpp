// measureview_test.cpp - a measurement window hosting the spectral-jitter control against the
// firmware server program on loopback: binding, the event map, a run to completion, a stopped
// run, and a control that cannot be bound
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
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
#include "com/propertyframe.h"
#include "jitterviewfixture.h"
#include "mfclite/commandhelp.h"
#include "pages/modalrun.h"
#include "qzframework/qzTavMeasureBase.h"
#include "recordingstatusbar.h"
#include "testsupport/demoserver.h"
#include "vyrbuildtree.h"
#include "winlite/htmlhelp.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"
#include "workspacemodel/qzSystemState.h"
#include "workspacemodel/qzWorkspaceModel.h"

namespace {

// A control's custom companion whose measurement-type setter fails with an exception the view
// knows nothing of.
class ThrowingCustom : public ITavMeasureBaseCustom {
 public:
  // COM asks for the out pointer to be set to null when an interface is refused.
  HRESULT QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The object is static and not counted: the fixed result keeps a Release by the view from
  // destroying it.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HRESULT GetModuleInstance(HINSTANCE*) override { return E_NOTIMPL; }
  HRESULT GetResourceInstance(HINSTANCE*) override { return E_NOTIMPL; }
  HRESULT put_Offline(VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT get_Offline(VARIANT_BOOL*) override { return E_NOTIMPL; }
  // A standard exception, neither an HRESULT nor a CqzException, so it reaches whatever the view
  // keeps for failures it does not know.
  HRESULT put_MeasurementType(LONG) override { throw std::runtime_error("no measurement type"); }
  HRESULT get_MeasurementType(LONG*) override { return E_NOTIMPL; }
  HRESULT put_DisplayThresholdUnits(LONG) override { return E_NOTIMPL; }
  HRESULT get_DisplayThresholdUnits(LONG*) override { return E_NOTIMPL; }
  HRESULT GetMeasRatioPrecision(LONG, double*) override { return E_NOTIMPL; }
  HRESULT GetMeasPowerPrecision(LONG, double*) override { return E_NOTIMPL; }
  HRESULT GetMeasFreqPrecision(double*) override { return E_NOTIMPL; }
  HRESULT GetMeasThresholdPrecision(LONG, double*) override { return E_NOTIMPL; }
  HRESULT GetMeasTimingPrecision(LONG, double*) override { return E_NOTIMPL; }
  HRESULT ShowExportDialog() override { return E_NOTIMPL; }
};

// Runs the view against a status bar that records its calls, so tests can check their order as
// well as the final texts. Control events come in two ways: from the control's own worker through
// the message queue, or directly through Notify.
class MeasureViewTest : public JitterViewFixtureOn<RecordingStatusBar> {
 protected:
  // The control site's notification of one of the control's events, its arguments given in
  // declaration order (they are passed last first).
  bool Notify(DISPID dispid, std::vector<VARIANT> arguments) {
    // DISPPARAMS holds the last argument first. The progress event given as {0, "Acquiring", 0.5}
    // is therefore passed as 0.5, "Acquiring", 0.
    std::reverse(arguments.begin(), arguments.end());
    // The parameters point into this call's own copy of the vector, which lives until the event
    // has been handled. None of the arguments is named.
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
    // Empties the whole queue, so posted messages are handled along with timers that have come due
    // on the fake clock.
    winlite::MSG msg;
    while (winlite::PeekMessage(msg, true)) winlite::DispatchMessage(msg);
  }
  // Handles the windows' messages one at a time, the run worker's posts among them, noting each
  // new text of the measurement pane, until the condition holds; false when it does not within
  // a minute.
  bool ServeNotingPane(const std::function<bool()>& condition) {
    // The limit runs on the real clock, because the worker is a real thread; advancing the fake
    // clock does not shorten it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
      // The pane is noted before the condition is tested, so the text that stands when the
      // condition comes true is the last entry of panes_.
      const std::string pane = bar_->GetPaneText(2);
      // A text is noted when it differs from the one before, so a thousand messages under
      // "Running" give one entry.
      if (panes_.empty() || panes_.back() != pane) panes_.push_back(pane);
      if (condition()) return true;
      winlite::MSG msg;
      // The time limit is looked at only while the queue is empty; with nothing to handle the loop
      // sleeps a millisecond so that the worker can get on.
      if (winlite::PeekMessage(msg, true))
        winlite::DispatchMessage(msg);
      else if (std::chrono::steady_clock::now() > until)
        return false;
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Whether each prefix begins one of the calls, each after the one before.
  static bool InOrder(const std::vector<std::string>& calls, const std::vector<std::string>& prefixes) {
    auto at = calls.begin();
    for (const std::string& prefix : prefixes) {
      // The search goes on from the current place, so other calls may lie in between but none of
      // the prefixes may match out of order.
      at = std::find_if(at, calls.end(), [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
      if (at == calls.end()) return false;
      // Steps past the match; two equal prefixes therefore need two separate calls.
      ++at;
    }
    return true;
  }

  // The texts of the measurement pane in the order seen, without repeats that follow directly on
  // each other.
  std::vector<std::string> panes_;

};

TEST_F(MeasureViewTest, ANewControlIsBoundAndItsFourEventsAreReadFromItsClassInformation) {
  ASSERT_TRUE(OpenView()) << testing::PrintToString(boxes_);
  const CqzControlWrapper& wrapper = *view_->m_controlWnd;
  EXPECT_EQ(wrapper.EventCount(), 4);
  for (DISPID dispid : {20000, 20001, 20002, 20003}) EXPECT_NE(wrapper.FindEventInfo(dispid), nullptr) << dispid;
  // Ends the test before the lines below use the pointer, since an unknown id gives null.
  ASSERT_NE(wrapper.FindEventInfo(20003), nullptr);
  EXPECT_EQ(wrapper.FindEventInfo(20003)->m_name, "OnMeasurementProgress");
  EXPECT_EQ(wrapper.FindEventInfo(20003)->m_paramCount, 3);
  EXPECT_EQ(wrapper.FindEventInfo(99), nullptr);
  EXPECT_NE(view_->m_controlModule, nullptr);
  EXPECT_TRUE(view_->m_measState.IsReady());
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
  // Item type 1 (all media) reaches the control as MeasTypeAll.
  LONG type = -1;
  // The companion interface is used directly below, so a missing one must end the test.
  ASSERT_NE(view_->m_controlCustom, nullptr);
  EXPECT_EQ(view_->m_controlCustom->get_MeasurementType(&type), S_OK);
  EXPECT_EQ(type, 2);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(MeasureViewTest, AnElectricalItemReachesTheControlAsElectrical) {
  ASSERT_TRUE(OpenView(4)) << testing::PrintToString(boxes_);
  LONG type = -1;
  EXPECT_EQ(view_->m_controlCustom->get_MeasurementType(&type), S_OK);
  // Item types and the control's types are numbered differently: item type 4 arrives as 0, while
  // item type 1 arrives as 2 in the test above.
  EXPECT_EQ(type, 0);
}

TEST_F(MeasureViewTest, ARunShowsItsProgressAndStatesAndItsCompletionShowsCompleteThenReady) {
  ASSERT_TRUE(OpenView());
  // Drops the calls made while the window was opened, so the order checked below belongs to the
  // run alone.
  bar_->calls.clear();
  // OnRun returns while the worker is still measuring, so the states below are those of a run that
  // has just begun. No message has been handled yet, and the pane still says "Starting".
  view_->OnRun();
  EXPECT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
  EXPECT_EQ(view_->GetTitle(), "Jitter1-Running");
  EXPECT_TRUE(view_->m_busy.Value());
  EXPECT_EQ(bar_->GetPaneText(1), "Measurement Run Started...");
  EXPECT_EQ(bar_->GetPaneText(2), "Starting");

  // The run on the demonstration system goes on to its completion by itself.
  ASSERT_TRUE(ServeNotingPane([&] { return !GetSystemState()->IsRunning(); })) << testing::PrintToString(panes_);
  // Starting, Running and Complete are the fewest texts a finished run can show; further ones may
  // come between them.
  ASSERT_GE(panes_.size(), 3u);
  EXPECT_EQ(panes_.front(), "Starting");
  EXPECT_NE(std::find(panes_.begin(), panes_.end(), "Running"), panes_.end()) << testing::PrintToString(panes_);
  EXPECT_EQ(panes_.back(), "Complete");
  // The worker's progress begins a progress bar, the spectrum's fetch reports into it and the
  // completion ends it.
  EXPECT_TRUE(InOrder(bar_->calls, {"ResetProgress", "ShowProgress true", "SetProgressText Measurement Progress ",
                                    "SetProgress ", "SetProgressText Retrieving Firmware Server Data",
                                    "SetProgressText Terminal Data Processing Complete", "SetProgress 100"}))
      << testing::PrintToString(bar_->calls);
  // The last five calls are compared exactly and without gaps: the bar and the animation are put
  // away, and nothing may follow that would bring them back.
  const std::vector<std::string> ended{"ShowProgress false", "StopAnimation", "SetStatusText ", "ShowAnimation false",
                                       "SetStatusText "};
  // Without this a shorter list would put the iterator below before its beginning.
  ASSERT_GE(bar_->calls.size(), ended.size());
  EXPECT_EQ(std::vector<std::string>(bar_->calls.end() - static_cast<std::ptrdiff_t>(ended.size()), bar_->calls.end()),
            ended);
  EXPECT_EQ(view_->m_lastProgressType, 2);
  // A run that reaches its end leaves 3 as the last state, while the stopped run in the next test
  // leaves 4.
  EXPECT_EQ(view_->m_lastStateEvent, 3);
  EXPECT_EQ(view_->GetTitle(), "Jitter1");
  EXPECT_FALSE(view_->m_busy.Value());
  EXPECT_TRUE(view_->m_measState.IsReady() && !view_->m_measState.IsRunning());

  // One millisecond short of the display time the result must still stand, and the last
  // millisecond brings back "Ready". This fixes the timer's length from both sides.
  backend_.Fake().Advance(CqzMeasureView::kResultShownMs - 1);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Complete");
  backend_.Fake().Advance(1);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, AStoppedRunShowsAbortedAndWhatTheControlPostsAfterTheStopChangesNothing) {
  ASSERT_TRUE(OpenView());
  view_->OnRun();
  // Waits until the worker is really running, so that the stop meets a run under way and not one
  // still starting.
  ASSERT_TRUE(ServeNotingPane([&] { return bar_->GetPaneText(2) == "Running"; })) << testing::PrintToString(panes_);
  // The stop has taken full effect when this returns: the system is no longer running and the pane
  // shows the result before any further message is handled.
  GetWorkspaceModel()->OnStopCommand();
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_EQ(bar_->GetPaneText(2), "Aborted");
  EXPECT_EQ(view_->GetTitle(), "Jitter1");

  // The stop waited for the worker: all it posted is queued, its abort or, had it just finished,
  // its completion, with its ticks before them.
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Aborted");
  EXPECT_EQ(view_->m_lastStateEvent, 4);
  // A completion and states arriving late, as from a run that ended on its own just before.
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementComplete, {Long(0)}));
  for (LONG state : {2, 3, 8}) {
    EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementState, {Long(state)}));
    EXPECT_EQ(bar_->GetPaneText(2), "Aborted") << state;
  }
  EXPECT_EQ(view_->GetTitle(), "Jitter1");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);

  // The late events must not have replaced or cancelled the timer either: after the usual time the
  // pane goes back to "Ready".
  backend_.Fake().Advance(CqzMeasureView::kResultShownMs);
  ServeTimers();
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
}

TEST_F(MeasureViewTest, UnknownEventsAndProgressKindsDoNothing) {
  ASSERT_TRUE(OpenView());
  VARIANT status;
  VariantInit(&status);
  status.vt = VT_BSTR;
  // The test owns this string and uses it in two events. The argument vector copies the variant
  // without the string behind it, so the string is freed once, by VariantClear below.
  status.bstrVal = com::BstrFromUtf8("Acquiring");
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementProgress, {Long(0), status, Double(0.5)}));
  // The event's fraction is shown in percent: 0.5 puts the bar at 50.
  EXPECT_EQ(bar_->m_progress.GetPos(), 50);
  EXPECT_EQ(bar_->m_progress.GetWindowText(), "Acquiring");
  bar_->calls.clear();
  // A progress event of an unknown kind counts as handled but touches nothing: 0.1 would have
  // moved the bar to 10, yet it stays at 50. An unknown event id, in contrast, is reported as not
  // handled.
  EXPECT_TRUE(Notify(CqzMeasureView::kMeasurementProgress, {Long(-1), status, Double(0.1)}));
  EXPECT_TRUE(bar_->calls.empty()) << testing::PrintToString(bar_->calls);
  EXPECT_EQ(bar_->m_progress.GetPos(), 50);
  VariantClear(&status);
  EXPECT_FALSE(Notify(99, {Long(1)}));
  EXPECT_EQ(bar_->GetPaneText(2), "Ready");
}

TEST_F(MeasureViewTest, PropertiesOpensTheControlsPropertySheet) {
  ASSERT_TRUE(OpenView());
  winlite::TestDriver driver(backend_);
  std::vector<std::string> tabs;
  // ShowProperties does not return until the sheet closes, so the tabs are read and Cancel is
  // pressed from the second callback, while the sheet is up.
  const HRESULT shown = RunModal(driver, PropertiesTitle("Jitter1"), [&] { return view_->ShowProperties(); },
                                 [&](winlite::HWND sheet) {
                                   // The tabs' control ids follow one another from
                                   // kPropertyFrameFirstTab, so six of them cover the control's
                                   // five pages and the colour page.
                                   for (int tab = 0; tab < 6; ++tab)
                                     tabs.push_back(driver.Text(winlite::GetDlgItem(sheet, kPropertyFrameFirstTab + tab)));
                                   // Without this click the modal call would go on waiting.
                                   driver.Click(winlite::GetDlgItem(sheet, winlite::IDCANCEL));
                                 });
  // Closing the sheet with Cancel still counts as success, because the result tells whether the
  // sheet could be shown.
  EXPECT_EQ(shown, S_OK);
  // The control's five pages, then the system's colour page.
  ASSERT_EQ(tabs.size(), 6u);
  EXPECT_FALSE(tabs.front().empty());
  EXPECT_EQ(tabs.back(), "Color") << testing::PrintToString(tabs);
  EXPECT_EQ(winlite::FindWindow(PropertiesTitle("Jitter1")), nullptr);
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, TheControlsPropertyPagesCarryTheMeasurementsTitleAsItChanges) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  // Asks the control afresh at each call and frees the text it gets, so the two checks compare
  // what the property pages would show at that moment.
  const auto shownTitle = [&] {
    BSTR title = nullptr;
    EXPECT_EQ(window->View().m_control->get_PropertiesTitle(&title), S_OK);
    const std::string text = com::Utf8FromBstr(title);
    SysFreeString(title);
    return text;
  };
  EXPECT_EQ(shownTitle(), "Jitter1");
  window->GetDocument()->SetTitle("Bench jitter.mcp");
  // The extension has already been taken off when the title reaches the control.
  EXPECT_EQ(shownTitle(), "Bench jitter");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  // A new measurement counts as modified, and closing it would bring up the question about saving.
  window->GetDocument()->SetModifiedFlag(false);
  window->SendMessage(winlite::WM_CLOSE);
}

TEST_F(MeasureViewTest, F1InTheMeasurementOpensTheControlsHelpOnItsDefaultHelpId) {
  ASSERT_TRUE(OpenView());
  LONG helpId = 0;
  // The id is read from the control itself, so the test holds for whatever help topic the control
  // names.
  ASSERT_EQ(view_->m_control->get_DefaultHelpId(&helpId), S_OK);
  // The list of requests is shared beyond this test, so it is emptied before and after.
  winlite::ClearHelpRequests();
  // The result 1 says that the view handled the help command, so it need not be passed on to a
  // parent window.
  EXPECT_EQ(winlite::SendMessage(view_->GetSafeHwnd(), mfclite::WM_COMMANDHELP, 0, 0), 1);
  const std::vector<winlite::HelpRequest> requests = winlite::HelpRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].command, winlite::HH_HELP_CONTEXT);
  EXPECT_EQ(requests[0].data, static_cast<std::uintptr_t>(helpId));
  winlite::ClearHelpRequests();
}

TEST_F(MeasureViewTest, PrepareDownloadsTheSettingsWithoutStartingARun) {
  ASSERT_TRUE(OpenView());
  // Unlike OnRun, this leaves no run behind: the system stays ready and the view is not busy once
  // the call returns.
  view_->OnPrepare();
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  EXPECT_FALSE(GetSystemState()->IsRunning());
  EXPECT_TRUE(GetSystemState()->IsReady());
  EXPECT_FALSE(view_->m_busy.Value());
}

TEST_F(MeasureViewTest, AControlThatCannotBeBoundShowsWhyAndTheOpenFails) {
  CqzFWSConnect& connection = GetWorkspaceModel()->m_serverMgr.m_connection;
  // A port that was free a moment ago has nobody listening on it, so the control's attempt to
  // connect fails.
  const std::string dead = std::to_string(FreeServerPort());
  // The port is a character array of fixed size, so the copy is bounded by it. It has to be
  // changed before OpenView, where the control is bound to this connection.
  std::snprintf(connection.m_port, sizeof connection.m_port, "%s", dead.c_str());
  EXPECT_FALSE(OpenView());
  ASSERT_EQ(boxes_.size(), 1u);
  const std::string expected = "Unable to create measurement:\n\nServer = 127.0.0.1\nPort = " + dead +
                               "\nAnalyzer System = DEMO\nGenerator System = DEMO\n\nErrors reported by measurement control:\n\n";
  // The box repeats the settings that were tried, and these are compared exactly. The control's
  // own error text comes after them and may vary, so the next line just requires that there is
  // some.
  EXPECT_EQ(boxes_[0].substr(0, expected.size()), expected);
  EXPECT_GT(boxes_[0].size(), expected.size());
}

TEST_F(MeasureViewTest, AnUnexpectedFailureWhileBindingIsShownAsAnInvalidControlAndTheOpenFails) {
  ASSERT_TRUE(PendJitter(1));
  view_ = std::make_unique<CqzMeasureView>();
  ASSERT_TRUE(view_->Create(frame_));
  // Outlives the view, which lets go of it when it goes.
  static ThrowingCustom custom;
  // Put in place before the binding, so that passing the item's measurement type to the control
  // runs into the exception.
  view_->m_controlCustom = &custom;
  // The exception must not leave OnInitialUpdate: it becomes one box and a false result, and the
  // open ends there.
  EXPECT_FALSE(view_->OnInitialUpdate(measurements_.m_pendingItem));
  EXPECT_EQ(boxes_, std::vector<std::string>{"Invalid measurement control - unable to query for interfaces "});
}

TEST_F(MeasureViewTest, AnUnknownClassIdFailsTheOpenWithItsCode) {
  // A well-formed class id that no server is registered for, so the failure comes from creating
  // the control and not from reading the text.
  measurements_.m_pendingItem.control.clsidText = "{00000000-0000-0000-0000-000000000001}";
  EXPECT_EQ(measurements_.OpenNewMeasurement(frame_), nullptr);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Control creation failed "});
}

TEST_F(MeasureViewTest, DiscoveryFindsTheRegisteredControlOnceAndUntitledMeasurementsAreCounted) {
  ASSERT_TRUE(measurements_.EnumMeasurementControls());
  const std::vector<CqzMeasureCtlInfo> controls = measurements_.GetControlList();
  const auto jitter = std::find_if(controls.begin(), controls.end(),
                                   [](const CqzMeasureCtlInfo& control) { return control.clsidText == kJitterControl; });
  // The iterator is used below, here and when the pending item is filled, so a control that was
  // not found must end the test.
  ASSERT_NE(jitter, controls.end());
  EXPECT_FALSE(jitter->name.empty());
  // Found once per process: a class registered later is not seen.
  EXPECT_TRUE(measurements_.EnumMeasurementControls());
  EXPECT_EQ(measurements_.GetControlCount(), static_cast<int>(controls.size()));
  // Asking for the title does not use up a number: the window opened below still becomes
  // Measurement1, and the count moves on with the opening.
  EXPECT_EQ(measurements_.DefaultTitle(), "Measurement1");
  // The name is left empty so that the counted title is used.
  measurements_.m_pendingItem = {*jitter, "", "DEMO", "DEMO", "", 0.0, 1};
  view_ = measurements_.OpenNewMeasurement(frame_);
  ASSERT_NE(view_, nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(view_->GetTitle(), "Measurement1");
  EXPECT_EQ(measurements_.DefaultTitle(), "Measurement2");
  measurements_.m_pendingItem.name = "Bench jitter";
  // A name in the pending item comes before the counted title.
  EXPECT_EQ(measurements_.DefaultTitle(), "Bench jitter");
}

TEST_F(MeasureViewTest, AMeasurementWindowOfARunningSystemAsksBeforeItClosesAndNoKeepsIt) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  EXPECT_EQ(window->GetWindowText(), "Jitter1");
  // The view has to sit in the frame's pane and not in the frame itself.
  EXPECT_EQ(winlite::GetParent(window->View().GetSafeHwnd()), window->GetPane());
  window->View().OnRun();
  ASSERT_TRUE(GetSystemState()->IsRunning());
  // Only the run question here; the document's own question has its test.
  window->GetDocument()->SetModifiedFlag(false);

  answer_ = winlite::IDNO;
  window->SendMessage(winlite::WM_CLOSE);
  // The list is compared whole, so this also shows that the question came up once and that no
  // other box appeared.
  EXPECT_EQ(boxes_, std::vector<std::string>{"The application is currently in run mode.\nDo you want to abort the operation?"});
  EXPECT_FALSE(window->IsClosed());
  EXPECT_TRUE(GetSystemState()->IsRunning());

  answer_ = winlite::IDYES;
  // The handle is noted before the close, so that the window behind it can be asked for
  // afterwards; the frame object itself lives on until the test releases it.
  const winlite::HWND sheet = window->m_hWnd;
  window->SendMessage(winlite::WM_CLOSE);
  // One more question and no second box. The answer Yes stops the run before the window goes.
  EXPECT_EQ(boxes_.size(), 2u);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_FALSE(winlite::IsWindow(sheet));
  EXPECT_FALSE(GetSystemState()->IsRunning());
  // The workspace must let go of the closed measurement, or its next command would reach a view
  // that is gone.
  EXPECT_EQ(GetWorkspaceModel()->m_activeMeasurement.Value(), nullptr);
}

TEST_F(MeasureViewTest, AnAsynchronousRunInTheMeasurementWindowReachesItsCompletion) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  window->View().OnRun();
  ASSERT_TRUE(GetSystemState()->IsRunning()) << testing::PrintToString(boxes_);
  // The control's worker posts its states and progress to the control's window in the view.
  ASSERT_TRUE(ServeNotingPane([&] { return !GetSystemState()->IsRunning(); })) << testing::PrintToString(panes_);
  // The same last state as for a run in the bare view, so the events find their way through the
  // frame and its pane as well.
  EXPECT_EQ(window->View().m_lastStateEvent, 3);
  EXPECT_EQ(bar_->GetPaneText(2), "Complete");
  EXPECT_EQ(window->GetWindowText(), "Jitter1");
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
  // Keeps the question about saving away; as the run is over, the question about aborting must
  // stay away by itself.
  window->GetDocument()->SetModifiedFlag(false);
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_TRUE(window->IsClosed());
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, AMeasurementWindowOfAStoppedSystemClosesWithoutAsking) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  window->GetDocument()->SetModifiedFlag(false);
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_TRUE(window->IsClosed());
  // With no run under way and nothing to save, neither question has a reason to appear.
  EXPECT_TRUE(boxes_.empty()) << testing::PrintToString(boxes_);
}

TEST_F(MeasureViewTest, AnUnsavedMeasurementAsksBeforeItClosesAndCancelKeepsIt) {
  ASSERT_TRUE(PendJitter(1));
  std::unique_ptr<CqzMeasureChildFrame> window = CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400});
  ASSERT_NE(window, nullptr) << testing::PrintToString(boxes_);
  // Checked first, because a document that did not count as modified would close without asking
  // and the test would prove nothing.
  ASSERT_TRUE(window->GetDocument()->IsModified());
  answer_ = winlite::IDCANCEL;
  window->SendMessage(winlite::WM_CLOSE);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Save changes to Jitter1?"});
  EXPECT_FALSE(window->IsClosed());
  // No gives up the changes and closes, while Cancel above stops the closing itself. Each attempt
  // asks anew, hence two boxes.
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
  // Open gives back null on failure, so no handle is left to ask about. Counting the frame's
  // children before and after shows whether a half-made window stayed behind.
  const std::size_t before = winlite::GetChildren(frame_).size();
  EXPECT_EQ(CqzMeasureChildFrame::Open(measurements_, frame_, {0, 0, 500, 400}), nullptr);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].rfind("Unable to create measurement:", 0), 0u);
  EXPECT_EQ(winlite::GetChildren(frame_).size(), before);
}

}  // namespace
