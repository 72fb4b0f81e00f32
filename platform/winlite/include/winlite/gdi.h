// gdi.h - device contexts on the display layer's canvas: text, rectangles, edges, fonts, colours
#pragma once
#include <string>
#include <string_view>

#include "display/geometry.h"
#include "winlite/types.h"

namespace display {
class Canvas;
class Font;
}  // namespace display

namespace winlite {

// System colours of the classic look.
enum SysColor { COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_GRAYTEXT, COLOR_HIGHLIGHT,
                COLOR_HIGHLIGHTTEXT, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_WINDOWFRAME,
                COLOR_SCROLLBAR, COLOR_INFOBK, COLOR_ACTIVECAPTION };
display::Color GetSysColor(SysColor index);

// A font of the font engine by family and points at 96 dots per inch; "MS Sans Serif" is the
// engine's sans. Null only when no font can be opened.
const display::Font* CreateFont(const std::string& family, int points, bool bold = false);
// The font of dialogs and message boxes: "MS Sans Serif", 8 points.
const display::Font* DialogFont();

// A drawing context of one window: client coordinates, its font and text colour.
class DC {
public:
  DC(display::Canvas& canvas, POINT origin, const display::Font* font);
  display::Canvas& Canvas() { return canvas_; }
  const display::Font* Font() const { return font_; }
  void SelectFont(const display::Font* font) { font_ = font; }
  void SetTextColor(display::Color color) { text_ = color; }
  display::Color TextColor() const { return text_; }
  // The TA_ alignment of ExtTextOut (winlite/textout.h).
  void SetTextAlign(UINT align) { align_ = align; }
  UINT TextAlign() const { return align_; }

private:
  display::Canvas& canvas_;
  const display::Font* font_;
  display::Color text_;
  UINT align_ = 0;
};

// The context of the window being painted, between the WM_PAINT's BeginPaint and EndPaint.
HDC BeginPaint(HWND hwnd);
void EndPaint(HWND hwnd);

void FillRect(HDC dc, const RECT& box, display::Color color);
void FrameRect(HDC dc, const RECT& box, display::Color color);
void DrawLine(HDC dc, POINT from, POINT to, display::Color color);
// The tick of a check box or a checked menu item, 7 by 7 pixels from its top-left corner.
void DrawCheckMark(HDC dc, POINT at, display::Color color);
void DrawFocusRect(HDC dc, const RECT& box);

// DrawEdge: the raised border of a button, the sunken one of a field, an etched group line.
constexpr UINT EDGE_RAISED = 0x5;
constexpr UINT EDGE_SUNKEN = 0xA;
constexpr UINT EDGE_ETCHED = 0x6;
void DrawEdge(HDC dc, const RECT& box, UINT edge);

// DrawText formats.
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_RIGHT = 0x2;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_WORDBREAK = 0x10;
constexpr UINT DT_SINGLELINE = 0x20;
constexpr UINT DT_NOPREFIX = 0x800;
// Draws text in the box with the context's font and text colour; '&' marks the next character
// as the mnemonic and is not drawn ("&&" draws one), unless DT_NOPREFIX.
void DrawText(HDC dc, std::string_view text, const RECT& box, UINT format);
// The text without its mnemonic marks.
std::string StripMnemonic(std::string_view text);
// Width and height of a line of text in a font.
POINT GetTextExtent(const display::Font* font, std::string_view text);

}  // namespace winlite
