// programbitmaps.cpp - the program's bitmap resources from their generated table of pixel rows
#include "framework/qzProgramBitmaps.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "winlite/dib.h"

namespace {

struct TableBitmap {
  int id;
  int bits;
  int scale;
  int width;
  int height;
  const char* const* rows;
};

#include "programbitmaps.inc"

// The index of the pixel key among the colours; the table's generator admits no other keys.
std::uint32_t KeyIndex(char key) {
  return static_cast<std::uint32_t>(std::strchr(kTableKeys, key) - kTableKeys);
}

}  // namespace

void InstallProgramBitmaps(HINSTANCE module) {
  std::vector<winlite::RGBQUAD> palette;
  for (std::uint32_t colour : kTableColours)
    palette.push_back({static_cast<BYTE>(colour & 0xFF), static_cast<BYTE>(colour >> 8 & 0xFF),
                       static_cast<BYTE>(colour >> 16 & 0xFF), 0});
  for (const TableBitmap& bitmap : kTableBitmaps) {
    const bool indexed = bitmap.bits == 8;
    const auto pixel = [&bitmap, indexed](int x, int y) {
      const std::uint32_t index = KeyIndex(bitmap.rows[y / bitmap.scale][x / bitmap.scale]);
      return indexed ? index : kTableColours[index];
    };
    winlite::AddBitmapResource(module, bitmap.id,
                               winlite::BitmapFileBytes(bitmap.width * bitmap.scale, bitmap.height * bitmap.scale,
                                                        static_cast<WORD>(bitmap.bits),
                                                        indexed ? palette : std::vector<winlite::RGBQUAD>{}, pixel));
  }
}

int ProgramBitmapCount() { return static_cast<int>(std::size(kTableBitmaps)); }
