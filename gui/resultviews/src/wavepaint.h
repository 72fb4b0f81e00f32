// wavepaint.h - the waveform display's drawing state over a canvas, in document pixels
#pragma once
#include <string_view>
#include <vector>

#include "display/canvas.h"

// The pens, fill patterns and colours the waveform display draws with.
enum class WavePen { Solid, Invisible, Dash1x3, Dash2x2, Dash2x2Wide, Heavy };
enum class WavePattern { Empty, Error, DontCare };

namespace wavecolor {
display::Color Foreground();
display::Color Background();
display::Color Red();
display::Color Blue();
display::Color LightRed();
display::Color LightGray();
}  // namespace wavecolor

// Converts document pixels to the widget by an offset and draws with the present pen,
// pattern and colours. A clip brackets a change of pen, pattern and colours: ClipEnd
// restores what was in force at ClipBegin.
//   WavePainter p(canvas, dx, dy);
//   p.ClipBegin(); p.SetPen(WavePen::Invisible); p.Box(0, 0, 10, 10); p.ClipEnd();
class WavePainter {
public:
  // dx, dy: widget minus document pixels; partClip: the clip of the part being drawn.
  WavePainter(display::Canvas& canvas, long dx, long dy, const display::Rect& partClip)
      : mCanvas(canvas), mDx(dx), mDy(dy), mPartClip(partClip) {}

  void SetPen(WavePen pen) { mState.pen = pen; }
  WavePen GetPen() const { return mState.pen; }
  void SetPattern(WavePattern pattern) { mState.pattern = pattern; }
  display::Color GetColor() const { return mState.fg; }
  void SetColor(display::Color fg) { mState.fg = fg; }

  void ClipBegin();
  // Clips also to a widget rectangle; false (and no clip) when it is empty.
  bool ClipBegin(const display::Rect& widgetBox);
  void ClipEnd();

  void Line(long x1, long y1, long x2, long y2);
  // A line in widget pixels.
  void WidgetLine(display::Point from, display::Point to);
  void Box(long x1, long y1, long x2, long y2);
  void Polygon(const std::vector<display::Point>& docPoints);
  // Text in a widget rectangle.
  void Text(const display::Rect& widgetBox, std::string_view text, int flags);
  static int TextWidth(std::string_view text);

private:
  struct State {
    WavePen pen = WavePen::Solid;
    WavePattern pattern = WavePattern::Empty;
    display::Color fg = wavecolor::Foreground();
  };
  display::Pen CanvasPen() const;
  display::Fill CanvasFill() const;
  display::Point At(long x, long y) const;

  // The last line handed to the canvas: a line over the same pixels with the same pen is
  // left out, so samples narrower than a pixel cost no more than the pixels they cover.
  struct LastLine {
    display::Point a, b;
    display::Pen pen;
    bool valid = false;
  };

  display::Canvas& mCanvas;
  LastLine mLast;
  long mDx;
  long mDy;
  display::Rect mPartClip;
  State mState;
  std::vector<State> mSaved;
  std::vector<bool> mClipped;
};
