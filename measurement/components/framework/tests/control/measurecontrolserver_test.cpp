// measurecontrolserver_test.cpp - a control made from the control template driving the firmware
// server program on the demonstration system: creation announced once, ports and terminals,
// a synchronous run and a run on the worker with their events in order, the points as a data
// array, a stop during a run, and the data of an unknown terminal refused with its ids
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/safearray.h"
#include "display/headless.h"
#include "com/activation.h"
#include "com/server.h"
#include "abortcountingcalls.h"
#include "../canunloadnow.h"
#include "servercontrol.h"
#include "vyrbuildtree.h"
#include "../sharedserver.h"
#include "dispatchcalls.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using qzdispatchtest::Invoke;
using qzdispatchtest::Number;
using qzdispatchtest::Reference;
using qzdispatchtest::Text;

// Drives a control against the demonstration system in three settings: synchronously on the test's
// thread, on a worker whose messages are pumped through a window, and as an object created by
// class id from its library. Every fixture opens the session before a control exists and closes it
// after the control is released. Sinks turn notices and events into text lines of one log, which
// the tests compare. The window procedure is a plain function, so this pointer leads it to the
// control; it must be set before messages are dispatched.
ServerControl* routedMeasureControl = nullptr;

// The control's window: hands the worker's messages to the control's worker.
LRESULT MeasureControlWindowProc(winlite::HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The worker's handlers require this flag; its value is not looked at here.
  bool handled = true;
  if (message == CqzMeasControlThreadBase::kStatusMessage)
    return routedMeasureControl->RunWorker().OnStatusMessage(message, wParam, lParam, handled);
  if (message == CqzMeasControlThreadBase::kProgressMessage)
    return routedMeasureControl->RunWorker().OnProgressMessage(message, wParam, lParam, handled);
  return winlite::DefWindowProc(hwnd, message, wParam, lParam);
}

// Keeps the session, the control and the log of one test together. The property and event sinks
// both write into log_, so their entries interleave in the order they were fired.
class MeasureControlServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(ServerControl::CreateInstance(nullptr, ITavMeasureBase::Iid(), measure_.ReceiveVoid()), S_OK);
    control_ = static_cast<ServerControl*>(measure_.Get());
    control_->model.fake.silent = true;
    control_->RunWorker().SetWaitTime(20);
    ASSERT_NE(ConnectSink<PropertySink>(measure_.Get(), IPropertyNotifySink::Iid(), log_, "sink", S_OK), 0u);
    ASSERT_NE(ConnectSink<EventSink>(measure_.Get(), kEventsIid, log_, 0), 0u);
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped at a failed assertion, so control_ may still be null.
    // The connections are closed first because the model is part of the control and ends with its
    // last reference.
    if (control_ != nullptr) control_->model.fake.plug.CloseAll();
    measure_.Reset();
    demo_.Close();
  }

  // Creates the measurement; the eye port's id and its first terminal stay the only ones involved.
  void Create() {
    const std::string port = DemoEyeSession::Port();
    BSTR texts[5] = {com::BstrFromUtf8("127.0.0.1"), com::BstrFromUtf8(port), com::BstrFromUtf8("DEMO"),
                     com::BstrFromUtf8("DEMO"), com::BstrFromUtf8("")};
    const HRESULT created = measure_->CreateMeasurement(texts[0], texts[1], texts[2], texts[3], texts[4], 0);
    // Freed before the result is asserted, since a failed ASSERT returns at once and would leak
    // them.
    for (BSTR text : texts) SysFreeString(text);
    ASSERT_EQ(created, S_OK) << control_->model.fake.lastText;
    // -1 is DISPID_UNKNOWN, by which a control announces that more than one property may have
    // changed; creation sends it once and not one notice per property.
    EXPECT_EQ(log_, (Log{"sink changed -1"}));
    InvolveFirstEyeTerminalOnly(measure_.Get(), eyePort_);
    // Emptied last, so that what a test finds in the log comes from its own run and not from the
    // preparation.
    log_.clear();
  }

  // The events fired, without the property notices.
  Log Events() const {
    Log events;
    for (const std::string& entry : log_)
      if (entry.rfind("sink", 0) != 0) events.push_back(entry);
    return events;
  }
  // The last three events of a completed run and its announcement of data.
  void ExpectCompletedRun() {
    const Log events = Events();
    // Guards the step back by three from the end below.
    ASSERT_GE(events.size(), 4u);
    EXPECT_NE(std::find(events.begin(), events.end(), "20001 1 1024 null 0: i4 1"), events.end());
    const Log last(events.end() - 3, events.end());
    EXPECT_EQ(last, (Log{"20000 1 1024 null 0: i4 2", "20002 1 1024 null 0: i4 3",
                         "20003 1 1024 null 0: r8 1.000000 bstr Measurement Progress 100% i4 2"}));
  }

  DemoEyeSession demo_;
  com::ComPtr<ITavMeasureBase> measure_;
  ServerControl* control_ = nullptr;
  short eyePort_ = 0;
  Log log_;
};

// The run is complete when the call returns, so the log can be checked without pumping messages.
TEST_F(MeasureControlServerTest, ASynchronousRunFiresItsEventsInOrderAndLeavesThePointsAsAnArray) {
  Create();
  ASSERT_EQ(measure_->SynchronousRun(), S_OK) << control_->model.fake.lastText;
  ExpectCompletedRun();
  LONG count = 0;
  ASSERT_EQ(measure_->DataAvailable(eyePort_, 1, &count), S_OK);
  ASSERT_GT(count, 0);
  LONG returned = 0;
  VARIANT data;
  VariantInit(&data);
  // The count just announced is the number of points asked for, and all of them must arrive.
  ASSERT_EQ(measure_->GetMeasData(eyePort_, 1, 0, count, &returned, &data), S_OK);
  EXPECT_EQ(returned, count);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  EXPECT_EQ(SafeArrayGetDim(data.parray), 2u);
  // Frees the array together with the variants in it.
  VariantClear(&data);
}

TEST_F(MeasureControlServerTest, DataOfAnUnknownTerminalIsRefusedWithItsIds) {
  Create();
  LONG count = 0;
  // The literal is unsigned and its top bit marks a failure, so it is cast to compare as an
  // HRESULT.
  EXPECT_EQ(measure_->DataAvailable(9, 9, &count), static_cast<HRESULT>(0xE0110006u));
  LONG code = 0;
  BSTR text = nullptr;
  ASSERT_EQ(measure_->GetLastMeasError(&code, &text), S_OK);
  const std::string description = com::Utf8FromBstr(text);
  SysFreeString(text);
  const std::string ending = " PortId = 9  TermId = 9";
  // Without this check a shorter text would make the start position below wrap around and substr
  // throw.
  ASSERT_GE(description.size(), ending.size());
  EXPECT_EQ(description.substr(description.size() - ending.size()), ending);
}

// Adds the window that receives the worker's messages. The base fixture goes first in SetUp
// because the window is handed to the control's model, and last in TearDown because the worker
// must be stopped while its control is still alive.
class MeasureControlWorkerTest : public MeasureControlServerTest {
 protected:
  void SetUp() override {
    MeasureControlServerTest::SetUp();
    winlite::Startup(backend_);
    winlite::RegisterClass({"MeasureControlTestWindow", &MeasureControlWindowProc});
    control_->model.window =
        winlite::CreateWindow("MeasureControlTestWindow", "", 0, winlite::RECT{0, 0, 10, 10}, nullptr, 0);
    routedMeasureControl = control_;
  }
  void TearDown() override {
    // The thread is stopped before the routing pointer and the window system go, as its messages
    // depend on both.
    control_->RunWorker().StopThread(true);
    routedMeasureControl = nullptr;
    winlite::Shutdown();
    MeasureControlServerTest::TearDown();
  }
  // Dispatches the worker's messages until its thread has ended and none is left.
  void PumpUntilEnded() {
    winlite::MSG msg;
    // WaitForExit(0) asks without waiting. The second condition keeps the loop going after the
    // thread has ended, so that messages it posted last, such as those for the closing events,
    // still reach the control.
    while (!control_->RunWorker().WaitForExit(0) || winlite::PeekMessage(msg, false))
      if (winlite::GetMessage(msg)) winlite::DispatchMessage(msg);
  }

  // A member and not a local of SetUp, so that it outlives the window system, which is shut down
  // in TearDown.
  display::HeadlessBackend backend_;
};

// Run returns while the worker is still to report; the events appear in the log as its messages
// are dispatched, so the check must follow the pumping.
TEST_F(MeasureControlWorkerTest, ARunOnTheWorkerFiresTheSameEvents) {
  Create();
  ASSERT_EQ(measure_->Run(), S_OK) << control_->model.fake.lastText;
  PumpUntilEnded();
  ExpectCompletedRun();
}

TEST_F(MeasureControlWorkerTest, AStopDuringARunEndsItAsAborted) {
  Create();
  // The counter is not reset for each test, so only the difference counts: 2 before and 3 after
  // make one abort.
  const int abortsBefore = AbortsSent().calls;
  ASSERT_EQ(measure_->Run(), S_OK) << control_->model.fake.lastText;
  EXPECT_EQ(measure_->Stop(), S_OK);
  PumpUntilEnded();
  const Log events = Events();
  // The closing 20002 event carries 4 here, where a completed run carries 3.
  EXPECT_NE(std::find(events.begin(), events.end(), "20002 1 1024 null 0: i4 4"), events.end());
  EXPECT_EQ(AbortsSent().calls - abortsBefore, 1) << "the stop reaches the instrument as an abort";
  EXPECT_EQ(AbortsSent().lastStatus, 0) << "the server accepts it";
  // A stop ends the run but keeps the connection, which is why the next run needs no new
  // measurement.
  VARIANT_BOOL connected = VARIANT_FALSE;
  EXPECT_EQ(measure_->IsFWSConnected(&connected), S_OK);
  EXPECT_EQ(connected, VARIANT_TRUE);
  ASSERT_EQ(measure_->SynchronousRun(), S_OK) << "a stopped measurement runs again";
}

// The test control's server library registered in the test program's registry, created by class
// id and driven through IDispatch alone.
class MeasureControlClassTest : public ::testing::Test {
 protected:
  // The library has to be registered before the test asks for the class id, and the session has to
  // be open before a measurement is created.
  void SetUp() override {
    ASSERT_TRUE(demo_.Open());
    ASSERT_EQ(com::RegisterServerLibrary(library_, false), S_OK);
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  }
  void TearDown() override {
    // Unused libraries are freed while COM is still initialized; the registration is withdrawn
    // after that. The test's control is a local variable and is already released here.
    CoFreeUnusedLibraries();
    CoUninitialize();
    com::RegisterServerLibrary(library_, true);
    demo_.Close();
  }

  // The id of the eye port, asked through Invoke.
  static short EyePort(IDispatch* control, short ports) {
    // index is a position and not an id: each position is first turned into its id, and the name
    // is then asked by that id.
    for (short index = 0; index < ports; ++index) {
      VARIANT id;
      VariantInit(&id);
      VARIANT name;
      VariantInit(&name);
      EXPECT_EQ(Invoke(control, tavdispid::kGetPortId, {Number(index)}, &id), S_OK);
      EXPECT_EQ(Invoke(control, tavdispid::kGetAnalyzerPortName, {Number(id.iVal)}, &name), S_OK);
      const bool eye = name.vt == VT_BSTR && com::Utf8FromBstr(name.bstrVal) == "EYERX";
      // Cleared before the possible return because the name owns a string; the id is a plain
      // number and needs no clearing.
      VariantClear(&name);
      if (eye) return id.iVal;
    }
    // 0 means that no port had the name; the caller requires an id above 0.
    return 0;
  }

  // The loaded library's own answer.
  HRESULT CanUnloadNow() const { return LoadedLibraryCanUnloadNow(library_); }

  const std::string library_ = VyrBuildTreePath("lib/libqzframework_testcontrol.so");
  DemoEyeSession demo_;
  Log log_;
};

TEST_F(MeasureControlClassTest, AControlCreatedByClassIdRunsThroughInvoke) {
  com::ComPtr<IDispatch> control;
  ASSERT_EQ(CoCreateInstance(kServerControlClsid, nullptr, CLSCTX_INPROC_SERVER, IDispatch::Iid(),
                             control.ReceiveVoid()),
            S_OK);
  ASSERT_NE(ConnectSink<EventSink>(control.Get(), kEventsIid, log_, 0), 0u);

  ASSERT_EQ(Invoke(control.Get(), tavdispid::kCreateMeasurement,
                   {Text("127.0.0.1"), Text(DemoEyeSession::Port()), Text("DEMO"), Text("DEMO"), Text(""), Number(0)}),
            S_OK);
  VARIANT count;
  VariantInit(&count);
  ASSERT_EQ(Invoke(control.Get(), tavdispid::kGetAnalyzerPortCount, {}, &count), S_OK);
  EXPECT_EQ(count.vt, VT_I2);
  EXPECT_GT(count.iVal, 0);
  ASSERT_EQ(Invoke(control.Get(), tavdispid::kSynchronousRun, {}), S_OK);
  // Guards back() below, which must not be called on an empty log.
  ASSERT_GE(log_.size(), 3u);
  EXPECT_EQ(log_.back(), "20003 1 1024 null 0: r8 1.000000 bstr Measurement Progress 100% i4 2");

  // The points through references the control writes.
  const short eye = EyePort(control.Get(), count.iVal);
  ASSERT_GT(eye, 0);
  VARIANT available;
  VariantInit(&available);
  ASSERT_EQ(Invoke(control.Get(), tavdispid::kDataAvailable, {Number(eye), Number(1)}, &available), S_OK);
  ASSERT_EQ(available.vt, VT_I4);
  ASSERT_GT(available.lVal, 0);
  LONG returned = 0;
  VARIANT data;
  VariantInit(&data);
  // The two references point at locals that the control fills during the call, so both must stay
  // alive until it returns.
  ASSERT_EQ(Invoke(control.Get(), tavdispid::kGetMeasData,
                   {Number(eye), Number(1), Number(0), Number(available.lVal), Reference(VT_I4, &returned),
                    Reference(VT_VARIANT, &data)}),
            S_OK);
  EXPECT_EQ(returned, available.lVal);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  EXPECT_EQ(SafeArrayGetDim(data.parray), 2u);
  VariantClear(&data);

  // A refused call's code and text read back through references.
  EXPECT_EQ(Invoke(control.Get(), tavdispid::kDataAvailable, {Number(9), Number(9)}),
            static_cast<HRESULT>(0xE0110006u));
  LONG code = 0;
  BSTR text = nullptr;
  // The string written through the reference now belongs to the test, which frees it after
  // converting it.
  ASSERT_EQ(Invoke(control.Get(), tavdispid::kGetLastMeasError, {Reference(VT_I4, &code), Reference(VT_BSTR, &text)}),
            S_OK);
  const std::string description = com::Utf8FromBstr(text);
  SysFreeString(text);
  EXPECT_EQ(code, static_cast<LONG>(0xE0110006u));
  const std::string ending = " PortId = 9  TermId = 9";
  ASSERT_GE(description.size(), ending.size());
  EXPECT_EQ(description.substr(description.size() - ending.size()), ending);
  com::ComPtr<ITavMeasureBaseCustom> custom;
  ASSERT_EQ(control->QueryInterface(ITavMeasureBaseCustom::Iid(), custom.ReceiveVoid()), S_OK);
  HINSTANCE instance = nullptr;
  EXPECT_EQ(custom->GetModuleInstance(&instance), S_OK);
  // The control reports the library it was loaded from, not the test program.
  EXPECT_EQ(instance, com::LoadedModule(library_));
  // This pointer holds a reference to the same control; if it were kept, releasing control below
  // would not end the object and the library would still answer S_FALSE.
  custom.Reset();
  EXPECT_EQ(CanUnloadNow(), S_FALSE) << "a live control keeps its library";
  control.Reset();
  EXPECT_EQ(CanUnloadNow(), S_OK);
}

}  // namespace
