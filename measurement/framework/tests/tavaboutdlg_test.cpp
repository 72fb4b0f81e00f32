// tavaboutdlg_test.cpp - the about box shows the version the running program file carries; a file
// without version texts gives the error box and "Error getting version"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "display/headless.h"
#include "framework/qzTavAboutDlg.h"
#include "winlite/msgbox.h"
#include "winlite/window.h"

namespace {

class TavAboutDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    winlite::SetMessageBoxHandler([this](const winlite::MessageBoxRequest& request) {
      boxes_.push_back(request.caption + "|" + request.text);
      return 1;
    });
  }
  void TearDown() override {
    winlite::SetMessageBoxHandler(nullptr);
    winlite::Shutdown();
  }

  display::HeadlessBackend backend_;
  std::vector<std::string> boxes_;
};

TEST_F(TavAboutDlgTest, TheBoxShowsTheRunningProgramsProductVersion) {
  // This test program carries the shell, and with it the program's version texts.
  EXPECT_EQ(GetModuleProductVersion("/proc/self/exe"), "5.2");
  CqzTavAboutDlg about("/proc/self/exe", nullptr);
  ASSERT_TRUE(about.Create());
  EXPECT_EQ(about.GetWindowText(), "About Velmora 38605");
  EXPECT_EQ(about.GetDlgItemText(CqzTavAboutDlg::kVersionText), "5.2");
  EXPECT_NE(about.GetDlgItem(winlite::IDOK), nullptr);
  const winlite::DialogTemplate& dialog = about.Template();
  EXPECT_EQ(dialog.cx, 334);
  EXPECT_EQ(dialog.cy, 175);
  about.DestroyWindow();
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(TavAboutDlgTest, AFileWithoutVersionTextsShowsWhyAndAMissingOneGivesNothing) {
  const std::string path = testing::TempDir() + "gaugedesk_without_version";
  std::ofstream(path) << "no version texts here";
  EXPECT_EQ(GetModuleProductVersion(path), "Error getting version");
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].substr(0, 6), "Error|");
  EXPECT_GT(boxes_[0].size(), 6u);
  std::remove(path.c_str());
  EXPECT_EQ(GetModuleProductVersion(path), "");
  EXPECT_EQ(boxes_.size(), 1u);
}

}  // namespace
