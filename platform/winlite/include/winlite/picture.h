// picture.h - a small drawing that a button or a list row shows: a filled box with a label
#pragma once

#include <string>

#include "display/geometry.h"
#include "winlite/types.h"

namespace winlite {

struct Picture {
  display::Color fill = display::Color::Rgb(192, 192, 192);
  display::Color ink = display::Color::Rgb(0, 0, 0);
  std::string label;  // drawn centred, broken into lines at blanks where it does not fit
};

// Fills the box with the picture's colour, frames it in its ink and draws the label.
void DrawPicture(HDC dc, const RECT& box, const Picture& picture);

}  // namespace winlite
