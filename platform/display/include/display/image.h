// image.h - an RGBA picture and the XPM reader that the kit's icons come from
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace display {

// Pixels as 0xAARRGGBB, row by row from the top; alpha 0 is transparent.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  std::uint32_t At(int x, int y) const { return argb[size_t(y) * size_t(width) + size_t(x)]; }
};

// Reads an XPM picture given as its quoted rows (header, colours, pixels). Colours are
// "#RGB", "#RRGGBB", "None" or a basic colour name. On failure returns false with the row
// number (from 1) and the reason in error, and leaves image unchanged.
bool ReadXpm(const std::vector<std::string>& rows, Image& image, std::string& error, int& errorRow);

}  // namespace display
