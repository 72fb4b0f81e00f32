// mnemonic.h - menu labels with their mnemonic markers and accelerator texts
#pragma once
#include <string>
#include <string_view>

#include "display/geometry.h"

namespace display {
class Canvas;
class Font;
}  // namespace display

namespace oikit_detail {

// A label as the desktop shows it: "&x" marks x as the mnemonic (drawn underlined, chosen with
// ALT and the letter), "&&" stands for a literal '&'; a tab separates the accelerator text,
// which is drawn right-aligned.
//   const MenuLabel label = ParseMenuLabel("Save &As...\tCtrl+S");  // text "Save As...", key 'a'
struct MenuLabel {
  std::string text;
  std::string accelerator;
  size_t marked = std::string::npos;  // the byte of the marked letter in text
  char32_t key = 0;                   // the marked letter in lower case, 0 without one
};

MenuLabel ParseMenuLabel(std::string_view label);
// The width of the label's text and, with gap pixels between, its accelerator text.
int MenuLabelWidth(const display::Font& font, const MenuLabel& label, int gap);
// Draws the text in the box (flags as Canvas::Text: left or centred, vertically centred) with
// its marked letter underlined, and the accelerator text at the box's right.
void DrawMenuLabel(display::Canvas& canvas, const display::Font& font, const display::Rect& box,
                   const MenuLabel& label, int flags);
// True when the character chooses the label (its mnemonic, without regard to case).
bool MnemonicMatches(const MenuLabel& label, char32_t ch);

}  // namespace oikit_detail
