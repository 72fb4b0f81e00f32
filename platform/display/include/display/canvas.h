// canvas.h - the drawing surface through which the GUI kit draws every window
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace display {

class Font;
struct Image;

enum class PenKind { Solid, Dashed, Invisible };

struct Pen {
  PenKind kind = PenKind::Solid;
  int width = 1;
  Color color;
  friend bool operator==(const Pen&, const Pen&) = default;
};

// A fill: a solid colour, an 8x8 pattern (set bits in the foreground, clear bits in the
// background colour, bit 7 of row 0 at the top left), or an inverting fill that flips every
// colour bit of the area, so that doing it twice restores the area.
struct Fill {
  enum class Kind { Solid, Pattern, Invert };
  Kind kind = Kind::Solid;
  Color fg;
  Color bg = Color::Rgb(255, 255, 255);
  std::uint8_t rows[8] = {};
  friend bool operator==(const Fill&, const Fill&) = default;
};

// Text placement flags of the kit's string drawing: 1 the label line, 0x41 a button label,
// 0x211 a multi-line area, 324 a centred caption.
namespace text_flag {
constexpr int kLeft = 0x001;
constexpr int kRight = 0x002;
constexpr int kHCenter = 0x004;
constexpr int kTop = 0x010;
constexpr int kBottom = 0x020;
constexpr int kVCenter = 0x040;
constexpr int kClip = 0x100;
constexpr int kWrap = 0x200;
}  // namespace text_flag

// One laid-out line of text: its first glyph's pen position on the baseline.
struct TextLine {
  Point baseline;
  std::string text;
};

// Lays text out in a box with the flags: lines broken at '\n' and, with kWrap, between words.
std::vector<TextLine> LayoutText(const Font& font, const Rect& box, std::string_view text, int flags);

// The canvas keeps the drawing state (origin, pen, fill, font, text colour, clip) and hands
// each operation in window coordinates to the backend.
//   canvas.SetOrigin({10, 20});
//   canvas.SetPen({PenKind::Dashed, 1, Color::Rgb(0, 0, 0)});
//   canvas.FrameRect({0, 0, 50, 20});
class Canvas {
public:
  virtual ~Canvas() = default;

  void SetOrigin(Point origin) { origin_ = origin; }
  Point Origin() const { return origin_; }
  void SetPen(const Pen& pen) { pen_ = pen; }
  const Pen& GetPen() const { return pen_; }
  void SetFill(const Fill& fill) { fill_ = fill; }
  const Fill& GetFill() const { return fill_; }
  void SetFont(const Font* font) { font_ = font; }
  const Font* GetFont() const { return font_; }
  void SetTextColor(Color color) { textColor_ = color; }
  Color TextColor() const { return textColor_; }

  void Line(Point from, Point to);
  void FrameRect(const Rect& box);
  void FillRect(const Rect& box);
  void FillPolygon(const std::vector<Point>& points);
  // Draws text with the current font (the engine's default font when none is set).
  void Text(const Rect& box, std::string_view text, int flags);
  void DrawImage(const Rect& box, const Image& image);
  // Limits drawing to box (in origin coordinates) until ClearClip, always inside the bound.
  void SetClip(const Rect& box);
  void ClearClip();
  // Bounds all drawing, clips included, to box (in origin coordinates) inside the bound already
  // in force, until PopBound: a panel bounds each component that it draws, so that nothing
  // of a component falls outside the panels that hold it.
  void PushBound(const Rect& box);
  void PopBound();
  void Invalidate(const Rect& box);
  void Validate(const Rect& box);

protected:
  virtual void DoLine(Point from, Point to) = 0;
  virtual void DoFrameRect(const Rect& box) = 0;
  virtual void DoFillRect(const Rect& box) = 0;
  virtual void DoFillPolygon(const std::vector<Point>& points) = 0;
  virtual void DoText(const Rect& box, std::string_view text, int flags,
                      const std::vector<TextLine>& lines) = 0;
  virtual void DoImage(const Rect& box, const Image& image) = 0;
  virtual void DoClip(const Rect* box) = 0;
  virtual void DoInvalidate(const Rect& box, bool valid) = 0;

private:
  Rect Abs(const Rect& r) const { return r.Moved(origin_.x, origin_.y); }
  Point Abs(Point p) const { return {p.x + origin_.x, p.y + origin_.y}; }

  // Sets the clip in window coordinates inside the bound; null: the bound alone.
  void ClipInBound(const Rect* box);

  Point origin_;
  std::vector<Rect> bounds_;  // window coordinates, innermost last
  Pen pen_;
  Fill fill_;
  const Font* font_ = nullptr;
  Color textColor_;
};

}  // namespace display
