// qzGridMarks.cpp - the results grids' cell marks painted into DIB sections
#include "qzframework/grid/qzGridMarks.h"

#include <cstdint>

#include "winlite/dib.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace {

enum Kind { kFail, kChecked, kEmpty, kGrey, kClock, kResetReleased, kResetPressed };

constexpr int kMarkSide = 14;
constexpr int kStride = 44;  // 14 * 3 bytes padded to 4

// The mark's colour at (x, y), rows counted from the bottom as in the DIB: 0x00RRGGBB.
std::uint32_t MarkColour(Kind kind, int x, int y) {
  const bool edge = x == 1 || x == 12 || y == 1 || y == 12;
  const bool inside = x > 1 && x < 12 && y > 1 && y < 12;
  const int dx = 2 * x - 13, dy = 2 * y - 13;
  const bool disc = dx * dx + dy * dy <= 144;
  const bool cross = (x == y || x == 13 - y) && x > 3 && x < 10;
  const int radius2 = dx * dx + dy * dy;
  // Rows count from the bottom: the clock's hands point up and right.
  const bool ring = radius2 >= 100 && radius2 <= 156;
  const bool hands = (x == 6 && y >= 6 && y <= 10) || (y == 6 && x >= 6 && x <= 9);
  std::uint8_t r = 255, g = 255, b = 255;
  if (kind == kFail && disc && !cross) r = 255, g = 0, b = 0;
  if ((kind == kChecked || kind == kEmpty) && edge && x >= 1 && x <= 12 && y >= 1 && y <= 12) r = g = b = 0;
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
  return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
}

winlite::HBITMAP Paint(winlite::HDC dc, Kind kind) {
  winlite::BITMAPINFO info{};
  info.bmiHeader = {40, kMarkSide, kMarkSide, 1, 24, winlite::BI_RGB};
  void* bits = nullptr;
  winlite::HBITMAP bitmap = winlite::CreateDIBSection(dc, &info, winlite::DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!bitmap || !bits) return bitmap;
  auto* pixel = static_cast<std::uint8_t*>(bits);
  for (int y = 0; y < kMarkSide; ++y)
    for (int x = 0; x < kMarkSide; ++x) {
      std::uint8_t* p = pixel + y * kStride + x * 3;  // blue, green, red
      const std::uint32_t colour = MarkColour(kind, x, y);
      p[0] = std::uint8_t(colour), p[1] = std::uint8_t(colour >> 8), p[2] = std::uint8_t(colour >> 16);
    }
  // The checked box's tick is the display layer's check mark, as check boxes and menus draw it.
  if (kind == kChecked) {
    const winlite::HGDIOBJ before = winlite::SelectObject(dc, bitmap);
    winlite::DrawCheckMark(dc, {3, 3}, display::Color::Rgb(0, 0, 0));
    winlite::SelectObject(dc, before);
  }
  return bitmap;
}

// The colour of a mark's pixel at (x, y), rows counted from the top: 0x00RRGGBB.
std::uint32_t PixelOf(winlite::HBITMAP bitmap, int x, int y) {
  winlite::DIBSECTION section{};
  if (winlite::GetObject(bitmap, sizeof section, &section) != int(sizeof section) || !section.dsBm.bmBits) return 0xFFFFFF;
  const auto* p = static_cast<const std::uint8_t*>(section.dsBm.bmBits) + (kMarkSide - 1 - y) * kStride + x * 3;
  return std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}

// The module that holds the marks as bitmap resources, for printing them.
HINSTANCE MarksModule() {
  static char module;
  return reinterpret_cast<HINSTANCE>(&module);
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

bool CqzGridMarkSet::Resource(winlite::HBITMAP bitmap, int id, HINSTANCE& module) const {
  const winlite::HBITMAP marks[] = {fail_, checked_, empty_, grey_, clock_, resetReleased_, resetPressed_};
  for (int kind = kFail; kind <= kResetPressed; ++kind) {
    if (!bitmap || bitmap != marks[kind] || id == 0) continue;
    module = MarksModule();
    winlite::AddBitmapResource(module, id, winlite::BitmapFileBytes(kMarkSide, kMarkSide, 24, {}, [bitmap](int x, int y) {
                                 return PixelOf(bitmap, x, y);
                               }));
    return true;
  }
  return false;
}
