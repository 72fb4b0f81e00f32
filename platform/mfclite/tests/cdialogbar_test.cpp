// cdialogbar_test.cpp - a dialog bar lies along the top of its frame and hands its buttons'
// commands to its owner
#include <gtest/gtest.h>

#include <vector>

#include "display/headless.h"
#include "mfclite/cdialogbar.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/messages.h"
#include "winlite/window.h"

namespace {

using namespace winlite;

// Every test builds its bar from this template. Both button IDs appear again in CommandOwner and
// in the GetDlgItem calls, so they must change together.
DialogTemplate Buttons() {
  DialogTemplate bar;
  bar.cx = 200;
  bar.cy = 16;
  bar.items = {{WC_BUTTON, "&Print", 58116, 2, 2, 44, 12, BS_PUSHBUTTON | WS_TABSTOP},
               {WC_BUTTON, "&Close", 58112, 48, 2, 44, 12, BS_PUSHBUTTON | WS_TABSTOP}};
  return bar;
}

// Records the commands that reach it, in order of arrival, so that a test can check both which
// buttons got through and their sequence.
class CommandOwner : public mfclite::CWnd {
 public:
  CommandOwner() {
    OnCommand(58116, [this] { commands.push_back(58116); });
    OnCommand(58112, [this] { commands.push_back(58112); });
  }
  std::vector<int> commands;
};

// Messages go to the CWnd attached to the window. The frame has none, and the owner's window has
// none until Attach, so those messages fall through to DefWindowProc.
LRESULT OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (mfclite::CWnd* owner = mfclite::CWnd::FromHandlePermanent(hwnd)) return owner->WindowProc(message, wParam, lParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class DialogBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Startup(backend_);
    RegisterClass({"DialogBarTestWindow", &OwnerProc});
    frame_ = CreateWindow("DialogBarTestWindow", "frame", WS_VISIBLE, {0, 0, 500, 300}, nullptr, 0);
    // The owner is a sibling of the bar, not its parent: both are children of frame_.
    owner_.Attach(CreateWindow("DialogBarTestWindow", "", WS_CHILD | WS_VISIBLE, {0, 40, 500, 300}, frame_, 1));
  }
  void TearDown() override { Shutdown(); }

  display::HeadlessBackend backend_;
  HWND frame_ = nullptr;
  CommandOwner owner_;
};

TEST_F(DialogBarTest, LiesAlongTheTopOfTheFrame) {
  mfclite::CDialogBar bar(Buttons());
  ASSERT_TRUE(bar.Create(frame_));
  EXPECT_EQ(GetParent(bar.m_hWnd), frame_);
  EXPECT_TRUE(IsWindowVisible(bar.m_hWnd));
  const RECT box = GetWindowRect(bar.m_hWnd);
  EXPECT_EQ(box.left, 0);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.Width(), 500);
  // The template's height of 16 dialog units is mapped to pixels through the bar itself, while the
  // width comes from the frame: 500 pixels, not the template's 200 units.
  EXPECT_EQ(box.Height(), MapDialogRect(bar.m_hWnd, {0, 0, 0, 16}).Height());
  EXPECT_GT(bar.Height(), 0);
}

TEST_F(DialogBarTest, ButtonsReachTheOwner) {
  mfclite::CDialogBar bar(Buttons());
  ASSERT_TRUE(bar.Create(frame_));
  bar.SetOwner(&owner_);
  SendMessage(GetDlgItem(bar.m_hWnd, 58116), BM_CLICK, 0, 0);
  SendMessage(GetDlgItem(bar.m_hWnd, 58112), BM_CLICK, 0, 0);
  // The parent is frame_, so these two entries can only have come by way of SetOwner.
  EXPECT_EQ(owner_.commands, (std::vector<int>{58116, 58112}));
  EXPECT_TRUE(IsWindow(bar.m_hWnd));
}

TEST_F(DialogBarTest, TheFocusWithinTheBar) {
  mfclite::CDialogBar bar(Buttons());
  ASSERT_TRUE(bar.Create(frame_));
  SetFocus(owner_.m_hWnd);
  // Focus on another child of the same frame does not count as within the bar.
  EXPECT_FALSE(bar.HasFocusWithin());
  SetFocus(GetDlgItem(bar.m_hWnd, 58116));
  EXPECT_TRUE(bar.HasFocusWithin());
}

TEST_F(DialogBarTest, NoFrameNoBar) {
  mfclite::CDialogBar bar(Buttons());
  EXPECT_FALSE(bar.Create(nullptr));
  EXPECT_EQ(bar.Height(), 0);
}

}  // namespace
