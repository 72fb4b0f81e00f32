// gdi.cpp - drawing contexts over the canvas, fonts through the font engine, system colours
#include <map>

#include "display/canvas.h"
#include "display/font.h"
#include "winlite/gdi.h"

namespace winlite {

namespace {

// The paint contexts of the windows being painted, innermost last.
thread_local std::map<HWND, HDC> painting;

display::Rect Box(const RECT& r) { return r.Box(); }

}  // namespace

// Registers the context BeginPaint will hand out for this window on this thread; a null dc removes
// the entry. The map keeps only the handle, so the entry must be cleared before the context goes
// away.
void SetPaintContext(HWND hwnd, HDC dc) {
  if (dc)
    painting[hwnd] = dc;
  else
    painting.erase(hwnd);
}

display::Color GetSysColor(SysColor index) {
  switch (index) {
    case COLOR_BTNFACE: return display::Color::Rgb(212, 208, 200);
    case COLOR_WINDOW: return display::Color::Rgb(255, 255, 255);
    case COLOR_WINDOWTEXT: return display::Color::Rgb(0, 0, 0);
    case COLOR_GRAYTEXT: return display::Color::Rgb(128, 128, 128);
    case COLOR_HIGHLIGHT: return display::Color::Rgb(10, 36, 106);
    case COLOR_HIGHLIGHTTEXT: return display::Color::Rgb(255, 255, 255);
    case COLOR_BTNSHADOW: return display::Color::Rgb(128, 128, 128);
    case COLOR_BTNHIGHLIGHT: return display::Color::Rgb(255, 255, 255);
    case COLOR_3DDKSHADOW: return display::Color::Rgb(64, 64, 64);
    case COLOR_WINDOWFRAME: return display::Color::Rgb(0, 0, 0);
    case COLOR_SCROLLBAR: return display::Color::Rgb(212, 208, 200);
    case COLOR_INFOBK: return display::Color::Rgb(255, 255, 225);
    case COLOR_ACTIVECAPTION: return display::Color::Rgb(10, 36, 106);
  }
  return {};
}

const display::Font* CreateFont(const std::string& family, int points, bool bold) {
  const std::string engineFamily = family == "MS Sans Serif" || family == "MS Shell Dlg" ? "Arial" : family;
  // Points become pixels at 96 per inch, with 36, half the divisor, added to round to nearest: 8
  // points give 804 / 72 = 11.
  return display::FontEngine::Instance().Get(engineFamily, (points * 96 + 36) / 72, bold);
}

const display::Font* DialogFont() { return CreateFont("MS Sans Serif", 8); }

// Setting the origin changes the canvas itself, which the context only refers to, so the canvas
// must outlive it.
DC::DC(display::Canvas& canvas, POINT origin, const display::Font* font)
    : canvas_(canvas), font_(font), text_(GetSysColor(COLOR_WINDOWTEXT)) {
  canvas_.SetOrigin({origin.x, origin.y});
}

// Looks up what SetPaintContext stored; null means the window is not being painted on this thread,
// and the drawing functions below do not accept a null context.
HDC BeginPaint(HWND hwnd) {
  const auto found = painting.find(hwnd);
  return found == painting.end() ? nullptr : found->second;
}

void EndPaint(HWND) {}

void FillRect(HDC dc, const RECT& box, display::Color color) {
  display::Fill fill;
  fill.fg = color;
  dc->Canvas().SetFill(fill);
  dc->Canvas().FillRect(Box(box));
}

void FrameRect(HDC dc, const RECT& box, display::Color color) {
  dc->Canvas().SetPen({display::PenKind::Solid, 1, color});
  dc->Canvas().FrameRect(Box(box));
}

void DrawLine(HDC dc, POINT from, POINT to, display::Color color) {
  dc->Canvas().SetPen({display::PenKind::Solid, 1, color});
  dc->Canvas().Line({from.x, from.y}, {to.x, to.y});
}

void DrawCheckMark(HDC dc, POINT at, display::Color color) {
  // Three copies of the same tick, each one pixel lower, give it its thickness: the mark covers 7
  // by 7 pixels, from at to at + 6.
  for (int dy = 0; dy < 3; ++dy) {
    DrawLine(dc, {at.x, at.y + 2 + dy}, {at.x + 2, at.y + 4 + dy}, color);
    DrawLine(dc, {at.x + 2, at.y + 4 + dy}, {at.x + 6, at.y + dy}, color);
  }
}

void DrawFocusRect(HDC dc, const RECT& box) {
  dc->Canvas().SetPen({display::PenKind::Dashed, 1, GetSysColor(COLOR_WINDOWTEXT)});
  dc->Canvas().FrameRect(Box(box));
}

void DrawEdge(HDC dc, const RECT& r, UINT edge) {
  // Outer and inner lines: top-left colour, bottom-right colour.
  display::Color outerTl, outerBr, innerTl, innerBr;
  if (edge == EDGE_SUNKEN) {
    outerTl = GetSysColor(COLOR_BTNSHADOW), outerBr = GetSysColor(COLOR_BTNHIGHLIGHT);
    innerTl = GetSysColor(COLOR_3DDKSHADOW), innerBr = GetSysColor(COLOR_BTNFACE);
  } else if (edge == EDGE_ETCHED) {
    outerTl = GetSysColor(COLOR_BTNSHADOW), outerBr = GetSysColor(COLOR_BTNHIGHLIGHT);
    innerTl = GetSysColor(COLOR_BTNHIGHLIGHT), innerBr = GetSysColor(COLOR_BTNSHADOW);
  } else {
    outerTl = GetSysColor(COLOR_BTNHIGHLIGHT), outerBr = GetSysColor(COLOR_3DDKSHADOW);
    innerTl = GetSysColor(COLOR_BTNFACE), innerBr = GetSysColor(COLOR_BTNSHADOW);
  }
  const auto frame = [dc](RECT b, display::Color tl, display::Color br) {
    DrawLine(dc, {b.left, b.bottom - 1}, {b.left, b.top}, tl);
    DrawLine(dc, {b.left, b.top}, {b.right - 1, b.top}, tl);
    // The right and bottom lines come last, so the shared top-right and bottom-left corner pixels
    // take the bottom-right colour; right and bottom are exclusive, hence the - 1.
    DrawLine(dc, {b.right - 1, b.top}, {b.right - 1, b.bottom - 1}, br);
    DrawLine(dc, {b.right - 1, b.bottom - 1}, {b.left, b.bottom - 1}, br);
  };
  frame(r, outerTl, outerBr);
  // One pixel in on each side, so the two frames touch: a box from 0 to 10 gets its outer frame on
  // 0 and 9 and its inner one on 1 and 8.
  frame({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, innerTl, innerBr);
}

std::string StripMnemonic(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the marker and copies the character after it unexamined, so "&File" gives "File" and
    // "&&" gives one "&"; an ampersand at the very end is kept.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

namespace {

// The text with each line ending as one line feed: CR LF is one line break, and so is CR CR LF,
// the soft break a wrapped edit text carries.
std::string JoinLineBreaks(std::string_view text) {
  std::string joined;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::size_t afterReturns = text.find_first_not_of('\r', at);
    // Jumps over a run of returns only when a line feed follows it: in "a\r\r\nb" the index goes
    // from 1 to 3 and just the line feed is copied. Any other return stays in the text.
    if (text[at] == '\r' && afterReturns != std::string_view::npos && text[afterReturns] == '\n') at = afterReturns;
    joined += text[at];
  }
  return joined;
}

}  // namespace

void DrawText(HDC dc, std::string_view text, const RECT& box, UINT format) {
  int flags = format & DT_CENTER ? display::text_flag::kHCenter
            : format & DT_RIGHT  ? display::text_flag::kRight
                                 : display::text_flag::kLeft;
  flags |= format & DT_VCENTER ? display::text_flag::kVCenter : display::text_flag::kTop;
  if (format & DT_WORDBREAK) flags |= display::text_flag::kWrap;
  flags |= display::text_flag::kClip;
  display::Canvas& canvas = dc->Canvas();
  canvas.SetFont(dc->Font());
  canvas.SetTextColor(dc->TextColor());
  // Ampersand markers are removed unless DT_NOPREFIX is set, so a caller showing raw text that may
  // hold ampersands has to pass that flag.
  canvas.Text(Box(box), JoinLineBreaks(format & DT_NOPREFIX ? std::string(text) : StripMnemonic(text)), flags);
}

POINT GetTextExtent(const display::Font* font, std::string_view text) {
  // A null font measures with the engine's default font. Markers are taken out before measuring,
  // so the size matches what DrawText shows without DT_NOPREFIX.
  const display::Font& f = font ? *font : display::FontEngine::Instance().Default();
  const display::Size size = display::FontEngine::Instance().TextExtent(f, StripMnemonic(text), 0);
  return {size.w, size.h};
}

}  // namespace winlite
