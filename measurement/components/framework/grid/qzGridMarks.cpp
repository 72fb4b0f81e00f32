// qzGridMarks.cpp - the results grids' cell marks painted into DIB sections
#include "qzframework/grid/qzGridMarks.h"

#include <cstdint>

#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace {

enum Kind { kFail, kChecked, kEmpty, kGrey, kClock, kResetReleased, kResetPressed };

winlite::HBITMAP Paint(winlite::HDC dc, Kind kind) {
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, 14, 14, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  winlite::HBITMAP bitmap = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  auto* pixel = static_cast<std::uint8_t*>(bits);
  constexpr int kStride = 44;  // 14 * 3 padded to 4 bytes
  for (int y = 0; y < 14; ++y)
    for (int x = 0; x < 14; ++x) {
      std::uint8_t* p = pixel + y * kStride + x * 3;  // blue, green, red
      const bool edge = x == 1 || x == 12 || y == 1 || y == 12;
      const bool inside = x > 1 && x < 12 && y > 1 && y < 12;
      const int dx = 2 * x - 13, dy = 2 * y - 13;
      const bool disc = dx * dx + dy * dy <= 144;
      const bool cross = (x == y || x == 13 - y) && x > 3 && x < 10;
      const bool tick = inside && ((y == x - 1 && x < 6) || (y == 14 - x && x >= 5 && x < 11));
      const int radius2 = dx * dx + dy * dy;
      // Rows count from the bottom: the clock's hands point up and right.
      const bool ring = radius2 >= 100 && radius2 <= 156;
      const bool hands = (x == 6 && y >= 6 && y <= 10) || (y == 6 && x >= 6 && x <= 9);
      std::uint8_t r = 255, g = 255, b = 255;
      if (kind == kFail && disc && !cross) r = 255, g = 0, b = 0;
      if ((kind == kChecked || kind == kEmpty) && edge && x >= 1 && x <= 12 && y >= 1 && y <= 12) r = g = b = 0;
      if (kind == kChecked && tick) r = g = b = 0;
      if (kind == kGrey && inside) r = g = b = 192;
      if (kind == kGrey && edge && x >= 1 && x <= 12 && y >= 1 && y <= 12) r = g = b = 128;
      if (kind == kClock && (ring || hands)) r = g = b = 0;
      // A grey button face, lit from the top left when released and from the bottom right when
      // pressed (rows count from the bottom), with a round mark in its middle.
      if (kind == kResetReleased || kind == kResetPressed) {
        const bool lit = x == 0 || y == 13, shaded = x == 13 || y == 0;
        const bool pressed = kind == kResetPressed;
        r = g = b = 192;
        if (lit) r = g = b = pressed ? 64 : 255;
        if (shaded) r = g = b = pressed ? 255 : 64;
        if (radius2 <= 20) r = g = b = 0;
      }
      p[0] = b, p[1] = g, p[2] = r;
    }
  return bitmap;
}

}  // namespace

void CqzGridMarkSet::Create() {
  Delete();
  const winlite::HDC screen = winlite::GetDC(nullptr);
  const winlite::HDC memory = winlite::CreateCompatibleDC(screen);
  fail_ = Paint(memory, kFail);
  checked_ = Paint(memory, kChecked);
  empty_ = Paint(memory, kEmpty);
  grey_ = Paint(memory, kGrey);
  clock_ = Paint(memory, kClock);
  resetReleased_ = Paint(memory, kResetReleased);
  resetPressed_ = Paint(memory, kResetPressed);
  winlite::DeleteDC(memory);
  winlite::ReleaseDC(nullptr, screen);
}

void CqzGridMarkSet::Delete() {
  for (winlite::HBITMAP* bitmap : {&fail_, &checked_, &empty_, &grey_, &clock_, &resetReleased_, &resetPressed_})
    if (*bitmap) winlite::DeleteObject(*bitmap), *bitmap = nullptr;
}
