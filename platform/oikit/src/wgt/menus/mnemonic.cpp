// mnemonic.cpp - parsing, measuring and drawing menu labels with mnemonics and accelerators
#include "mnemonic.h"

#include <cctype>

#include "display/canvas.h"
#include "display/font.h"

namespace oikit_detail {

namespace {

// The length of the UTF-8 sequence that starts with byte c.
size_t SequenceLength(unsigned char c) { return c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4; }

char32_t Lower(char32_t c) { return c < 0x80 ? char32_t(std::tolower(int(c))) : c; }

}  // namespace

MenuLabel ParseMenuLabel(std::string_view label) {
  MenuLabel parsed;
  const size_t tab = label.find('\t');
  if (tab != std::string_view::npos) parsed.accelerator = std::string(label.substr(tab + 1));
  const std::string_view text = label.substr(0, tab);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&' || i + 1 == text.size()) {
      parsed.text += text[i];
      continue;
    }
    ++i;
    if (text[i] != '&' && parsed.marked == std::string::npos) {
      parsed.marked = parsed.text.size();
      parsed.key = Lower(char32_t(static_cast<unsigned char>(text[i])));
    }
    parsed.text += text[i];
  }
  return parsed;
}

int MenuLabelWidth(const display::Font& font, const MenuLabel& label, int gap) {
  const int text = font.TextWidth(label.text);
  return label.accelerator.empty() ? text : text + gap + font.TextWidth(label.accelerator);
}

void DrawMenuLabel(display::Canvas& canvas, const display::Font& font, const display::Rect& box,
                   const MenuLabel& label, int flags) {
  namespace tf = display::text_flag;
  canvas.Text(box, label.text, flags);
  if (!label.accelerator.empty()) canvas.Text(box, label.accelerator, tf::kRight | tf::kVCenter);
  if (label.marked == std::string::npos) return;
  const int width = font.TextWidth(label.text);
  const int left = flags & tf::kHCenter ? box.x + (box.w - width) / 2 : box.x;
  const int x = left + font.TextWidth(std::string_view(label.text).substr(0, label.marked));
  const size_t length = SequenceLength(static_cast<unsigned char>(label.text[label.marked]));
  const int w = font.TextWidth(std::string_view(label.text).substr(label.marked, length));
  const int baseline = box.y + (box.h - font.Height()) / 2 + font.Ascent() + 1;
  canvas.SetPen({display::PenKind::Solid, 1, canvas.TextColor()});
  canvas.Line({x, baseline}, {x + w - 1, baseline});
}

bool MnemonicMatches(const MenuLabel& label, char32_t ch) { return label.key != 0 && Lower(ch) == label.key; }

}  // namespace oikit_detail
