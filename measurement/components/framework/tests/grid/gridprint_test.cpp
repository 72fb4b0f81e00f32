// gridprint_test.cpp - print colours on devices with few colours and the mapping of client
// rectangles onto printed bounds
#include <gtest/gtest.h>

#include "qzframework/grid/qzGridPrint.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace {

using winlite::RGB;

TEST(GridPrint, FewColourDevicesPrintGreys) {
  winlite::HDC dc = winlite::CreateCompatibleDC(nullptr);
  const struct {
    int numColours;
    winlite::COLORREF in, out;
  } cases[] = {
      {2, RGB(0, 255, 0), RGB(150, 150, 150)},
      {8, RGB(255, 0, 0), RGB(77, 77, 77)},
      {0, RGB(0, 0, 255), RGB(28, 28, 28)},
      {-1, RGB(0, 255, 0), RGB(0, 255, 0)},
      {9, RGB(0, 255, 0), RGB(0, 255, 0)},
      {-1, 0x8000000Fu, RGB(212, 208, 200)},  // the button face
      {-1, 0x80000010u, RGB(128, 128, 128)},
      {2, 0x80000005u, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) {
    winlite::SetDeviceColors(dc, c.numColours);
    const CqzPrintColorMap map(dc);
    EXPECT_EQ(map.FewColours(), c.numColours >= 0 && c.numColours <= 8);
    EXPECT_EQ(map.Map(c.in), c.out) << c.numColours << " " << c.in;
  }
  winlite::DeleteDC(dc);
}

TEST(GridPrint, RectanglesMapLinearlyOntoTheBounds) {
  const winlite::RECT client{0, 0, 400, 200}, bounds{100, 50, 3100, 1300};
  winlite::RECT cell{200, 100, 400, 200};
  NqzGridPrint::MapRect(client, bounds, cell);
  EXPECT_EQ(cell.left, 1600);
  EXPECT_EQ(cell.top, 675);
  EXPECT_EQ(cell.right, 3100);
  EXPECT_EQ(cell.bottom, 1300);
  winlite::RECT third{133, 0, 0, 0};  // 133 * 7.5 + 100 = 1097.5: truncated
  NqzGridPrint::MapRect(client, bounds, third);
  EXPECT_EQ(third.left, 1097);
}

}  // namespace
