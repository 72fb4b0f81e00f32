// textlayout.cpp - breaking text into lines and placing them in a box
#include <algorithm>

#include "display/canvas.h"
#include "display/font.h"

namespace display {

namespace {

// Breaks one paragraph between words so that each line fits width where a word allows.
void WrapParagraph(const Font& font, std::string_view para, int width, std::vector<std::string>& out) {
  std::string line;
  size_t pos = 0;
  while (pos <= para.size()) {
    size_t end = para.find(' ', pos);
    if (end == std::string_view::npos) end = para.size();
    const std::string_view word = para.substr(pos, end - pos);
    std::string candidate = line.empty() ? std::string(word) : line + ' ' + std::string(word);
    if (!line.empty() && font.TextWidth(candidate) > width) {
      out.push_back(line);
      line = std::string(word);
    } else {
      line = std::move(candidate);
    }
    pos = end + 1;
  }
  out.push_back(line);
}

}  // namespace

std::vector<TextLine> LayoutText(const Font& font, const Rect& box, std::string_view text, int flags) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t nl = text.find('\n', start);
    const std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (flags & text_flag::kWrap)
      WrapParagraph(font, para, box.w, lines);
    else
      lines.emplace_back(para);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  const int height = int(lines.size()) * font.Height();
  int y = box.y;
  if (flags & text_flag::kVCenter)
    y = box.y + (box.h - height) / 2;
  else if (flags & text_flag::kBottom)
    y = box.y + box.h - height;
  std::vector<TextLine> placed;
  placed.reserve(lines.size());
  for (std::string& line : lines) {
    const int width = font.TextWidth(line);
    int x = box.x;
    if (flags & text_flag::kHCenter)
      x = box.x + (box.w - width) / 2;
    else if (flags & text_flag::kRight)
      x = box.x + box.w - width;
    placed.push_back({{x, y + font.Ascent()}, std::move(line)});
    y += font.Height();
  }
  return placed;
}

}  // namespace display
