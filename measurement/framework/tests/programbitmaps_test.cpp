// programbitmaps_test.cpp - the program's bitmap resources: one strip per toolbar with a 16- and a
// 32-pixel cell per button, the workspace tree's five images, the workspace tab's and the system
// pane's icons and the splash picture with its palette
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "display/headless.h"
#include "framework/qzMainFrameBars.h"
#include "framework/qzProgramBitmaps.h"
#include "framework/qzSplashWnd.h"
#include "otlite/sectoolbar.h"
#include "winlite/dib.h"
#include "winlite/window.h"

namespace {

HINSTANCE ProgramModule() {
  static int place;
  return reinterpret_cast<HINSTANCE>(&place);
}

// The width and height of the module's bitmap, {0, 0} when it has none.
std::pair<int, int> SizeOf(int id) {
  winlite::HBITMAP bitmap = winlite::LoadImage(ProgramModule(), winlite::MAKEINTRESOURCE(id), winlite::IMAGE_BITMAP, 0, 0, 0);
  if (!bitmap) return {0, 0};
  winlite::BITMAP info;
  winlite::GetObject(bitmap, sizeof info, &info);
  winlite::DeleteObject(bitmap);
  return {info.bmWidth, info.bmHeight};
}

class ProgramBitmapsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    winlite::Startup(backend_);
    InstallProgramBitmaps(ProgramModule());
  }
  void TearDown() override { winlite::Shutdown(); }

  display::HeadlessBackend backend_;
};

TEST_F(ProgramBitmapsTest, EachToolbarHasAPictureOfSixteenAndOfThirtyTwoPixelsPerButton) {
  otlite::SECToolBarManager manager;
  mainframe::DefineToolBars(manager);
  // The File, Control and View toolbars, then the About and Help images.
  const int buttons[] = {9, 3, 1, 2};
  ASSERT_EQ(manager.GetBitmapPairs().size(), 4u);
  for (std::size_t pair = 0; pair < 4; ++pair) {
    const otlite::SECToolBarManager::BitmapPair ids = manager.GetBitmapPairs()[pair];
    EXPECT_EQ(SizeOf(ids.small), std::make_pair(16 * buttons[pair], 16)) << ids.small;
    EXPECT_EQ(SizeOf(ids.large), std::make_pair(32 * buttons[pair], 32)) << ids.large;
  }
  // A toolbar's buttons take the cells of its strip in order.
  winlite::RegisterClass({"ProgramBitmapsTestFrame", winlite::DefWindowProc});
  const winlite::HWND frame =
      winlite::CreateWindow("ProgramBitmapsTestFrame", "Frame", winlite::WS_CAPTION, {0, 0, 600, 400}, nullptr, 0);
  ASSERT_TRUE(manager.CreateToolBars(frame));
  std::size_t bar = 0;
  for (otlite::SECCustomToolBar* toolbar : manager.GetToolBars()) {
    int pictures = 0;
    for (winlite::UINT button : toolbar->GetButtons()) pictures += button != 0 ? 1 : 0;
    EXPECT_EQ(pictures, buttons[bar++]) << toolbar->GetTitle();
  }
  EXPECT_EQ(bar, 3u);
}

TEST_F(ProgramBitmapsTest, TheTreeHasFiveImagesTheBarAndTheSystemPaneTheirIconsAndTheSplashItsPalettePicture) {
  EXPECT_EQ(ProgramBitmapCount(), 13);
  EXPECT_EQ(SizeOf(130), std::make_pair(80, 16));
  EXPECT_EQ(SizeOf(133), std::make_pair(16, 16));
  EXPECT_EQ(SizeOf(162), std::make_pair(16, 16));
  EXPECT_EQ(SizeOf(163), std::make_pair(16, 16));
  EXPECT_EQ(SizeOf(135), std::make_pair(500, 400));
  winlite::HBITMAP picture = nullptr;
  winlite::HPALETTE palette = nullptr;
  ASSERT_TRUE(LoadBitmapWithPalette(ProgramModule(), 135, picture, palette));
  ASSERT_NE(palette, nullptr);
  winlite::PALETTEENTRY entries[256];
  EXPECT_EQ(winlite::GetPaletteEntries(palette, 0, 256, entries), 13u);
  winlite::DeleteObject(palette);
  winlite::DeleteObject(picture);
  CSplashWnd splash;
  EXPECT_TRUE(splash.Create(ProgramModule(), 135, nullptr));
}

}  // namespace
