// gridmarks_test.cpp - the grids' checked box: its frame and the tick that check boxes and menus
// draw, two strokes meeting low on the left
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "display/geometry.h"
#include "qzframework/grid/qzGridMarks.h"
#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace {

constexpr int kSide = 14;

// Which pixels of a 14 x 14 mark are black, rows from the top.
std::vector<bool> BlackPixels(winlite::HBITMAP bitmap) {
  winlite::DIBSECTION section{};
  std::vector<bool> black(kSide * kSide, false);
  if (winlite::GetObject(bitmap, sizeof section, &section) != int(sizeof section)) return black;
  const auto* bits = static_cast<const std::uint8_t*>(section.dsBm.bmBits);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const std::uint8_t* p = bits + (kSide - 1 - y) * section.dsBm.bmWidthBytes + x * 3;
      black[y * kSide + x] = p[0] == 0 && p[1] == 0 && p[2] == 0;
    }
  return black;
}

TEST(GridMarks, TheCheckedBoxHoldsTheCheckMarkOfCheckBoxesInsideTheEmptyBoxsFrame) {
  CqzGridMarkSet marks;
  marks.Create();
  const std::vector<bool> checked = BlackPixels(marks.Checked()), empty = BlackPixels(marks.Empty());

  // The same frame; inside it the display layer's check mark, drawn on a white square.
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, kSide, kSide, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  const winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  const winlite::HBITMAP plain = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(plain, nullptr);
  const winlite::HGDIOBJ before = winlite::SelectObject(dc, plain);
  winlite::FillRect(dc, {0, 0, kSide, kSide}, display::Color::Rgb(255, 255, 255));
  winlite::DrawCheckMark(dc, {3, 3}, display::Color::Rgb(0, 0, 0));
  winlite::SelectObject(dc, before);
  const std::vector<bool> tick = BlackPixels(plain);

  int tickPixels = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int k = y * kSide + x;
      const bool frame = x == 1 || x == 12 || y == 1 || y == 12;
      if (frame) {
        EXPECT_EQ(checked[k], empty[k]) << x << "," << y;
      } else {
        EXPECT_EQ(checked[k], tick[k]) << x << "," << y;
        tickPixels += checked[k];
      }
    }
  // Two strokes of three pixels' width: more than one thin diagonal holds.
  EXPECT_GT(tickPixels, 20);
  // The short stroke ends low at the left of the middle, the long one rises to the top right.
  EXPECT_TRUE(checked[9 * kSide + 5]);
  EXPECT_TRUE(checked[3 * kSide + 9]);
  EXPECT_FALSE(checked[9 * kSide + 9]);
  winlite::DeleteObject(plain);
  winlite::DeleteDC(dc);
}

}  // namespace
