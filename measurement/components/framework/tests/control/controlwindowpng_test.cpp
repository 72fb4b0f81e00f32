// controlwindowpng_test.cpp - the test control in place in a container, rendered by the display
// layer's Qt backend on the offscreen platform and saved as PNG: the graph's frame above, the
// grid's header below where the layout puts them
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "../grid/cellrow.h"
#include "controlwindow.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "vyrbuildtree.h"
#include "winlite/gdi.h"
#include "winlite/window.h"

namespace NqzTools::controltest {
namespace {

constexpr std::uint32_t kFace = 0xFFD4D0C8u;  // the button face of the classic look
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

// The pixels of the box [x0, x1) x [y0, y1) of the colour; kInk: the dark ones of text.
constexpr std::uint32_t kInk = 0;
int Count(const display::Image& image, int x0, int x1, int y0, int y1, std::uint32_t colour) {
  int count = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t pixel = image.At(x, y) | 0xFF000000u;
      count += colour == kInk ? (pixel >> 16 & 0xFF) < 100 && (pixel >> 8 & 0xFF) < 100 : pixel == colour;
    }
  return count;
}

TEST(ControlWindowPng, TheActiveControlShowsTheGraphFrameAboveAndTheGridHeaderBelow) {
  static int argc = 1;
  static char name[] = "qzframework_tests";
  static char* argv[] = {name, nullptr};
  std::string error;
  // Qt stays for the process: its statics go at exit in no order a test controls.
  static display::QtBackend* qt = display::QtBackend::Start(argc, argv, error).release();
  ASSERT_NE(nullptr, qt) << error;
  winlite::Startup(*qt);
  {
    winlite::RegisterClass({"ControlContainer", winlite::DefWindowProc, winlite::GetSysColor(winlite::COLOR_WINDOW)});
    const winlite::HWND container =
        winlite::CreateWindow("ControlContainer", "Container", winlite::WS_POPUP, {0, 0, 400, 500}, nullptr, 0);
    gridtest::CellRow row{{"a", "b"}};
    TestControlWindow<> control;
    ASSERT_TRUE(control.Create(container, {0, 0, 400, 500}));
    control.GetGrid().SetColumns({{"Name", 100}, {"Port", 80}});
    control.GetGrid().SetLockedColumns(1);
    control.GetGrid().AddRow("Port 1", 0, static_cast<IqzGridRow*>(&row));
    control.Layout().SetSplit(0.6);
    winlite::ShowWindow(container, winlite::SW_SHOW);
    winlite::InvalidateRect(container);
    winlite::UpdateWindow(container);

    const std::string directory = VyrBuildTreePath("gui-shots");
    std::filesystem::create_directories(directory);
    const std::string path = directory + "/qzframework_control.png";
    ASSERT_TRUE(display::WritePng(winlite::GetSurface(container)->Grab(), path));
    display::Image shot;
    ASSERT_TRUE(display::ReadPng(path, shot));
    ASSERT_EQ(shot.width, 400);
    ASSERT_EQ(shot.height, 500);

    const int border = winlite::GetWindowRect(control.GetGrid().m_hWnd).top;
    EXPECT_NEAR(border, 300, 1);
    // The graph's frame: a face-coloured area over the upper 60 % with its raised edge.
    EXPECT_GT(Count(shot, 20, 380, 20, border - 20, kFace), 300 * 200);
    EXPECT_EQ(shot.At(0, 0) | 0xFF000000u, kWhite);
    // The grid's header in the band right under the border: the face colour and the titles'
    // ink in the first cell; white rows under it, the first row's text in them.
    const int header = border + 2;
    EXPECT_GT(Count(shot, 2, 178, header, header + 16, kFace), 176 * 16 / 2);
    EXPECT_GT(Count(shot, 2, 98, header, header + 16, kInk), 10);
    EXPECT_EQ(Count(shot, 2, 98, border + 60, border + 160, kFace), 0);
    EXPECT_GT(Count(shot, 2, 98, border + 20, border + 38, kInk), 10);
    winlite::DestroyWindow(container);
  }
  winlite::Shutdown();
}

}  // namespace
}  // namespace NqzTools::controltest
