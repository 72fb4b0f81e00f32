// msghook_test.cpp - hook chains on a window: order, default processing, unhooking in any order
// and the window's end
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qzframework/grid/qzMsgHook.h"
#include "winlite/messages.h"
#include "winlite/subclass.h"
#include "../winlitefixture.h"

namespace NqzTools::wintest {
namespace {

using winlite::WM_USER;

std::vector<std::string> trail;

// Notes each message it sees and passes it on; swallows WM_USER + 5 when asked to.
class NamedHook : public CqzMsgHook {
public:
  explicit NamedHook(std::string name, bool swallow = false) : name_(std::move(name)), swallow_(swallow) {}
  winlite::LRESULT WindowProc(winlite::UINT message, winlite::WPARAM wParam, winlite::LPARAM lParam) override {
    trail.push_back(name_);
    if (swallow_ && message == WM_USER + 5) return 55;
    if (message == WM_USER + 6) return Default() + 1;
    return CqzMsgHook::WindowProc(message, wParam, lParam);
  }

private:
  std::string name_;
  bool swallow_;
};

class MsgHookTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    trail.clear();
    ownProc_ = winlite::GetWindowLongPtr(window_, winlite::GWL_WNDPROC);
  }
  // The names the message passed, the window's own procedure as "own".
  std::vector<std::string> Route(winlite::UINT message) {
    trail.clear();
    OwnMessages().clear();
    winlite::SendMessage(window_, message, 0, 0);
    if (!OwnMessages().empty()) trail.push_back("own");
    return trail;
  }
  winlite::LONG_PTR ownProc_ = 0;
};

using Names = std::vector<std::string>;

TEST_F(MsgHookTest, NewestHookFirstThenOlderThenTheWindow) {
  NamedHook older("older"), newer("newer");
  EXPECT_TRUE(older.HookWindow(window_));
  EXPECT_TRUE(newer.HookWindow(window_));
  EXPECT_TRUE(newer.IsHooked());
  EXPECT_EQ(Route(WM_USER), (Names{"newer", "older", "own"}));
  EXPECT_EQ(CqzMsgHookMap::Instance().Lookup(window_), &newer);

  // A hook that handles a message keeps it from the rest of the chain.
  NamedHook swallower("swallower", true);
  swallower.HookWindow(window_);
  trail.clear();
  EXPECT_EQ(winlite::SendMessage(window_, WM_USER + 5, 0, 0), 55);
  EXPECT_EQ(trail, (Names{"swallower"}));
  // Default() replays the message being dispatched through the rest of the chain.
  EXPECT_EQ(Route(WM_USER + 6), (Names{"swallower", "newer", "older", "own"}));

  for (CqzMsgHook* hook : {static_cast<CqzMsgHook*>(&swallower), static_cast<CqzMsgHook*>(&newer), static_cast<CqzMsgHook*>(&older)})
    hook->HookWindow(nullptr);
}

TEST_F(MsgHookTest, UnhookingInAnyOrderKeepsTheRestAndTheLastGivesTheProcedureBack) {
  NamedHook first("first"), second("second"), third("third");
  first.HookWindow(window_);
  second.HookWindow(window_);
  third.HookWindow(window_);
  EXPECT_NE(winlite::GetWindowLongPtr(window_, winlite::GWL_WNDPROC), ownProc_);

  second.HookWindow(nullptr);  // from the middle
  EXPECT_FALSE(second.IsHooked());
  EXPECT_EQ(Route(WM_USER), (Names{"third", "first", "own"}));
  first.HookWindow(nullptr);  // the oldest
  EXPECT_EQ(Route(WM_USER), (Names{"third", "own"}));
  EXPECT_NE(winlite::GetWindowLongPtr(window_, winlite::GWL_WNDPROC), ownProc_);
  // Unhooking a hook that hooks nothing changes nothing.
  first.HookWindow(nullptr);
  EXPECT_EQ(Route(WM_USER), (Names{"third", "own"}));

  third.HookWindow(nullptr);  // the last
  EXPECT_EQ(winlite::GetWindowLongPtr(window_, winlite::GWL_WNDPROC), ownProc_);
  EXPECT_EQ(CqzMsgHookMap::Instance().Lookup(window_), nullptr);
  EXPECT_EQ(Route(WM_USER), (Names{"own"}));

  // Hooked again after all left, the window is subclassed afresh.
  first.HookWindow(window_);
  EXPECT_EQ(Route(WM_USER), (Names{"first", "own"}));
  first.HookWindow(nullptr);
}

TEST_F(MsgHookTest, TheWindowsEndUnhooksEveryHookAndStillReachesItsProcedure) {
  NamedHook older("older"), newer("newer");
  older.HookWindow(window_);
  newer.HookWindow(window_);
  trail.clear();
  winlite::DestroyWindow(window_);
  EXPECT_FALSE(older.IsHooked());
  EXPECT_FALSE(newer.IsHooked());
  EXPECT_EQ(CqzMsgHookMap::Instance().Lookup(window_), nullptr);
  ASSERT_FALSE(OwnMessages().empty());
  EXPECT_EQ(OwnMessages().back().message, winlite::WM_NCDESTROY);
  // WM_DESTROY went through the chain; the last message went to the window alone.
  EXPECT_EQ(trail, (Names{"newer", "older"}));
}

}  // namespace
}  // namespace NqzTools::wintest
