// windowpng_test.cpp - the server window in both heights through Qt's offscreen platform, as PNG
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "display/backend.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "rawclient.h"
#include "rigserver/firmwareserver.h"
#include "rigserver/serverlog.h"
#include "rigserver/serversettings.h"
#include "rigwindow/serverdialogs.h"
#include "rigwindow/serverwindow.h"
#include "scriptedmodel.h"
#include "vyrbuildtree.h"
#include "winlite/controls.h"
#include "winlite/messages.h"
#include "winlite/testdriver.h"
#include "winlite/window.h"

namespace {

// Handles messages until the condition holds or five seconds have passed.
bool PumpUntil(const std::function<bool()>& condition) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    winlite::ProcessPending();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Paints the window, saves it and reads the file back.
display::Image Shoot(winlite::HWND window, const std::string& name) {
  winlite::UpdateWindow(window);
  std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
  const std::string path = VyrBuildTreePath("gui-shots/" + name);
  EXPECT_TRUE(display::WritePng(winlite::GetSurface(window)->Grab(), path));
  display::Image read;
  EXPECT_TRUE(display::ReadPng(path, read)) << path;
  return read;
}

// The number of pixels of the box, inset by margin, that differ from its top-left one.
int Differing(const display::Image& image, const winlite::RECT& box, int margin) {
  return winlite::PixelsDifferingFromCorner(
      image, {box.left + margin, box.top + margin, box.right - margin, box.bottom - margin});
}

TEST(ServerWindowPng, CompactAndFullHeightsAreSavedWithTheListShownOnlyInTheFullOne) {
  static int argc = 1;
  static char name[] = "serverwindow_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Kept until the process ends: Qt's statics go at exit in no order the tests control.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;

  ScriptedModel model;
  std::FILE* logFile = std::tmpfile();
  ServerLog log(logFile);
  FirmwareServer server(model, log);
  ServerSettings settings;
  settings.port = 0;
  settings.listenAddress = "127.0.0.1";
  settings.resolveHostNames = false;
  ASSERT_TRUE(server.Open(settings));
  winlite::Startup(*qt);
  {
    CServerDlg window(server, {"Velmora 38605", "Velmora 38605 - Firmware Server", "support@velmora.example"});
    ASSERT_TRUE(window.Create());
    const winlite::HWND hwnd = window.m_hWnd;
    const winlite::HWND list = winlite::GetDlgItem(hwnd, serverdialog::kClientList);
    RawClient client(server.Port());
    client.Send("ABCD\r");
    EXPECT_EQ("  0\tABCD\r", client.ReadFrame());
    ASSERT_TRUE(PumpUntil([&] { return winlite::SendMessage(list, winlite::LVM_GETITEMCOUNT, 0, 0) == 1; }));
    ASSERT_TRUE(PumpUntil([&] { return winlite::GetDlgItemText(hwnd, serverdialog::kTotalBytes) == "9"; }));
    winlite::ShowWindow(hwnd, winlite::SW_RESTORE);

    const display::Image compact = Shoot(hwnd, "serverwindow_compact.png");
    winlite::SendMessage(hwnd, winlite::WM_COMMAND, winlite::MAKEWPARAM(serverdialog::kAdvanced, winlite::BN_CLICKED),
                         winlite::LPARAM(winlite::GetDlgItem(hwnd, serverdialog::kAdvanced)));
    const display::Image full = Shoot(hwnd, "serverwindow_full.png");
    EXPECT_EQ(window.CompactHeight(), compact.height);
    EXPECT_EQ(window.FullHeight(), full.height);
    EXPECT_GT(full.height, compact.height);
    EXPECT_EQ(compact.width, full.width);
    // The list's box, below the compact window, holds its header and the client's row.
    const winlite::RECT box = winlite::GetWindowRect(list);
    EXPECT_GT(Differing(full, box, 3), 200);
    // The buttons' labels show in both.
    const winlite::RECT exit = winlite::GetWindowRect(winlite::GetDlgItem(hwnd, serverdialog::kExit));
    EXPECT_GT(Differing(compact, exit, 4), 20);

    server.RequestShutdown();
    EXPECT_TRUE(PumpUntil([&] { return !winlite::IsWindow(hwnd); }));
  }
  winlite::Shutdown();
  std::fclose(logFile);
}

}  // namespace
