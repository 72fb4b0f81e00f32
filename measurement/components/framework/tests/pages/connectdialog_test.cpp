// connectdialog_test.cpp - the connection resolution dialog against the firmware server program
// on loopback: the port starts at 2203, a server that answers closes it with OK, a silent port
// keeps it open with its message, and Work Offline and Abort end it
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../closedport.h"
#include "../lasterrorsink.h"
#include "../sharedserver.h"
#include "../winlitefixture.h"
#include "irisgauge/qzEYEPlugNPlay.h"
#include "qzframework/pages/qzMeasBaseConnectDlg.h"
#include "winlite/controls/animate.h"
#include "winlite/controls/combobox.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"

namespace {

using Dialog = CqzMeasBaseConnectDlg;

// Runs the connection dialog modally on the test's thread while a second thread plays the user
// through the test driver. Message boxes are recorded in boxes and answered with OK at once, so a
// failed connection test cannot block the run. The demo server must listen before a test starts.
// Values the user thread reads from the dialog go into locals of the test and are compared only
// after that thread has been joined.
class ConnectDialogTest : public NqzTools::wintest::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(SharedDemoServer().Listening()) << SharedDemoServer().Output();
    previous_ = winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes.push_back(request.text);
      return winlite::IDOK;
    });
    // Beeps are recorded outside the fixture, so those of earlier tests must not count in this
    // one.
    winlite::ClearMessageBeeps();
  }
  // The handler holds a pointer to this fixture, so the former one has to be back before the
  // fixture goes away.
  void TearDown() override {
    winlite::SetMessageBoxHandler(previous_);
    WindowTest::TearDown();
  }

  // Runs the dialog modally here while the steps drive it from another thread.
  std::intptr_t Run(Dialog& dialog, const std::function<void(winlite::HWND)>& steps) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      // If the window never appears the steps are skipped, but done is still set, so the wait
      // below ends.
      const winlite::HWND shown = driver_.WaitForWindow("Connection Resolution");
      if (shown != nullptr) steps(shown);
      done = true;
    });
    const std::intptr_t answer = dialog.DoModal();
    // The dialog may close while the steps still need this thread for their window calls. Joining
    // at once could leave both threads waiting for each other, so calls are served until the steps
    // are through.
    driver_.ServeUntil([&] { return done.load(); });
    user.join();
    return answer;
  }
  std::string Text(winlite::HWND dialog, int id) { return driver_.Text(winlite::GetDlgItem(dialog, id)); }
  void Type(winlite::HWND dialog, int id, const std::string& text) {
    driver_.OnGui([&] { winlite::SetWindowText(winlite::GetDlgItem(dialog, id), text); });
  }

  winlite::TestDriver driver_{backend_};
  LastErrorSink sink;
  // Holds a pointer to the sink, which must therefore be declared first: it is then made earlier
  // and destroyed later.
  CqzEYEPlugNPlay plug{&sink};
  std::vector<std::string> boxes;

 private:
  winlite::MessageBoxHandler previous_;
};

TEST_F(ConnectDialogTest, AnAnsweringServerClosesItWithOk) {
  Dialog dialog;
  dialog.m_strAnalyzer = "DEMO";
  dialog.m_strGenerator = "DEMO2";
  dialog.m_strServer = "127.0.0.1";
  // Not the port shown: the dialog opens with 2203 whatever was set here.
  dialog.m_strPort = "4711";
  dialog.SetPlatform(&plug);
  std::string startPort, server, analyzer, generator;
  bool animated = false;
  const std::intptr_t answer = Run(dialog, [&](winlite::HWND shown) {
    startPort = Text(shown, Dialog::kPortEdit);
    server = Text(shown, Dialog::kServerCombo);
    analyzer = Text(shown, Dialog::kAnalyzerText);
    generator = Text(shown, Dialog::kGeneratorText);
    driver_.OnGui([&] {
      const winlite::HWND animation = winlite::GetDlgItem(shown, Dialog::kAnimation);
      // The right clip is loaded but stands still as long as no connection test runs.
      animated = winlite::SendMessage(animation, winlite::ACM_GETCLIP, 0, 0) == Dialog::kAnimationClip &&
                 winlite::SendMessage(animation, winlite::ACM_ISPLAYING, 0, 0) == 0;
    });
    Type(shown, Dialog::kPortEdit, DemoEyeSession::Port());
    driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
  });
  EXPECT_EQ(answer, winlite::IDOK);
  EXPECT_EQ(startPort, "2203");
  EXPECT_EQ(server, "127.0.0.1");
  EXPECT_EQ(analyzer, "DEMO");
  EXPECT_EQ(generator, "DEMO2");
  EXPECT_TRUE(animated);
  EXPECT_EQ(dialog.m_strServer, "127.0.0.1");
  // OK writes the edited port back to the member, replacing 4711.
  EXPECT_EQ(dialog.m_strPort, DemoEyeSession::Port());
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ConnectDialogTest, ASilentPortKeepsItOpenWithItsMessageUntilWorkOffline) {
  Dialog dialog;
  dialog.m_strServer = "127.0.0.1";
  dialog.SetPlatform(&plug);
  bool stillOpen = false;
  std::string selected;
  const std::intptr_t answer = Run(dialog, [&](winlite::HWND shown) {
    // Nothing listens on this port, so the connection test fails.
    Type(shown, Dialog::kPortEdit, std::to_string(ClosedPort()));
    driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
    // The test pumps messages while it runs; it has ended once its message was shown.
    driver_.WaitUntil([&] { return !boxes.empty(); });
    driver_.OnGui([&] {
      // The dialog survives the failure with OK enabled, so another server or port can be tried.
      stillOpen = winlite::IsWindow(shown) && winlite::IsWindowEnabled(winlite::GetDlgItem(shown, winlite::IDOK));
      const winlite::HWND combo = winlite::GetDlgItem(shown, Dialog::kServerCombo);
      selected = std::to_string(winlite::SendMessage(combo, winlite::CB_GETCURSEL, 0, 0));
    });
    driver_.Click(winlite::GetDlgItem(shown, winlite::IDCANCEL));
  });
  EXPECT_EQ(answer, winlite::IDCANCEL);
  EXPECT_TRUE(stillOpen);
  // The first entry of the server list is the selected one.
  EXPECT_EQ(selected, "0");
  EXPECT_EQ(boxes,
            std::vector<std::string>{"Connection test failed - Server name or port is invalid or server is not responding"});
  EXPECT_EQ(winlite::MessageBeeps().size(), 1u);
}

TEST_F(ConnectDialogTest, AbortEndsItWithMinusTwo) {
  Dialog dialog;
  dialog.SetPlatform(&plug);
  const std::intptr_t answer =
      Run(dialog, [&](winlite::HWND shown) { driver_.Click(winlite::GetDlgItem(shown, Dialog::kAbortButton)); });
  // The setup takes this answer, -2, as a refusal to load, unlike Cancel, which goes on offline.
  EXPECT_EQ(answer, Dialog::kAbort);
}

// Tests the function object that a setup calls with its request. It runs the dialog itself, so the
// user thread is set up here by hand, with the same serving and joining as in Run.
TEST_F(ConnectDialogTest, TheSetupsDialogHandsTheChosenServerBack) {
  QzConnectDialog show = QzMakeConnectDialog(plug, nullptr);
  QzConnectRequest request{"DEMO", "DEMO", "127.0.0.1", "9"};
  std::intptr_t answer = 0;
  std::atomic<bool> done{false};
  std::thread user([&] {
    const winlite::HWND shown = driver_.WaitForWindow("Connection Resolution");
    if (shown != nullptr) {
      Type(shown, Dialog::kPortEdit, DemoEyeSession::Port());
      driver_.Click(winlite::GetDlgItem(shown, winlite::IDOK));
    }
    done = true;
  });
  answer = show(request);
  driver_.ServeUntil([&] { return done.load(); });
  user.join();
  EXPECT_EQ(answer, winlite::IDOK);
  // The request started with port 9; the typed port comes back in the same object, which is how
  // the setup learns where to connect.
  EXPECT_EQ(request.port, DemoEyeSession::Port());
  EXPECT_EQ(request.server, "127.0.0.1");
}

}  // namespace
