// eventloop_test.cpp - alarms on the fake clock, modal runs, track-down, seizing, dispatch,
// error chains, close requests and the entry points
#include "display/keycodes.h"
#include "kitfixture.h"
#include "oikit/ndresources.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"

namespace {

class EventLoop : public KitTest {
protected:
  static std::vector<long long>& Fired() {
    static std::vector<long long> fired;
    return fired;
  }
  NDWin* MakeWindow(int x, int y) {
    auto* win = new NDWin();
    NDRect16 box;
    box.ori = {std::int16_t(x), std::int16_t(y)};
    box.ext = {200, 100};
    win->SetBox(&box);
    auto* button = new NDPBut();
    button->SetName("PButOK");
    box.ori = {10, 10};
    box.ext = {80, 30};
    button->SetBox(&box);
    win->AddWgtAtIndex(button, 0);
    return win;
  }
};

// Posted flags gather per widget and arrive once the poster has returned, to the widget's own
// notice or to its handler; a widget deleted first gets nothing.
TEST_F(EventLoop, PostedUserRecalculationsArriveLaterWithTheirFlagsJoined) {
  struct Recording : NDWgt {
    std::vector<int> got;
    void NfyUserRecal(int flags) override {
      got.push_back(flags);
      if (flags & 1) PostUserRecal(4);  // posted while delivered: arrives after
    }
  } own;
  own.PostUserRecal(0x100);
  own.PostUserRecal(0x200);
  EXPECT_TRUE(own.got.empty()) << "not while the poster runs";
  EXPECT_EQ(0x300, own.GetPostedRecal());
  NDEvent::ProcessPending();
  EXPECT_EQ(std::vector<int>{0x300}, own.got);
  EXPECT_EQ(0, own.GetPostedRecal());
  own.PostUserRecal(1);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<int>{0x300, 1, 4}), own.got);

  static int handled = 0;
  NDWgt plain;
  plain.SetNfyHandler(NDWgt::kNfyUserRecal, [](NDRes*, int, void* data) { return handled = *static_cast<int*>(data); },
                      nullptr);
  plain.PostUserRecal(0x100);
  auto* gone = new Recording;
  gone->PostUserRecal(0x200);
  delete gone;
  EXPECT_EQ(1, NDEvent::ProcessNext());
  EXPECT_EQ(0x100, handled);
  EXPECT_EQ(0, plain.GetPostedRecal());
  NDEvent::ProcessPending();  // nothing left for the deleted widget
}

TEST_F(EventLoop, AlarmReArmedAt700MsFiresAt1700Ms) {
  Fired().clear();
  NDAlarmProc proc = [](void* data) {
    Fired().push_back(NDEvent::Now());
    if (Fired().size() == 1) NDEvent::StartCBackAlarm(*static_cast<NDAlarmProc*>(data), data, 700);
  };
  NDEvent::StartCBackAlarm(proc, &proc, 1000);
  while (NDEvent::ProcessNext()) {
  }
  EXPECT_EQ((std::vector<long long>{1000, 1700}), Fired());
}

TEST_F(EventLoop, StartingAnAlarmAgainReplacesItAndNullStopsAll) {
  Fired().clear();
  NDAlarmProc a = [](void*) { Fired().push_back(1); };
  NDAlarmProc b = [](void*) { Fired().push_back(2); };
  NDEvent::StartCBackAlarm(a, nullptr, 100);
  NDEvent::StartCBackAlarm(a, nullptr, 300);
  NDEvent::StartCBackAlarm(b, nullptr, 200);
  EXPECT_EQ(1, NDEvent::ProcessNext());
  EXPECT_EQ(200, NDEvent::Now());
  NDEvent::StopCBackAlarm(nullptr);
  EXPECT_EQ(0, NDEvent::ProcessNext());
  EXPECT_EQ((std::vector<long long>{2}), Fired());
}

struct ModalRun {
  NDWin* dialog = nullptr;
  void* result = nullptr;
};

TEST_F(EventLoop, ModalDialogOpenedFromAnAlarmReturnsTheResultOfInjectedInput) {
  static ModalRun run;
  run = {};
  run.dialog = MakeWindow(300, 300);
  run.dialog->SetWgtNfyHandler("PButOK", NDPBut::kNfyHit,
                               [](NDRes* src, int nfy, void*) {
                                 static_cast<NDWin*>(src->GetNfyHandlerClientData(nfy))
                                     ->EndModal(reinterpret_cast<void*>(42));
                                 return 1;
                               },
                               run.dialog);
  static display::HeadlessBackend* queue = nullptr;
  queue = &backend;
  NDEvent::StartCBackAlarm([](void*) { run.result = run.dialog->Process(); }, nullptr, 500);
  // The person clicks OK a moment after the dialog opened.
  NDEvent::StartCBackAlarm(
      [](void*) {
        display::InputEvent e;
        e.surface = run.dialog->GetId();
        e.at = {20, 20};
        e.button = 1;
        e.kind = display::InputEvent::Kind::MouseDown;
        queue->Queue().Inject(e);
        e.kind = display::InputEvent::Kind::MouseUp;
        queue->Queue().Inject(e);
      },
      nullptr, 600);
  EXPECT_EQ(1, NDEvent::ProcessNext());  // the first alarm; the dialog's loop runs the second
  EXPECT_EQ(reinterpret_cast<void*>(42), run.result);
  EXPECT_EQ(600, NDEvent::Now());
  EXPECT_FALSE(run.dialog->IsProcessing());
  delete run.dialog;
}

// While the dialog runs, a press on the window it was opened over does nothing; afterwards it
// works again.
TEST_F(EventLoop, AModalDialogKeepsTheWindowsOpenedBeforeItFromBeingUsed) {
  static ModalRun run;
  static int ownerHits = 0;
  static display::HeadlessBackend* queue = nullptr;
  run = {};
  ownerHits = 0;
  queue = &backend;
  static NDWin* owner = nullptr;
  owner = MakeWindow(10, 10);
  owner->Show();
  owner->SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, [](NDRes*, int, void*) { return ++ownerHits; }, nullptr);
  run.dialog = MakeWindow(300, 300);
  run.dialog->SetWgtNfyHandler("PButOK", NDPBut::kNfyHit,
                               [](NDRes* src, int nfy, void*) {
                                 static_cast<NDWin*>(src->GetNfyHandlerClientData(nfy))
                                     ->EndModal(reinterpret_cast<void*>(42));
                                 return 1;
                               },
                               run.dialog);
  NDEvent::StartCBackAlarm([](void*) { run.result = run.dialog->Process(); }, nullptr, 500);
  NDEvent::StartCBackAlarm(
      [](void*) {
        queue->Queue().Click(owner->GetId(), {20, 20});
        queue->Queue().Key(owner->GetId(), display::key_code::kReturn);
        queue->Queue().Click(run.dialog->GetId(), {20, 20});
      },
      nullptr, 600);
  EXPECT_EQ(1, NDEvent::ProcessNext());
  EXPECT_EQ(reinterpret_cast<void*>(42), run.result);
  EXPECT_EQ(0, ownerHits) << "the owner took input during the dialog's run";
  // The press on the owner brought the dialog to the front.
  EXPECT_EQ(backend.Raised(), std::vector<int>{run.dialog->GetId()});
  backend.Queue().Click(owner->GetId(), {20, 20});
  NDEvent::ProcessPending();
  EXPECT_EQ(1, ownerHits);
  delete run.dialog;
  delete owner;
}

TEST_F(EventLoop, CloseRequestIsVetoedOncePerRegistration) {
  struct Probe : NDWin {
    int requests = 0;
    void NfyRequest(int request) override { requests += request == 2; }
  } win;
  win.Show();
  win.RegisterForRequest(2);
  Inject(display::InputEvent::Kind::Close, win.GetId(), 0, 0);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, win.requests);
  EXPECT_FALSE(win.IsTerminated());
  Inject(display::InputEvent::Kind::Close, win.GetId(), 0, 0);
  NDEvent::ProcessPending();
  EXPECT_TRUE(win.IsTerminated());
  EXPECT_EQ(nullptr, backend.SurfaceOf(win.GetId()));
}

TEST_F(EventLoop, TrackDownReportsInjectedMovesUntilTheRelease) {
  struct Tracker : NDWgt {
    std::vector<std::pair<int, int>> seen;
    int ended = -1;
    void NfyMouseClick(NDEventRec*) override {
      MouseHandled();
      NDEvent::TrackDownBegin(this);
      NDPoint16 loc;
      while (NDEvent::TrackDown(&loc)) seen.push_back({loc.x, loc.y});
      ended = loc.x;
      NDEvent::TrackDownEnd();
    }
  };
  NDWin win;
  NDRect16 box{{0, 0}, {300, 200}};
  win.SetBox(&box);
  auto* tracker = new Tracker();
  box = {{50, 40}, {100, 100}};
  tracker->SetBox(&box);
  win.AddWgtAtIndex(tracker, 0);
  win.Show();
  Inject(display::InputEvent::Kind::MouseDown, win.GetId(), 60, 50);
  Inject(display::InputEvent::Kind::MouseMove, win.GetId(), 70, 50);
  // A key typed while tracking is dropped.
  display::InputEvent key;
  key.kind = display::InputEvent::Kind::Key;
  key.surface = win.GetId();
  key.ch = U'x';
  backend.Queue().Inject(key);
  Inject(display::InputEvent::Kind::MouseMove, win.GetId(), 250, 10);
  Inject(display::InputEvent::Kind::MouseUp, win.GetId(), 40, 30);
  NDEvent::ProcessPending();
  EXPECT_EQ((std::vector<std::pair<int, int>>{{20, 10}, {200, -30}}), tracker->seen);
  EXPECT_EQ(-10, tracker->ended);
}

TEST_F(EventLoop, MouseMovesAskTheWidgetsForTheirCursor) {
  struct Busy : NDWgt {
    void NfySetCursor(NDEventRec*) override { UseCursor(dynamic_cast<NDCursor*>(NDRLib::Find("oikit", "CursWait"))); }
  };
  NDWin win;
  NDRect16 box{{0, 0}, {200, 100}};
  win.SetBox(&box);
  auto* busy = new Busy();
  box = {{10, 10}, {50, 50}};
  busy->SetBox(&box);
  win.AddWgtAtIndex(busy, 0);
  win.Show();
  struct Case {
    int x;
    int shape;
  } cases[] = {{20, 1}, {150, 0}};  // the wait cursor over the busy widget, the arrow elsewhere
  for (const Case& c : cases) {
    Inject(display::InputEvent::Kind::MouseMove, win.GetId(), c.x, 20);
    NDEvent::ProcessPending();
    EXPECT_EQ(c.shape, backend.SurfaceOf(win.GetId())->CursorShape()) << c.x;
  }
}

TEST_F(EventLoop, SeizedEventsGoToTheSeizingWindow) {
  struct Counter : NDWin {
    int clicks = 0;
    int keys = 0;
    void NfyMouseClick(NDEventRec*) override { ++clicks; }
    void NfyKeyCirc(NDEventRec*) override { ++keys; }
  } a, b;
  NDRect16 box{{0, 0}, {100, 100}};
  a.SetBox(&box);
  box.ori = {200, 0};
  b.SetBox(&box);
  a.Show();
  b.Show();
  NDEvent::SeizeEvents(&a, 1, 0);
  Inject(display::InputEvent::Kind::MouseDown, b.GetId(), 5, 5);
  Inject(display::InputEvent::Kind::MouseDown, 999, 5, 5);  // outside every window
  display::InputEvent key;
  key.kind = display::InputEvent::Kind::Key;
  key.surface = b.GetId();
  key.ch = U'k';
  backend.Queue().Inject(key);
  NDEvent::ProcessPending();
  EXPECT_EQ(2, a.clicks);
  EXPECT_EQ(0, b.clicks);
  EXPECT_EQ(1, b.keys);  // keys were not seized
  NDEvent::UnseizeEvents();
  Inject(display::InputEvent::Kind::MouseDown, b.GetId(), 5, 5);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, b.clicks);
}

TEST_F(EventLoop, DispatchProcedureDropsAnEventAndPassesTheRest) {
  static NDDispatchProc previous = nullptr;
  static int dropped = 0;
  previous = NDEvent::SetEventDispatchProc([](NDWgt* target, int event, void* data) {
    auto* e = static_cast<NDEventRec*>(data);
    if (event == display::event_code::kKeyDown && (e->modifiers & display::modifier::kAlt)) {
      ++dropped;
      return 0;
    }
    return previous(target, event, data);
  });
  struct Keys : NDWin {
    std::u32string typed;
    void NfyKeyCirc(NDEventRec* e) override { typed += e->ch; }
  } win;
  win.Show();
  for (int mods : {0, display::modifier::kAlt, 0}) {
    display::InputEvent key;
    key.kind = display::InputEvent::Kind::Key;
    key.surface = win.GetId();
    key.ch = mods ? U'b' : U'a';
    key.modifiers = mods;
    backend.Queue().Inject(key);
  }
  NDEvent::ProcessPending();
  NDEvent::SetEventDispatchProc(previous);
  EXPECT_EQ(1, dropped);
  EXPECT_EQ(U"aa", win.typed);
}

TEST_F(EventLoop, ErrorReportChainsTheFramesItHappenedIn) {
  static std::vector<std::string> chain;
  chain.clear();
  NDEvent::SetErrReportProc([](NDErrFrame* frame) {
    for (NDErrFrame* f = frame; f; f = f->next)
      chain.push_back(std::to_string(f->kind) + " " + f->module + ":" + std::to_string(f->line) +
                      (f->message ? std::string(" ") + f->message : ""));
  });
  {
    NDErrScope outer("outer", "outer.cpp", 10);
    NDErrScope inner("inner", "inner.cpp", 20);
    NDEvent::ReportError(2, 7, "demo", "it broke");
  }
  EXPECT_EQ((std::vector<std::string>{"2 demo:0 it broke", "0 inner:20", "0 outer:10"}), chain);
}

TEST_F(EventLoop, FocusMovesOnTabAndAButtonTakesReturn) {
  NDWin* win = MakeWindow(0, 0);
  auto* second = new NDPBut();
  second->SetName("PButTwo");
  NDRect16 box{{100, 10}, {80, 30}};
  second->SetBox(&box);
  win->AddWgtAtIndex(second, 1);
  static int hits = 0;
  hits = 0;
  second->SetNfyHandler(NDPBut::kNfyHit, [](NDRes*, int, void*) { return ++hits; }, nullptr);
  win->Show();
  EXPECT_EQ(win->GetNamedWgt("PButOK"), win->GetFocusWgt());
  for (int k : {display::key_code::kTab, display::key_code::kReturn}) {
    display::InputEvent key;
    key.kind = display::InputEvent::Kind::Key;
    key.surface = win->GetId();
    key.key = k;
    backend.Queue().Inject(key);
  }
  NDEvent::ProcessPending();
  EXPECT_EQ(second, win->GetFocusWgt());
  EXPECT_EQ(1, hits);
  delete win;
}

TEST_F(EventLoop, WindowAlarmsAndTheMainLoopExit) {
  struct Timed : NDWin {
    std::vector<int> ids;
    void NfyAlarm(int id) override {
      ids.push_back(id);
      if (id == 2) NDEvent::ExitMainLoop();
    }
  } win;
  win.Show();
  win.StartAlarm(1, 50);
  win.StartAlarm(2, 80);
  win.StartAlarm(3, 90);
  EVENT_MainLoop();
  EXPECT_EQ((std::vector<int>{1, 2}), win.ids);
  static int exits = 0;
  NDEvent::SetMainLoopExitProc([] { ++exits; });
  NDEvent::ExitMainLoop();
  NDEvent::DefMainLoopExit();
  EXPECT_EQ(1, exits);
}

TEST_F(EventLoop, AnEndedResourceLibraryLeavesNoHandledMarks) {
  // A handler a test calls outside the dispatcher marks the mouse handled; the next session of
  // the kit must not take that as its own.
  NDWgt::MouseHandled();
  NDWgt::KeyHandled();
  RES_LibExit();
  RES_LibInstall();
  EXPECT_EQ(0, NDWgt::IsMouseHandled());
  EXPECT_EQ(0, NDWgt::IsKeyHandled());
}

TEST_F(EventLoop, EntryPointsPairTheirInstallsAndExits) {
  // The fixture installed the resource library; the program's order of the others:
  SCRPT_LibInstall();
  GW_LibInstall();
  SCVRB_LibInstall();
  WEB_LibInstall();
  EXPECT_EQ(5, OIKIT_OpenLibraries());
  WEB_LibExit();
  SCVRB_LibExit();
  GW_LibExit();
  SCRPT_LibExit();
  EXPECT_EQ(1, OIKIT_OpenLibraries());
  char a0[] = "prog";
  char a1[] = "-x";
  char* argv[] = {a0, a1, nullptr};
  ARGS_Init(2, argv);
  EXPECT_EQ(2, ARGS_Count());
  EXPECT_STREQ("-x", ARGS_Get(1));
  EXPECT_EQ(nullptr, ARGS_Get(2));
  static int eos = 0;
  NDMsw::SetEOSProc([] { ++eos; }, 0);
  display::InputEvent end;
  end.kind = display::InputEvent::Kind::EndSession;
  backend.Queue().Inject(end);
  NDEvent::ProcessPending();
  EXPECT_EQ(1, eos);
  EXPECT_EQ(1, NDScrpt::RegisterConstants(nullptr, 1));
}

TEST_F(EventLoop, ClipboardAndShiftAtStartComeFromTheBackend) {
  int changes = 0;
  NDMsw::OnClipboardChange([&] { ++changes; });
  NDMsw::SetClipboardText("Module.Widget");
  EXPECT_EQ("Module.Widget", NDMsw::GetClipboardText());
  EXPECT_EQ("Module.Widget", backend.GetClipboard().Text());
  EXPECT_EQ(1, changes);
  EXPECT_EQ(0, NDMsw::GetModifiersAtStart());
  backend.SetModifiersAtStart(display::modifier::kShift);
  EXPECT_EQ(display::modifier::kShift, NDMsw::GetModifiersAtStart() & display::modifier::kShift);
}

}  // namespace
