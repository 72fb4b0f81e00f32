// dialogpng_test.cpp - the gateway's dialogs through Qt's offscreen platform, as PNG
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "busgateway/gatewaydialogs.h"
#include "busgateway/gatewaynames.h"
#include "busgateway/monitordialog.h"
#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "vyrbuildtree.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

// Paints the dialog, saves it and reads the file back.
display::Image Shoot(winlite::HWND window, const std::string& name) {
  // The caller judges the picture read back from the file, not the grabbed surface, so writing and
  // reading the PNG are both part of the check. A failure in either is recorded and the helper
  // still returns an image.
  winlite::UpdateWindow(window);
  const std::string directory = VyrBuildTreePath("gui-shots");
  std::filesystem::create_directories(directory);
  const std::string path = directory + "/" + name;
  EXPECT_TRUE(display::WritePng(winlite::GetSurface(window)->Grab(), path));
  display::Image read;
  EXPECT_TRUE(display::ReadPng(path, read)) << path;
  return read;
}

// Pixels inside the control's box that differ from its top-left one.
int Drawn(const display::Image& image, winlite::HWND dialog, int id) {
  const winlite::RECT box = winlite::GetWindowRect(winlite::GetDlgItem(dialog, id));
  // Three pixels are cut off each side so that the control's frame does not count: a box from 10
  // to 110 is compared from 13 to 107.
  return winlite::PixelsDifferingFromCorner(image, {box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
}

TEST(GatewayDialogPng, MonitorSettingsAndChoiceAreSavedWithTheirContents) {
  // Qt goes on using argc and argv as long as its application object lives, so they are static
  // like the backend.
  static int argc = 1;
  static char name[] = "busgateway_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Kept until the process ends: Qt's statics go at exit in no order the tests control.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;
  winlite::Startup(*qt);
  {
    // The inner block makes sure that all three dialogs are gone before Shutdown; the monitor has
    // no DestroyWindow call and ends with the block.
    CGpibMonitorDlg monitor(nullptr, GatewayMonitorBlock{}, 0);
    ASSERT_TRUE(monitor.Create());
    monitor.AddReadLine(Dstring(":VYR:IDN?"));
    monitor.AddWriteLine(Dstring("FW Response:>Velmora Technologies,38605<"));
    monitor.AddWriteLine(Dstring("GPIB SENT:>Velmora Technologies,38605<"));
    monitor.SetWriteError(true);
    const display::Image shot = Shoot(monitor.m_hWnd, "gateway_monitor.png");
    // These are lower limits, since the exact number of pixels depends on the fonts at hand: one
    // line is expected in the read list, two in the write list.
    EXPECT_GT(Drawn(shot, monitor.m_hWnd, gateway::kReadList), 50);
    EXPECT_GT(Drawn(shot, monitor.m_hWnd, gateway::kWriteList), 100);

    CGpibSettingsDlg settings(nullptr, {500, 500, 1, '\r'});
    ASSERT_TRUE(settings.Create());
    const display::Image settingsShot = Shoot(settings.m_hWnd, "gateway_settings.png");
    // The name for '\r' is just "CR", hence the low limit.
    EXPECT_GT(Drawn(settingsShot, settings.m_hWnd, gateway::kTerminatorName), 10);

    const std::vector<InterfaceRecord> records = {{"INTF0", "qxib7", "gpibsim", "0", "14"},
                                                  {"INTF3", "gpib0", "gpibsim", "0", "5"}};
    int selected = -1;
    CInterfacesDlg choice(nullptr, records, &selected);
    ASSERT_TRUE(choice.Create());
    const display::Image choiceShot = Shoot(choice.m_hWnd, "gateway_interfaces.png");
    EXPECT_GT(Drawn(choiceShot, choice.m_hWnd, gateway::kInterfaceList), 100);
    choice.DestroyWindow();
    settings.DestroyWindow();
  }
  winlite::Shutdown();
}

}  // namespace
