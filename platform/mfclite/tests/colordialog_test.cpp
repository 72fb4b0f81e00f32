// colordialog_test.cpp - the colour dialog asked of a user, and answered by a handler instead
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "display/headless.h"
#include "mfclite/colordialog.h"
#include "winlite/controls.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// The dialog runs on the test's own thread while a second thread plays the user through the
// driver.
class ColorDialogTest : public ::testing::Test {
protected:
  void SetUp() override { Startup(backend_); }
  void TearDown() override {
    // Handlers outlast a test and may refer to its locals, so both are reset here even if the test
    // stopped early.
    mfclite::SetColorDialogHandler(nullptr);
    SetMessageBoxHandler(nullptr);
    Shutdown();
  }
  // Runs the dialog while another thread types the channels into it and clicks OK.
  std::intptr_t Ask(mfclite::CColorDialog& dialog, const std::string channels[3], std::string shown[3]) {
    std::atomic<bool> done{false};
    std::thread user([&] {
      const HWND box = driver_.WaitForWindow("Color");
      ASSERT_NE(box, nullptr);
      for (int i = 0; i < 3; ++i) {
        // The edits for red, green and blue have the consecutive IDs 1001 to 1003.
        const HWND edit = GetDlgItem(box, 1001 + i);
        // The text is read before it is replaced, so shown holds what the dialog started with.
        shown[i] = driver_.Text(edit);
        // The change of text is run on the GUI thread, not on this one.
        driver_.OnGui([&] { SetWindowText(edit, channels[i]); });
      }
      driver_.Click(GetDlgItem(box, IDOK));
      done = true;
    });
    const std::intptr_t result = dialog.DoModal();
    // DoModal can return before the user thread has finished its last call. Serving the driver
    // until done is set lets that call complete before the join.
    driver_.ServeUntil([&] { return done.load(); });
    user.join();
    return result;
  }

  display::HeadlessBackend backend_;
  TestDriver driver_{backend_};
};

TEST_F(ColorDialogTest, TheUserTypesTheChannelsOfTheColour) {
  mfclite::CColorDialog dialog(RGB(1, 2, 3));
  const std::string channels[3] = {"255", "128", "0"};
  std::string shown[3];
  EXPECT_EQ(Ask(dialog, channels, shown), IDOK);
  EXPECT_EQ(shown[0], "1");
  EXPECT_EQ(shown[1], "2");
  EXPECT_EQ(shown[2], "3");
  EXPECT_EQ(dialog.GetColor(), RGB(255, 128, 0));
}

TEST_F(ColorDialogTest, AChannelOutsideTheBytesKeepsTheDialogOpen) {
  int warnings = 0;
  // Counts the warning and answers it at once, so no real box has to be clicked away.
  SetMessageBoxHandler([&](const MessageBoxRequest&) { return ++warnings, IDOK; });
  mfclite::CColorDialog dialog(RGB(9, 9, 9));
  std::atomic<bool> done{false};
  std::thread user([&] {
    const HWND box = driver_.WaitForWindow("Color");
    ASSERT_NE(box, nullptr);
    // 256 is the first value that does not fit in a byte; it goes into the green channel while the
    // others keep 9.
    driver_.OnGui([&] { SetWindowText(GetDlgItem(box, 1002), "256"); });
    driver_.Click(GetDlgItem(box, IDOK));
    // The dialog must still be found after OK was refused; only Cancel then ends DoModal.
    EXPECT_NE(driver_.WaitForWindow("Color", 200), nullptr);
    driver_.Click(GetDlgItem(box, IDCANCEL));
    done = true;
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
  driver_.ServeUntil([&] { return done.load(); });
  user.join();
  EXPECT_EQ(warnings, 1);
  // The refused 256 has not reached the dialog's colour.
  EXPECT_EQ(dialog.GetColor(), RGB(9, 9, 9));
}

TEST_F(ColorDialogTest, AHandlerAnswersWithoutADialog) {
  mfclite::ColorDialogRequest seen;
  // True from the handler makes DoModal return IDOK with the colour it chose; false makes it
  // IDCANCEL and the initial colour stays.
  mfclite::SetColorDialogHandler([&](const mfclite::ColorDialogRequest& request, COLORREF& chosen) {
    seen = request;
    chosen = RGB(0, 0, 200);
    return true;
  });
  mfclite::CColorDialog chosen(RGB(5, 6, 7), 0x2);
  EXPECT_EQ(chosen.DoModal(), IDOK);
  EXPECT_EQ(chosen.GetColor(), RGB(0, 0, 200));
  EXPECT_EQ(seen.initial, RGB(5, 6, 7));
  EXPECT_EQ(seen.flags, 0x2u);
  // No window was left open, and no user thread was needed to answer.
  EXPECT_TRUE(TopLevelWindows().empty());
  mfclite::SetColorDialogHandler([](const mfclite::ColorDialogRequest&, COLORREF&) { return false; });
  mfclite::CColorDialog cancelled(RGB(5, 6, 7));
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  EXPECT_EQ(cancelled.GetColor(), RGB(5, 6, 7));
}

}  // namespace
