// samplewindowpng_test.cpp - the test module's window on Qt's offscreen platform, saved as PNG
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "display/backend.h"
#include "display/font.h"
#include "display/image.h"
#include "oikit/ndevent.h"
#include "qtkit.h"
#include "oikit/ndwidgets.h"
#include "oikit/ndwin.h"
#include "vyrbuildtree.h"

namespace {

std::uint32_t BigEndian(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

int HitPButGo(NDRes* source, int nfy, void*) {
  auto* win = static_cast<NDWin*>(source->GetNfyHandlerClientData(nfy));
  static_cast<NDWgt*>(win->GetNamedWgt("TAreaInfo"))->SetLabel("Clicked");
  return 1;
}

TEST(SampleWindowPng, SavedReadBackWithItsSizeAndLabelPixels) {
  std::string error;
  ASSERT_NE(nullptr, StartQtKit(error)) << error;
  ASSERT_EQ(1, NDRLib::LoadLibFile("demo", "demo.dat")) << NDRLib::LastError();
  {
    NDWin win("demo", "MainWin");
    win.SetWgtNfyHandler("Group.PButGo", NDPBut::kNfyHit, HitPButGo, &win);
    win.Show();
    NDEvent::ProcessPending();
    const std::string path = VyrBuildTreePath("gui-shots/demo_MainWin.png");
    std::filesystem::create_directories(VyrBuildTreePath("gui-shots"));
    ASSERT_TRUE(display::WritePng(win.GetSurface()->Grab(), path));

    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    EXPECT_EQ(0, std::memcmp(head, "\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(0, std::memcmp(head + 12, "IHDR", 4));
    EXPECT_EQ(320u, BigEndian(head + 16));
    EXPECT_EQ(200u, BigEndian(head + 20));

    display::Image read;
    ASSERT_TRUE(display::ReadPng(path, read));
    ASSERT_EQ(320, read.width);
    ASSERT_EQ(200, read.height);
    // The label's box holds pixels that differ from the background beside it.
    const std::uint32_t background = read.At(150, 150);
    const int labelWidth = display::FontEngine::Instance().Default().TextWidth("Press the button");
    int differing = 0;
    for (int y = 11; y < 33; ++y)
      for (int x = 12; x < 12 + labelWidth; ++x) differing += read.At(x, y) != background;
    EXPECT_GT(differing, 50);
    int outside = 0;
    for (int y = 11; y < 33; ++y)
      for (int x = 14 + labelWidth; x < 208; ++x) outside += read.At(x, y) != background;
    EXPECT_EQ(0, outside);
    win.Terminate();
  }
  RES_LibExit();
}

}  // namespace
