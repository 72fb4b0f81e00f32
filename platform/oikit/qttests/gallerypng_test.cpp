// gallerypng_test.cpp - the gallery window painted by Qt's offscreen platform, saved as PNG,
// and its structure checked at probe points
#include <gtest/gtest.h>

#include <filesystem>

#include "display/backend.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "oikit/ndmdi.h"
#include "oikit/ndwin.h"
#include "qtkit.h"
#include "vyrbuildtree.h"

namespace {

std::uint32_t Rgb(int r, int g, int b) { return 0xff000000u | (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b); }

TEST(GalleryPng, SavedWithTheWidgetsAtTheirPlaces) {
  std::string error;
  ASSERT_NE(nullptr, StartQtKit(error)) << error;
  ASSERT_EQ(1, NDRLib::LoadLibFile("gallery", "gallery.dat")) << NDRLib::LastError();
  {
    NDWin win("gallery", "Gallery");
    win.Show();
    NDEvent::ProcessPending();
    const std::string path = VyrBuildTreePath("gui-shots/gallery_Gallery.png");
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    ASSERT_TRUE(display::WritePng(win.GetSurface()->Grab(), path));
    display::Image png;
    ASSERT_TRUE(display::ReadPng(path, png));
    ASSERT_EQ(900, png.width);
    ASSERT_EQ(480, png.height);
    struct Probe {
      const char* what;
      int x;
      int y;
      std::uint32_t color;
    } probes[] = {
        // The title bars lie above the children's boxes (A's moved down to show its own).
        {"active child's title bar", 10 + 120 + 60, 254 + 50 - NDMDIArea::kTitleHeight + 3, Rgb(10, 36, 106)},
        {"active child's content below its title", 10 + 120 + 60, 254 + 50 + 3, Rgb(212, 208, 200)},
        {"inactive child's title bar", 10 + 10 + 60, 254 + 3, Rgb(128, 128, 128)},
        {"MDI area background", 10 + 600, 254 + 200, Rgb(128, 128, 128)},
        {"list box field", 10 + 240, 140 + 95, Rgb(255, 255, 255)},
        {"text editor field", 10 + 170, 100 + 10, Rgb(255, 255, 255)},
        {"combo box arrow face", 380 + 110 - 3, 60 + 3, Rgb(212, 208, 200)},
        {"tool button icon", 2 + 6 + 6, 22 + 2 + 6 + 9, Rgb(0x80, 0x60, 0x00)},
        {"check mark box", 110 + 2, 60 + 4 + 2, Rgb(255, 255, 255)},
        {"multi-line editor field", 640 + 200, 110 + 30, Rgb(255, 255, 255)},
        {"scroll bar's upper arrow face", 640 + 3, 60 + 3, Rgb(212, 208, 200)},
    };
    for (const Probe& p : probes) EXPECT_EQ(p.color, png.At(p.x, p.y)) << p.what;
    win.Terminate();
  }
}

}  // namespace
