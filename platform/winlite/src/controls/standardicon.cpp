// standardicon.cpp - the standard icons of message boxes: a red disc with a white cross for an
// error, a blue disc with a white question mark or letter i for a question or an information,
// a yellow triangle with a black exclamation mark for a warning
#include "standardicon.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/canvas.h"

namespace winlite::core {

namespace {

constexpr int kDiscCorners = 32;

struct IconLook {
  std::string_view name;
  bool triangle;
  display::Color ground;
  display::Color ink;
  const char* glyph;  // null: a cross of two strokes
};

const IconLook* LookOf(std::string_view name) {
  static const IconLook looks[] = {
      {"#32513", false, display::Color::Rgb(204, 0, 0), display::Color::Rgb(255, 255, 255), nullptr},
      {"#32514", false, display::Color::Rgb(0, 64, 192), display::Color::Rgb(255, 255, 255), "?"},
      {"#32515", true, display::Color::Rgb(255, 204, 0), display::Color::Rgb(0, 0, 0), "!"},
      {"#32516", false, display::Color::Rgb(0, 64, 192), display::Color::Rgb(255, 255, 255), "i"},
  };
  for (const IconLook& look : looks)
    if (look.name == name) return &look;
  return nullptr;
}

}  // namespace

void PaintStandardIcon(HDC dc, const RECT& box, std::string_view name) {
  const IconLook* look = LookOf(name);
  if (!look) return;
  const int radius = std::min(box.Width(), box.Height()) / 2 - 1;
  const display::Point centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
  std::vector<display::Point> shape;
  if (look->triangle) {
    shape = {{centre.x, centre.y - radius}, {centre.x + radius, centre.y + radius}, {centre.x - radius, centre.y + radius}};
  } else {
    for (int k = 0; k < kDiscCorners; ++k) {
      const double angle = 2 * M_PI * k / kDiscCorners;
      shape.push_back({centre.x + int(std::lround(radius * std::cos(angle))),
                       centre.y + int(std::lround(radius * std::sin(angle)))});
    }
  }
  display::Canvas& canvas = dc->Canvas();
  canvas.SetFill({display::Fill::Kind::Solid, look->ground});
  canvas.FillPolygon(shape);
  if (!look->glyph) {
    const int arm = radius / 2;
    canvas.SetPen({display::PenKind::Solid, 3, look->ink});
    canvas.Line({centre.x - arm, centre.y - arm}, {centre.x + arm, centre.y + arm});
    canvas.Line({centre.x - arm, centre.y + arm}, {centre.x + arm, centre.y - arm});
    return;
  }
  const display::Font* before = dc->Font();
  dc->SelectFont(CreateFont("MS Sans Serif", std::max(radius * 3 / 4, 6), true));
  dc->SetTextColor(look->ink);
  // The triangle's mark sits in its wider lower part.
  const RECT glyph{box.left, box.top + (look->triangle ? radius / 3 : 0), box.right, box.bottom};
  DrawText(dc, look->glyph, glyph, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc->SelectFont(before);
}

}  // namespace winlite::core
