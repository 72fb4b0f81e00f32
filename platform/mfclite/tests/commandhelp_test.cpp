// commandhelp_test.cpp - F1's help request goes from the focus window up to the frame and stops at
// the first window that answers it
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "display/headless.h"
#include "mfclite/commandhelp.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

std::vector<HWND> asked;
HWND answering = nullptr;

LRESULT HelpProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != mfclite::WM_COMMANDHELP) return DefWindowProc(hwnd, message, wParam, lParam);
  asked.push_back(hwnd);
  return hwnd == answering ? 1 : 0;
}

class CommandHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend);
    RegisterClass({"HelpTestWindow", &HelpProc});
    frame = CreateWindow("HelpTestWindow", "frame", WS_VISIBLE, {0, 0, 300, 200}, nullptr, 0);
    view = CreateWindow("HelpTestWindow", "", WS_CHILD | WS_VISIBLE, {0, 0, 200, 100}, frame, 0);
    control = CreateWindow("HelpTestWindow", "", WS_CHILD | WS_VISIBLE, {0, 0, 100, 50}, view, 0);
    asked.clear();
  }
  void TearDown() override {
    DestroyWindow(frame);
    answering = nullptr;
    Shutdown();
  }

  display::HeadlessBackend backend;
  HWND frame = nullptr, view = nullptr, control = nullptr;
};

TEST_F(CommandHelpTest, TheFirstWindowThatAnswersOnTheWayUpOpensTheHelp) {
  // From the focus window up: the control, its view, the frame.
  const std::vector<HWND> chain{control, view, frame};
  for (std::size_t answers = 0; answers < chain.size(); ++answers) {
    asked.clear();
    answering = chain[answers];
    EXPECT_TRUE(mfclite::SendCommandHelp(control, frame)) << answers;
    EXPECT_EQ(asked, std::vector<HWND>(chain.begin(), chain.begin() + std::ptrdiff_t(answers) + 1)) << answers;
  }
}

TEST_F(CommandHelpTest, NoAnswerUpToTheTopWindowLeavesItToTheCaller) {
  answering = nullptr;
  EXPECT_FALSE(mfclite::SendCommandHelp(control, view));
  // The windows above the top one are not asked.
  EXPECT_EQ(asked, (std::vector<HWND>{control, view}));
  asked.clear();
  EXPECT_FALSE(mfclite::SendCommandHelp(nullptr, frame));
  EXPECT_TRUE(asked.empty());
}

}  // namespace
