// cmdwinpng_test.cpp - the command window after two commands, drawn by Qt offscreen and saved
// as gui-shots/resultwin_cmdwin.png in the build tree
#include <gtest/gtest.h>

#include "berfixture.h"
#include "resultwin/cmdwin.h"
#include "windowpicture.h"

namespace {

class CmdPng : public BerServerTest {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(CmdPng, TheWindowWithTwoCommandsAndTheirAnswers) {
  DtecmdCmdWin cmd;
  cmd.Init();
  cmd.Show();
  ASSERT_EQ(0, cmd.EnterCmdLine("", cmd.GetOwnHandle(), "*IDN?"));
  ASSERT_EQ(0, cmd.EnterCmdLine("", "VYR", "INST:HAND:LIST?"));
  EXPECT_EQ(cmd.GetHistoryCount(), 3u);
  int black = 0;
  EXPECT_GT(SaveWindowPicture(cmd, "resultwin_cmdwin.png", 0, &black), 2000);
  EXPECT_GT(black, 200);  // the captions, buttons and the four lines of the pane
  cmd.Terminate();
}

}  // namespace
