// main_dialog_png_test.cpp - the main dialog with a module list through Qt's offscreen platform
#include "flashtool_test_support.h"

#include "flashtool/update_windows.h"

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/msgbox.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

#include "vyrbuildtree.h"

namespace flashtool_test {
namespace {

using winlite::PixelsDifferingFromCorner;

TEST_F(FlashtoolTest, MainDialogIsSavedAsPngWithItsModuleList) {
  static int argc = 1;
  static char name[] = "flashtool_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Kept until the process ends: Qt's statics go at exit in no order the tests control.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;

  ConfigureInterfaces({0});
  WriteFile(BiosFolder() / "r2318b_P1.xs", VersionLine("0130") + "\n" + PackedRecord(20) + "\n");
  WriteFile(BiosFolder() / "r2338_36a_P1.xs", VersionLine("0250") + "\n" + PackedRecord(20) + "\n");
  std::vector<std::string> boxes;
  winlite::SetMessageBoxHandler([&](const winlite::MessageBoxRequest& request) {
    boxes.push_back(request.text);
    return winlite::IDOK;
  });
  AddModule("VXI0", 10, 708, 4, "1.23");
  AddModule("VXI0", 11, 752, 5, "3.00");
  AddModule("VXI0", 140, 20, 2, "1.00");
  const std::string path = VyrBuildTreePath("gui-shots/flashtool_main.png");
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());

  winlite::Startup(*qt);
  display::Image shot;
  winlite::RECT list{};
  int rows = 0;
  // The dialog is shot from its own loop once it shows, then closed.
  std::thread closer;
  flashtool::Options options;
  std::atomic<bool> shotTaken{false};
  winlite::HWND main = nullptr;
  closer = std::thread([&] {
    while (!(main = winlite::FindWindow(flashtool::kApplicationName)))
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    winlite::RunOnThread(winlite::GuiThread(), [&] {
      winlite::HWND listView = winlite::GetDlgItem(main, flashtool::kModuleList);
      rows = static_cast<int>(winlite::SendMessage(listView, winlite::LVM_GETITEMCOUNT, 0, 0));
      list = winlite::GetWindowRect(listView);
      winlite::ShowWindow(main, winlite::SW_SHOW);
      winlite::UpdateWindow(main);
      shot = winlite::GetSurface(main)->Grab();
      EXPECT_TRUE(display::WritePng(shot, path));
      // Posted from the dialog's own thread, so that its loop wakes for it.
      winlite::PostMessage(main, winlite::WM_COMMAND, flashtool::kClose, 0);
    });
    shotTaken = true;
  });
  int exitCode = flashtool::RunUpdateProgram(options, log);
  closer.join();
  winlite::Shutdown();
  winlite::SetMessageBoxHandler(nullptr);
  EXPECT_TRUE(boxes.empty()) << boxes.front();

  EXPECT_TRUE(shotTaken);
  EXPECT_EQ(exitCode, 1);
  EXPECT_EQ(rows, 3);
  display::Image read;
  ASSERT_TRUE(display::ReadPng(path, read)) << path;
  EXPECT_EQ(read.width, shot.width);
  EXPECT_GT(PixelsDifferingFromCorner(read,
      {list.left + 3, list.top + 3, list.right - 3, list.bottom - 3}), 300);
}

}  // namespace
}  // namespace flashtool_test
