// postedmessage_beep_test.cpp - one posted message of a window taken out of the queue by number,
// a posted paint request painted in the paint pass, and alert sounds recorded by kind
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "winfixture.h"
#include "winlite/gdi.h"
#include "winlite/messagebeep.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/postedmessage.h"

namespace {

using namespace winlite;

LRESULT Quiet(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Two windows of one class share the thread's queue, so a test can tell filtering by window from
// filtering by message number. Both are created without WS_VISIBLE.
class PostedMessageTest : public WinTest {
 protected:
  void SetUp() override {
    WinTest::SetUp();
    RegisterClass({"PostedMessageTest", &Quiet});
    first = CreateWindow("PostedMessageTest", "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
    second = CreateWindow("PostedMessageTest", "", 0, RECT{0, 0, 10, 10}, nullptr, 0);
  }
  // The posted messages left, in order, as (window is first, number, wParam).
  std::vector<std::vector<long>> Left() {
    std::vector<std::vector<long>> left;
    MSG msg;
    // This empties the queue, so it belongs at the end of a test. Messages numbered below WM_USER
    // are taken out as well but not listed.
    while (winlite::PeekMessage(msg, true))
      if (msg.message >= WM_USER) left.push_back({msg.hwnd == first, long(msg.message), long(msg.wParam)});
    return left;
  }

  HWND first = nullptr;
  HWND second = nullptr;
};

TEST_F(PostedMessageTest, TakesTheFirstMatchingMessageOfTheWindowAndKeepsTheOthersInOrder) {
  // The wParam values 1 to 4 number the messages in the order posted, so they identify each one
  // later.
  PostMessage(second, WM_USER + 10, 1, 0);
  PostMessage(first, WM_USER + 12, 2, 0);
  PostMessage(first, WM_USER + 10, 3, 0);
  PostMessage(first, WM_USER + 10, 4, 0);

  MSG msg;
  // Message 1 belongs to the other window and message 2 has another number, so 3 is the first
  // match. Peeking with false leaves it queued, which the next call proves by finding 3 again
  // before removing it.
  ASSERT_TRUE(winlite::PeekMessage(msg, first, WM_USER + 10, WM_USER + 10, false));
  EXPECT_EQ(msg.wParam, 3u);
  ASSERT_TRUE(winlite::PeekMessage(msg, first, WM_USER + 10, WM_USER + 10, true));
  EXPECT_EQ(msg.wParam, 3u);
  // Number 11 lies between the two numbers posted, so a filter that let neighbours through would
  // fail here.
  EXPECT_FALSE(winlite::PeekMessage(msg, first, WM_USER + 11, WM_USER + 11, true));
  EXPECT_EQ(Left(), (std::vector<std::vector<long>>{
                        {0, WM_USER + 10, 1}, {1, WM_USER + 12, 2}, {1, WM_USER + 10, 4}}));
}

// Paints seen by the painting window's procedure: whether each had a context.
std::vector<bool>& PaintContexts() {
  // One list serves both windows of the class, so a pass that paints parent and child adds two
  // entries.
  static std::vector<bool> contexts;
  return contexts;
}

LRESULT Painting(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PaintContexts().push_back(BeginPaint(hwnd) != nullptr);
  EndPaint(hwnd);
  return 0;
}

TEST_F(PostedMessageTest, APostedPaintRequestIsPaintedInThePaintPassWithItsContext) {
  PaintContexts().clear();
  RegisterClass({"PostedPaintTest", &Painting});
  const HWND top = CreateWindow("PostedPaintTest", "", WS_POPUP | WS_VISIBLE, RECT{0, 0, 40, 40}, nullptr, 0);
  const HWND child = CreateWindow("PostedPaintTest", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 20, 20}, top, 1);
  UpdateWindow(top);
  // Drops the paints that came from showing the windows, so that what is counted below stems from
  // the posted request alone.
  PaintContexts().clear();
  std::thread worker([child] { PostMessage(child, WM_PAINT, 0, 0); });
  // Joining before the peek makes sure the request is already in the queue; without it the peek
  // could come too early and find nothing.
  worker.join();
  MSG msg;
  ASSERT_TRUE(winlite::PeekMessage(msg, child, WM_PAINT, WM_PAINT, true));
  // Dispatching the request does not call the procedure; it leaves the window due for painting,
  // and the update below carries that out.
  DispatchMessage(msg);
  EXPECT_TRUE(PaintContexts().empty());  // not painted outside the pass
  UpdateWindow(top);
  // One entry for the parent and one for the child: the request named only the child, yet the pass
  // paints both, each with a context.
  EXPECT_EQ(PaintContexts(), (std::vector<bool>{true, true}));
}

// This test uses no window fixture. The record of beeps is shared by all threads, so it is cleared
// first and again at the end, and the join fixes the order of the two entries.
TEST(MessageBeepTest, RecordsEveryKindFromAnyThreadInOrder) {
  ClearMessageBeeps();
  MessageBeep(MB_OK);
  std::thread other([] { MessageBeep(MB_ICONWARNING); });
  other.join();
  EXPECT_EQ(MessageBeeps(), (std::vector<UINT>{MB_OK, MB_ICONWARNING}));
  ClearMessageBeeps();
  EXPECT_TRUE(MessageBeeps().empty());
}

}  // namespace
