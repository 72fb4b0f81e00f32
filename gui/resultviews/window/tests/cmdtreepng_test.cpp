// cmdtreepng_test.cpp - the command tree browser opened on a command of the server's tree, drawn
// by Qt offscreen and saved as gui-shots/resultwin_cmdtree.png in the build tree
#include <gtest/gtest.h>

#include "berfixture.h"
#include "cmdtreeprofile.h"
#include "oikit/ndtview.h"
#include "resultwin/cmdtreewin.h"
#include "windowpicture.h"

namespace {

class CmdTreePng : public BerServerTest {
protected:
  void SetUp() override {
    BerServerTest::SetUp();
    PlainCheckButtons();
  }
  display::Backend* KitBackend() override { return PictureBackend(); }
};

TEST_F(CmdTreePng, TheBrowserOpenedOnTheSystemErrorQuery) {
  CmdTreeWinTransferBuffer buffer{handle_, "VYR", "SYST:ERR?"};
  DtecmdWinCmdTree browser(&buffer);
  browser.Init();
  browser.Show();
  EXPECT_EQ(browser.GetCmdText(), "VYR:SYST:ERR?");
  // The three trees, VYR's children and SYSTem's query are shown.
  const std::size_t rows = browser.GetTree()->GetRows().size();
  EXPECT_GT(rows, 5u);
  int black = 0;
  EXPECT_GT(SaveWindowPicture(browser, "resultwin_cmdtree.png", 0, &black), 3000);
  EXPECT_GT(black, 200);  // the rows' labels, the buttons and the command string
  browser.Terminate();
}

}  // namespace
