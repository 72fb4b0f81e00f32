// previewdc.cpp - preview contexts: every operation mapped from printer to screen pixels and
// handed to the output's canvas
#include "winlite/previewdc.h"

#include <algorithm>
#include <memory>
#include <string>

#include "display/canvas.h"
#include "display/font.h"
#include "display/image.h"
#include "memdcregistry.h"
#include "winlite/gdi.h"
#include "winlite/memdc.h"

namespace winlite {

namespace {

// Shows printer drawing on another context by scaling and shifting its coordinates. Drawing calls
// go through Output, which copies pen, fill, font and text colour to the output's canvas, and
// through Map for their positions. Bind chooses the output and the clip, in output coordinates,
// that drawing must stay inside; without an output, drawing is dropped. The setters at the end
// find this canvas from the context and do nothing for other kinds of context.
class PreviewCanvas : public display::Canvas {
 public:
  void Bind(HDC output, const RECT& clip) {
    // Unbinding removes the clip from the old output's canvas, so that output must still exist at
    // this point.
    if (output_ && !output) output_->Canvas().ClearClip();
    output_ = output;
    clip_ = clip.Box();
    if (output_) output_->Canvas().SetClip(clip_);
  }
  void SetScale(int numerator, int denominator) {
    numerator_ = numerator;
    // A divisor of 0 would make MulDiv return -1 for every coordinate.
    denominator_ = denominator > 0 ? denominator : 1;
  }
  void SetOffset(POINT topLeft) { offset_ = topLeft; }

 protected:
  void DoLine(display::Point from, display::Point to) override {
    if (display::Canvas* out = Output()) out->Line(Map(from), Map(to));
  }
  void DoFrameRect(const display::Rect& box) override {
    if (display::Canvas* out = Output()) out->FrameRect(Map(box));
  }
  void DoFillRect(const display::Rect& box) override {
    if (display::Canvas* out = Output()) out->FillRect(Map(box));
  }
  void DoFillPolygon(const std::vector<display::Point>& points) override {
    display::Canvas* out = Output();
    if (!out) return;
    std::vector<display::Point> mapped;
    mapped.reserve(points.size());
    for (display::Point p : points) mapped.push_back(Map(p));
    out->FillPolygon(mapped);
  }
  void DoText(const display::Rect& box, std::string_view text, int flags,
              const std::vector<display::TextLine>&) override {
    display::Canvas* out = Output();
    if (!out) return;
    // The text keeps its size on the page: its font is scaled as the page is.
    display::FontEngine& fonts = display::FontEngine::Instance();
    const display::Font& font = GetFont() ? *GetFont() : fonts.Default();
    const bool bold = font.File().find("Bold") != std::string::npos;
    // Replaces the unscaled font Output has just set. At scale 1/4 a 33-pixel font becomes (33 +
    // 2) / 4 = 8, and the size never drops below 1. The line layout passed in goes unused.
    out->SetFont(fonts.Get(font.Family(), std::max(1, Scaled(font.PixelSize())), bold));
    out->Text(Map(box), text, flags);
  }
  void DoImage(const display::Rect& box, const display::Image& image) override {
    if (display::Canvas* out = Output()) out->DrawImage(Map(box), image);
  }
  void DoClip(const display::Rect* box) override {
    if (!output_) return;
    // A null box lifts only the caller's clip; the one given to Bind stays in force.
    output_->Canvas().SetClip(box ? Map(*box).Intersected(clip_) : clip_);
  }
  void DoInvalidate(const display::Rect&, bool) override {}

 private:
  int Scaled(int value) const { return MulDiv(value, numerator_, denominator_); }
  display::Point Map(display::Point p) const { return {offset_.x + Scaled(p.x), offset_.y + Scaled(p.y)}; }
  display::Rect Map(const display::Rect& box) const {
    const display::Point from = Map(display::Point{box.x, box.y});
    const display::Point to = Map(display::Point{box.x + box.w, box.y + box.h});
    // The size comes from the mapped corners, so neighbours stay joined: at 1/4, boxes 0 to 6 and
    // 6 to 12 map to 0 to 2 and 2 to 3, while scaling each width alone would make the second one
    // end at 4.
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }
  // The output's canvas with this canvas's drawing state, the pen scaled; null without one.
  display::Canvas* Output() {
    if (!output_) return nullptr;
    display::Canvas& out = output_->Canvas();
    display::Pen pen = GetPen();
    // A thin pen scaled down would otherwise reach width 0.
    pen.width = std::max(1, Scaled(pen.width));
    out.SetPen(pen);
    out.SetFill(GetFill());
    out.SetFont(GetFont());
    out.SetTextColor(TextColor());
    return &out;
  }

  HDC output_ = nullptr;
  display::Rect clip_;
  int numerator_ = 1;
  int denominator_ = 1;
  POINT offset_{};
};

PreviewCanvas* PreviewOf(HDC dc) {
  // The registry check comes first, because the cast has to dereference the handle.
  return IsMemoryDC(dc) ? dynamic_cast<PreviewCanvas*>(&dc->Canvas()) : nullptr;
}

}  // namespace

HDC CreatePreviewDC(HDC printer) {
  if (!IsMemoryDC(printer)) return nullptr;
  const POINT page = {GetDeviceCaps(printer, HORZRES), GetDeviceCaps(printer, VERTRES)};
  // While no bitmap is selected, HORZRES and VERTRES answer with this page. The printer's figures
  // are copied once, so later changes to the printer context do not reach the preview.
  const HDC dc = AddContext(std::make_unique<PreviewCanvas>(), DT_RASPRINTER, page);
  SetDeviceResolution(dc, GetDeviceCaps(printer, LOGPIXELSX), GetDeviceCaps(printer, LOGPIXELSY));
  SetDeviceColors(dc, GetDeviceCaps(printer, NUMCOLORS));
  return dc;
}

void SetPreviewOutput(HDC preview, HDC output, const RECT& clip) {
  if (PreviewCanvas* canvas = PreviewOf(preview)) canvas->Bind(output, clip);
}

void SetPreviewScale(HDC preview, int numerator, int denominator) {
  if (PreviewCanvas* canvas = PreviewOf(preview)) canvas->SetScale(numerator, denominator);
}

void SetPreviewOffset(HDC preview, POINT topLeft) {
  if (PreviewCanvas* canvas = PreviewOf(preview)) canvas->SetOffset(topLeft);
}

}  // namespace winlite
