// selftestpng_test.cpp - the self test window with the report of a system test on the
// demonstration system, drawn by Qt offscreen and saved as gui-shots/resultwin_selftest.png; the
// report printed on a PDF printer holds its title as text
#include <gtest/gtest.h>

#include <cstdlib>

#include "guiserver.h"
#include "selftestfixture.h"
#include "windowpicture.h"

namespace {

class SelfTestPng : public SelfTestKit<GuiServerTest> {
protected:
  display::Backend* KitBackend() override { return PictureBackend(); }
  void TearDown() override {
    unsetenv("VYRKESSPRINTER");
    SelfTestKit::TearDown();
  }
};

TEST_F(SelfTestPng, TheSystemPageWithItsReportAndTheReportPrinted) {
  const std::string pdf = ::testing::TempDir() + "selftest_report_" + std::to_string(::getpid()) + ".pdf";
  setenv("VYRKESSPRINTER", ("pdf:" + pdf).c_str(), 1);
  Open(SELFTEST_SYSTEM);
  Press("SystemSelftest", "PButSystemStart");
  ASSERT_NE(0u, win->GetPage(SELFTEST_SYSTEM).reportUrl.length());
  int coloured = 0;
  // The report's navy result headings.
  EXPECT_GT(SaveWindowPicture(*win, "resultwin_selftest.png", 0x000080, &coloured), 5000);
  EXPECT_GT(coloured, 100);

  Press("SystemSelftest", "PButSystemPrint");
  const std::string text = Run("pdftotext '" + pdf + "' - 2>&1");
  EXPECT_NE(std::string::npos, text.find("Velmora 38605 " + Entry(8))) << text;
  std::remove(pdf.c_str());
}

}  // namespace
