// font.h - the font engine: a family and size to a font file, metrics and text extents
#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"

namespace display {

struct Size {
  int w = 0;
  int h = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// One face of a font file at one pixel size. Advances are the outline's unhinted widths, so
// every backend that places glyphs at PenPositions draws text of the same extent.
class Font {
public:
  Font(std::string file, std::string family, int pixelSize, int ascent, int descent,
       std::vector<int> advances26);
  const std::string& File() const { return file_; }
  const std::string& Family() const { return family_; }
  int PixelSize() const { return pixelSize_; }
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  // The pen position of each character of a UTF-8 line relative to the first, and the width
  // of the whole line last (one more entry than characters).
  std::vector<int> PenPositions(std::string_view utf8) const;
  int TextWidth(std::string_view utf8) const;

private:
  int Advance26(char32_t c) const;

  std::string file_;
  std::string family_;
  int pixelSize_;
  int ascent_;
  int descent_;
  std::vector<int> advances26_;  // 26.6 fixed-point advances of the code points 0..255
};

// Finds font files through fontconfig and reads their metrics with FreeType. "Arial" gives
// Liberation Sans, "Fixed" Liberation Mono; a family that cannot be found falls back to
// DejaVu Sans. Fonts are kept for the life of the process.
class FontEngine {
public:
  static FontEngine& Instance();
  // Null only when no font file at all could be opened.
  const Font* Get(const std::string& family, int pixelSize, bool bold = false);
  // The font used when a caller sets none: "Arial" at 13 pixels.
  const Font& Default();
  // The file that a family resolves to; empty when none exists.
  std::string ResolveFile(const std::string& family, bool bold);

  // The extent of text laid out with the flags; wrapWidth applies with text_flag::kWrap.
  Size TextExtent(const Font& font, std::string_view text, int flags, int wrapWidth = 0);

private:
  FontEngine();
  ~FontEngine();
  struct Library;
  std::unique_ptr<Library> lib_;
  std::map<std::string, std::unique_ptr<Font>> fonts_;
};

// Decodes UTF-8; invalid bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);
// The UTF-8 bytes of one character.
std::string EncodeUtf8(char32_t c);

}  // namespace display
