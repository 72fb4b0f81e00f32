// cmdtreepng_test.cpp - the command tree browser opened on a command of the server's tree, drawn
// by Qt offscreen and saved as gui-shots/resultwin_cmdtree.png in the build tree; its rows
// printed on a PDF printer
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "berfixture.h"
#include "commandoutput.h"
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
  void TearDown() override {
    unsetenv("VYRKESSPRINTER");
    BerServerTest::TearDown();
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

TEST_F(CmdTreePng, PrintWritesTheRowsShownOnTheDefaultPrinter) {
  const std::string pdf = ::testing::TempDir() + "cmdtree_print_" + std::to_string(::getpid()) + ".pdf";
  setenv("VYRKESSPRINTER", ("pdf:" + pdf).c_str(), 1);
  CmdTreeWinTransferBuffer buffer{handle_, "VYR", "SYST:ERR?"};
  DtecmdWinCmdTree browser(&buffer);
  browser.Init();
  browser.Show();
  ASSERT_TRUE(browser.GetNamedWgt("PButPrint")->IsEnabled());
  browser.HitPButPrint();
  // The PDF's text, and a row's label, with every run of blanks made one (as the reader lays it out).
  const auto single = [](const std::string& in) {
    std::string out;
    for (char c : in)
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
  };
  const std::string text = single(CommandOutput("pdftotext '" + pdf + "' - 2>&1"));
  // Every row shown: the three trees and the walk's way down to the error query.
  for (const NDTViewNode* row : browser.GetTree()->GetRows())
    EXPECT_NE(std::string::npos, text.find(single(row->GetCell(0)))) << row->GetCell(0) << "\n" << text;
  EXPECT_NE(std::string::npos, text.find("SYSTem"));
  browser.Terminate();
  std::remove(pdf.c_str());
}

}  // namespace
