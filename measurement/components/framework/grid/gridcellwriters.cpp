// gridcellwriters.cpp - the marks, fonts, counts and verdict cells the results grids share
#include <cstdint>
#include <cstdio>

#include "qzframework/grid/qzGridCellWriters.h"
#include "qzframework/grid/qzGridRowBase.h"
#include "qzframework/grid/qzGridWndBase.h"
#include "winlite/memdc.h"

namespace NqzGridCells {

namespace {

constexpr int kSize = 14;
constexpr int kStride = 44;  // 14 * 3 bytes padded to 4
constexpr int kBold = 700;

struct Rgb {
  std::uint8_t r, g, b;
};

Rgb MarkPixel(Mark mark, int x, int y) {
  const Rgb white{255, 255, 255}, black{0, 0, 0};
  const bool frame = (x == 1 || x == 12 || y == 1 || y == 12) && x >= 1 && x <= 12 && y >= 1 && y <= 12;
  const bool inside = x > 1 && x < 12 && y > 1 && y < 12;
  const int dx = 2 * x - 13, dy = 2 * y - 13;
  const int radius2 = dx * dx + dy * dy;
  switch (mark) {
    case Mark::kFail: {
      const bool cross = (x == y || x == 13 - y) && x > 3 && x < 10;
      return radius2 <= 144 && !cross ? Rgb{255, 0, 0} : white;
    }
    case Mark::kChecked: {
      const bool tick = inside && ((y == x - 1 && x < 6) || (y == 14 - x && x >= 5 && x < 11));
      return frame || tick ? black : white;
    }
    case Mark::kUnchecked:
      return frame ? black : white;
    case Mark::kGrey:
      return frame ? Rgb{128, 128, 128} : inside ? Rgb{192, 192, 192} : white;
    case Mark::kClock: {
      // Rows count from the bottom: the hands point up (12 o'clock) and right (3 o'clock).
      const bool ring = radius2 >= 100 && radius2 <= 156;
      const bool hands = (x == 6 && y >= 6 && y <= 10) || (y == 6 && x >= 6 && x <= 9);
      return ring || hands ? black : white;
    }
  }
  return white;
}

}  // namespace

winlite::HBITMAP MakeMark(winlite::HDC dc, Mark mark) {
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, kSize, kSize, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  winlite::HBITMAP bitmap = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  auto* pixels = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t* p = pixels + y * kStride + x * 3;  // blue, green, red
      const Rgb colour = MarkPixel(mark, x, y);
      p[0] = colour.b, p[1] = colour.g, p[2] = colour.r;
    }
  return bitmap;
}

void UseTimesCellFonts(CqzGridWndBase& grid) {
  const winlite::HDC screen = winlite::GetDC(nullptr);
  const int height = -winlite::MulDiv(grid.PrintFontSize(), winlite::GetDeviceCaps(screen, winlite::LOGPIXELSY), 72);
  winlite::ReleaseDC(nullptr, screen);
  const auto font = [height](int weight) {
    return winlite::CreateFontA(height, 0, 0, 0, weight, 0, 0, 0, winlite::ANSI_CHARSET, 0, 0, 0, 0, "MS TImes New Roman");
  };
  grid.SetCellFonts(font(winlite::FW_NORMAL), font(kBold));
}

std::string FormatCount(double value) {
  char text[64];
  if (value > 1e9) std::snprintf(text, sizeof text, "%.0G", value);
  else std::snprintf(text, sizeof text, "%ld", long(value));
  return text;
}

}  // namespace NqzGridCells

void CqzGridRowBase::SetCellVerdict(int column, const std::string& text, bool passed, winlite::HBITMAP failMark) {
  SetCellText(column, text);
  SetCellTextColor(column, passed ? 0u : kFailTextColor);
  SetCellBitmap(column, passed ? nullptr : failMark, 0);
}
