// cdialog_test.cpp - dialog objects: the message map, OK and Cancel, timers on the fake clock,
// messages sent from another thread while the dialog runs modally, its icons
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "display/headless.h"
#include "display/keycodes.h"
#include "mfclite/cdialog.h"
#include "mfclite/controls.h"
#include "winlite/icon.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

DialogTemplate Panel() {
  DialogTemplate panel;
  panel.caption = "Panel";
  panel.cx = 150;
  panel.cy = 60;
  panel.items = {
      {WC_EDIT, "", 100, 7, 7, 60, 12, ES_READONLY},
      {WC_BUTTON, "Count", 101, 7, 25, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "OK", IDOK, 93, 7, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
      {WC_BUTTON, "Cancel", IDCANCEL, 93, 25, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
  };
  return panel;
}

// Counts clicks, timer ticks and the application message WM_APP + 5 into its field.
class CounterDialog : public mfclite::CDialog {
public:
  CounterDialog() : CDialog(Panel()) {
    OnCommand(101, [this] { Show("clicked " + std::to_string(++clicks)); });
    OnMessage(WM_TIMER, [this](WPARAM, LPARAM) -> LRESULT {
      Show("tick " + std::to_string(++ticks));
      return 0;
    });
    OnMessage(WM_APP + 5, [this](WPARAM w, LPARAM) -> LRESULT {
      Show("app " + std::to_string(w));
      return LRESULT(w) * 2;
    });
  }
  bool OnInitDialog() override {
    initialised = true;
    // On the headless backend a loop that waits with a timer set moves the fake clock on to it:
    // a modal dialog driven from another thread would tick all the time.
    if (ticking) SetTimer(1, 250);
    return true;
  }
  void OnOK() override {
    okSeen = true;
    CDialog::OnOK();
  }
  void Show(const std::string& text) { SetDlgItemText(100, text); }

  bool ticking = true;
  bool initialised = false;
  bool okSeen = false;
  int clicks = 0;
  int ticks = 0;
};

class CDialogTest : public ::testing::Test {
protected:
  void SetUp() override { Startup(backend); }
  void TearDown() override { Shutdown(); }
  display::HeadlessBackend backend;
  TestDriver driver{backend};
};

TEST_F(CDialogTest, ModelessDialogRoutesCommandsAndTimerTicksOnTheFakeClockThroughItsMap) {
  CounterDialog dialog;
  ASSERT_TRUE(dialog.Create());
  EXPECT_TRUE(dialog.initialised);
  EXPECT_EQ(&dialog, mfclite::CWnd::FromHandlePermanent(dialog.m_hWnd));
  driver.Click(dialog.GetDlgItem(101));
  driver.Click(dialog.GetDlgItem(101));
  EXPECT_EQ("clicked 2", dialog.GetDlgItemText(100));
  // Nothing ticks until the clock moves; 249 ms are not enough, 250 are.
  ProcessPending();
  EXPECT_EQ(0, dialog.ticks);
  backend.Fake().Advance(249);
  ProcessPending();
  EXPECT_EQ(0, dialog.ticks);
  backend.Fake().Advance(1);
  ProcessPending();
  EXPECT_EQ(1, dialog.ticks);
  backend.Fake().Advance(500);
  ProcessPending();
  EXPECT_EQ(2, dialog.ticks);  // late ticks come once, not piled up
  EXPECT_EQ("tick 2", dialog.GetDlgItemText(100));
  // Enter clicks the focused push button; OK destroys a modeless dialog.
  const HWND hwnd = dialog.m_hWnd;
  driver.Key(hwnd, display::key_code::kReturn);
  EXPECT_EQ("clicked 3", dialog.GetDlgItemText(100));
  driver.Click(dialog.GetDlgItem(IDOK));
  EXPECT_TRUE(dialog.okSeen);
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(nullptr, dialog.m_hWnd);
}

TEST_F(CDialogTest, AnotherThreadsSendWaitsForTheModalDialogsAnswerOnTheGuiThread) {
  CounterDialog dialog;
  dialog.ticking = false;
  std::atomic<bool> done{false};
  LRESULT answer = 0;
  std::thread::id handledOn;
  dialog.OnMessage(WM_APP + 6, [&](WPARAM, LPARAM) -> LRESULT {
    handledOn = std::this_thread::get_id();
    return 0;
  });
  std::thread other([&] {
    const HWND shown = driver.WaitForWindow("Panel");
    ASSERT_NE(nullptr, shown);
    answer = SendMessage(shown, WM_APP + 5, 21, 0);
    SendMessage(shown, WM_APP + 6, 0, 0);
    EXPECT_EQ("app 21", driver.Text(GetDlgItem(shown, 100)));
    driver.Click(GetDlgItem(shown, IDCANCEL));
    done = true;
  });
  EXPECT_EQ(IDCANCEL, dialog.DoModal());
  driver.ServeUntil([&] { return done.load(); });
  other.join();
  EXPECT_EQ(42, answer);
  EXPECT_EQ(std::this_thread::get_id(), handledOn);
  EXPECT_FALSE(dialog.okSeen);
  EXPECT_EQ(nullptr, FindWindow("Panel"));
}

TEST_F(CDialogTest, PostedApplicationMessagesArriveInOrderAfterTheCurrentOne) {
  CounterDialog dialog;
  ASSERT_TRUE(dialog.Create());
  std::vector<WPARAM> seen;
  dialog.OnMessage(WM_USER + 1, [&](WPARAM w, LPARAM) -> LRESULT {
    seen.push_back(w);
    if (w == 1) dialog.PostMessage(WM_USER + 1, 3);
    return 0;
  });
  dialog.PostMessage(WM_USER + 1, 1);
  dialog.PostMessage(WM_USER + 1, 2);
  EXPECT_TRUE(seen.empty());
  ProcessPending();
  EXPECT_EQ((std::vector<WPARAM>{1, 2, 3}), seen);
  dialog.DestroyWindow();
  EXPECT_FALSE(PostMessage(nullptr, WM_USER, 0, 0));
}

TEST_F(CDialogTest, TheDialogsIconsReachItsSurfaceTheLargeOneShown) {
  ASSERT_TRUE(AddIconResource(nullptr, 140, {"1 1 1 1", "g c #00FF00", "g"}));
  ASSERT_TRUE(AddIconResource(nullptr, 141, {"2 1 1 1", "w c white", "ww"}));
  CounterDialog dialog;
  ASSERT_TRUE(dialog.Create());
  const HICON large = LoadIcon(nullptr, 140), small = LoadIcon(nullptr, 141);
  EXPECT_EQ(nullptr, dialog.SetIcon(small, false));
  EXPECT_EQ(nullptr, dialog.SetIcon(large, true));
  EXPECT_EQ(small, dialog.SetIcon(small, false));
  const display::Image& shown = backend.SurfaceOf(backend.NewestSurface())->Icon();
  ASSERT_EQ(1, shown.width);
  EXPECT_EQ(0xFF00FF00u, shown.At(0, 0));
  dialog.DestroyWindow();
}

}  // namespace
