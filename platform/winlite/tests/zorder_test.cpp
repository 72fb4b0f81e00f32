// zorder_test.cpp - the order of sibling windows: a child brought to the top takes the clicks on
// the place it shares with its siblings, one sent to the bottom leaves them to the others, and
// neither moves nor resizes
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "winfixture.h"
#include "winlite/messages.h"

namespace {

using namespace winlite;

std::vector<HWND> pressed;

LRESULT PressRecorderProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_LBUTTONDOWN) pressed.push_back(hwnd);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class ZOrderTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"PressRecorder", PressRecorderProc});
    top_ = CreateWindow("PressRecorder", "Top", WS_CAPTION | WS_VISIBLE, {0, 0, 400, 300}, nullptr, 0);
    // Made in this order, so the last lies above the others.
    for (int k = 0; k < 3; ++k)
      sheets_.push_back(
          CreateWindow("PressRecorder", "", WS_CHILD | WS_VISIBLE, {20 * k, 20 * k, 200 + 20 * k, 150 + 20 * k}, top_, k));
    pressed.clear();
  }
  // The window that a press on the place all three share reaches.
  HWND PressedOnSharedPlace() {
    pressed.clear();
    driver.ClickAt(top_, {100, 100});
    return pressed.empty() ? nullptr : pressed.front();
  }

  static std::array<int, 4> Place(HWND hwnd) {
    const RECT box = GetWindowRect(hwnd);
    return {box.left, box.top, box.right, box.bottom};
  }

  HWND top_ = nullptr;
  std::vector<HWND> sheets_;
};

TEST_F(ZOrderTest, ABottomWindowLeavesItsPlaceToItsSiblingsWithoutMovingAndATopOneTakesItBack) {
  ASSERT_EQ(PressedOnSharedPlace(), sheets_[2]);
  const std::array<int, 4> place = Place(sheets_[2]);

  SendWindowToBottom(sheets_[2]);
  EXPECT_EQ(GetChildren(top_), (std::vector<HWND>{sheets_[2], sheets_[0], sheets_[1]}));
  EXPECT_EQ(PressedOnSharedPlace(), sheets_[1]);
  EXPECT_EQ(Place(sheets_[2]), place);
  EXPECT_TRUE(IsWindowVisible(sheets_[2]));

  // The bottom one again stays where it is.
  SendWindowToBottom(sheets_[2]);
  EXPECT_EQ(GetChildren(top_), (std::vector<HWND>{sheets_[2], sheets_[0], sheets_[1]}));

  BringWindowToTop(sheets_[2]);
  EXPECT_EQ(PressedOnSharedPlace(), sheets_[2]);
  // A top-level window has no siblings to go below; its children keep their order.
  SendWindowToBottom(top_);
  EXPECT_EQ(PressedOnSharedPlace(), sheets_[2]);
}

}  // namespace
