// cwndcommands_test.cpp - a window's command map: a handler added takes its command, one removed
// no longer does
#include <gtest/gtest.h>

#include "mfclite/cwnd.h"
#include "winlite/messages.h"

namespace {

TEST(CWndCommands, ARemovedCommandIsNoLongerTakenNorListed) {
  mfclite::CWnd window;
  int runs = 0;
  window.OnCommand(30001, [&runs] { ++runs; });
  window.OnCommand(30002, [&runs] { runs += 10; });
  winlite::LRESULT result = 0;
  EXPECT_TRUE(window.HasCommandHandler(30001));
  EXPECT_TRUE(window.OnWndMsg(winlite::WM_COMMAND, 30001, 0, result));
  EXPECT_EQ(runs, 1);

  window.RemoveCommand(30001);
  EXPECT_FALSE(window.HasCommandHandler(30001));
  EXPECT_FALSE(window.OnWndMsg(winlite::WM_COMMAND, 30001, 0, result));
  EXPECT_EQ(runs, 1);
  // The others stay.
  EXPECT_TRUE(window.OnWndMsg(winlite::WM_COMMAND, 30002, 0, result));
  EXPECT_EQ(runs, 11);
}

}  // namespace
