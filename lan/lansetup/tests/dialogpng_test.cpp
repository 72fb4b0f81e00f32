// dialogpng_test.cpp - the configuration dialog through Qt's offscreen platform, as PNG
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "configdialog.h"
#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "registry/registry.h"
#include "registry/scopedregistryroot.h"
#include "vyrbuildtree.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

TEST(LansetupDialogPng, TheDialogWithItsDefaultsIsSaved) {
  static int argc = 1;
  static char name[] = "lansetup_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Kept until the process ends: Qt's statics go at exit in no order the tests control.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;
  registry::ScopedRegistryRoot registryRoot;
  registry::Key key;
  ASSERT_EQ(registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\PortKit\\CurrentVersion", key),
            registry::Status::Ok);
  ASSERT_EQ(key.WriteText("BaseDir", VyrBuildTreePath(".")), registry::Status::Ok);
  winlite::Startup(*qt);
  {
    lansetup::ConfigDialog dialog(nullptr);
    ASSERT_TRUE(dialog.Create());
    winlite::UpdateWindow(dialog.m_hWnd);
    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/lansetup_config.png";
    ASSERT_TRUE(display::WritePng(winlite::GetSurface(dialog.m_hWnd)->Grab(), path));
    display::Image read;
    ASSERT_TRUE(display::ReadPng(path, read));
    EXPECT_EQ(read.width, winlite::GetClientRect(dialog.m_hWnd).Width());
    // The name field shows its default and the buttons their labels.
    for (const int id : {int(lansetup::kWexlName), int(lansetup::kDefaults), 1}) {
      const winlite::RECT box = winlite::GetWindowRect(winlite::GetDlgItem(dialog.m_hWnd, id));
      EXPECT_GT(winlite::PixelsDifferingFromCorner(read, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3}), 20)
          << id;
    }
    dialog.DestroyWindow();
  }
  winlite::Shutdown();
}

}  // namespace
