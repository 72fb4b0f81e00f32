// splashwnd_test.cpp - the splash window: an 8-bit picture with its palette in a centred popup,
// its status lines, and the pictures it refuses
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "display/backend.h"
#include "display/headless.h"
#include "framework/qzSplashWnd.h"
#include "winlite/dib.h"
#include "winlite/window.h"

namespace {

// A module handle of the test's own for the pictures.
HINSTANCE Module() {
  // The address of a static is non-null and the same on each call, so pictures added in SetUp are
  // found again by the tests.
  static char place;
  return reinterpret_cast<HINSTANCE>(&place);
}

// Gives each test two 500 by 400 pictures under the test's module: 135 with 8 bits and a palette,
// 136 with 24 bits and none.
class SplashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    std::vector<winlite::RGBQUAD> colours(256);
    // An RGBQUAD lists blue, green, red, so blue rises with the index, green falls and red stays
    // 40, which makes each entry distinct.
    for (int index = 0; index < 256; ++index)
      colours[index] = {static_cast<BYTE>(index), static_cast<BYTE>(255 - index), 40, 0};
    // Left half colour 10, right half colour 200.
    winlite::AddBitmapResource(Module(), 135,
                               winlite::BitmapFileBytes(500, 400, 8, colours, [](int x, int) { return x < 250 ? 10u : 200u; }));
    winlite::AddBitmapResource(Module(), 136,
                               winlite::BitmapFileBytes(500, 400, 24, {}, [](int, int) { return 0x336699u; }));
  }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend_;
};

TEST_F(SplashTest, ThePictureShowsInACentredPopupFourPixelsLargerWithItsPalettesColours) {
  CSplashWnd splash;
  ASSERT_TRUE(splash.Create(Module(), 135, nullptr));
  ASSERT_NE(splash.m_palette, nullptr);
  winlite::PALETTEENTRY entry;
  // Entry 200 was made with blue 200, green 255 - 200 = 55 and red 40; swapped channels would show
  // here.
  ASSERT_EQ(winlite::GetPaletteEntries(splash.m_palette, 200, 1, &entry), 1u);
  EXPECT_EQ(entry.peRed, 40);
  EXPECT_EQ(entry.peGreen, 55);
  EXPECT_EQ(entry.peBlue, 200);
  EXPECT_EQ(splash.GetWindowText(), "Velmora Tav Workbench");
  const winlite::RECT box = winlite::GetWindowRect(splash.m_hWnd);
  // The 500 by 400 picture plus four pixels each way.
  EXPECT_EQ(box.Width(), 504);
  EXPECT_EQ(box.Height(), 404);
  // Centred on a 1920 by 1080 screen: left is 708 and top is 338.
  EXPECT_EQ(box.left, (1920 - 504) / 2);
  EXPECT_EQ(box.top, (1080 - 404) / 2);
  EXPECT_NE(splash.Font(), nullptr);
  splash.Show(true);
  EXPECT_TRUE(splash.IsWindowVisible());
  // The picture is copied whole to the window's corner.
  const auto* surface = static_cast<const display::HeadlessSurface*>(winlite::GetSurface(splash.m_hWnd));
  ASSERT_NE(surface, nullptr);
  // Other drawing may be recorded as well, so one image operation of the full picture size is
  // enough.
  bool picture = false;
  for (const display::RecordedOp& op : surface->Ops())
    picture = picture || (op.kind == display::RecordedOp::Kind::Image && op.imageWidth == 500 && op.imageHeight == 400);
  EXPECT_TRUE(picture);
}

TEST_F(SplashTest, StatusLinesAreKeptInOrderAndAnEmptyOneIsNotAdded) {
  CSplashWnd splash;
  ASSERT_TRUE(splash.Create(Module(), 135, nullptr));
  EXPECT_EQ(splash.AddText("Initializing..."), 0);
  // The result is the index of the last line: the empty text adds nothing and gives 0 again, and
  // the next real line gives 1.
  EXPECT_EQ(splash.AddText(""), 0);
  EXPECT_EQ(splash.AddText("Loading workspace"), 1);
  EXPECT_EQ(splash.Lines(), (std::vector<std::string>{"Initializing...", "Loading workspace"}));
  // Hide clears m_hWnd, so the handle is kept here to check that the window itself was destroyed.
  const winlite::HWND window = splash.m_hWnd;
  splash.Hide();
  EXPECT_FALSE(winlite::IsWindow(window));
  EXPECT_EQ(splash.m_hWnd, nullptr);
}

TEST_F(SplashTest, PicturesWithoutAPaletteMissingPicturesAndNoModuleMakeNoWindow) {
  const struct {
    HINSTANCE module;
    // In turn: a picture without a palette, an id that was not added, and a good id with no
    // module.
    int id;
  } cases[] = {{Module(), 136}, {Module(), 999}, {nullptr, 135}};
  for (const auto& c : cases) {
    // Comparing the count of top-level windows also catches a window that was made and left behind
    // by a failed Create.
    const std::size_t before = winlite::TopLevelWindows().size();
    CSplashWnd splash;
    EXPECT_FALSE(splash.Create(c.module, c.id, nullptr)) << c.id;
    EXPECT_EQ(splash.m_hWnd, nullptr);
    EXPECT_EQ(winlite::TopLevelWindows().size(), before);
  }
  winlite::HBITMAP bitmap = nullptr;
  winlite::HPALETTE palette = nullptr;
  // Loading the 24-bit picture succeeds with a null palette, so it is Create that turns the
  // missing palette into a refusal.
  ASSERT_TRUE(LoadBitmapWithPalette(Module(), 136, bitmap, palette));
  EXPECT_EQ(palette, nullptr);
  winlite::DeleteObject(bitmap);
}

}  // namespace
