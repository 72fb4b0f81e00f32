// fontengine.cpp - font files through fontconfig, metrics and advances through FreeType
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "display/canvas.h"
#include "display/font.h"

namespace display {

struct FontEngine::Library {
  FT_Library ft = nullptr;
};

FontEngine& FontEngine::Instance() {
  static FontEngine engine;
  return engine;
}

FontEngine::FontEngine() : lib_(std::make_unique<Library>()) {
  FcInit();
  FT_Init_FreeType(&lib_->ft);
}

FontEngine::~FontEngine() {
  if (lib_->ft) FT_Done_FreeType(lib_->ft);
}

namespace {

// The kit's family names that stand for the metric-compatible free families.
std::string FamilyAlias(const std::string& family) {
  if (family == "Arial" || family == "Helvetica" || family.empty()) return "Liberation Sans";
  if (family == "Fixed" || family == "Courier" || family == "Courier New") return "Liberation Mono";
  if (family == "Times New Roman" || family == "Times") return "Liberation Serif";
  return family;
}

std::string MatchFile(const std::string& family, bool bold, bool exactFamily) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    FcChar8* found = nullptr;
    const bool sameFamily = FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch &&
                            family == reinterpret_cast<const char*>(found);
    if ((sameFamily || !exactFamily) &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

std::string FontEngine::ResolveFile(const std::string& family, bool bold) {
  std::string file = MatchFile(FamilyAlias(family), bold, true);
  if (file.empty()) file = MatchFile("DejaVu Sans", bold, true);
  if (file.empty()) file = MatchFile("sans-serif", bold, false);
  return file;
}

const Font* FontEngine::Get(const std::string& family, int pixelSize, bool bold) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  const std::string key = family + '/' + std::to_string(pixelSize) + (bold ? "b" : "");
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  const std::string file = ResolveFile(family, bold);
  FT_Face face = nullptr;
  if (file.empty() || !lib_->ft || FT_New_Face(lib_->ft, file.c_str(), 0, &face) != 0) return nullptr;
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize));
  std::vector<int> advances(256, 0);
  for (FT_ULong c = 32; c < 256; ++c) {
    if (FT_Load_Char(face, c, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0)
      advances[c] = int(face->glyph->linearHoriAdvance >> 10);  // 16.16 to 26.6, as Qt takes it
  }
  // The line metrics from the design units, rounded like the advances.
  const double scale = double(pixelSize) / face->units_per_EM;
  const int ascent = int(face->ascender * scale + 0.5);
  const int descent = int(-face->descender * scale + 0.5);
  std::string familyName = face->family_name ? face->family_name : family;
  FT_Done_Face(face);
  auto font = std::make_unique<Font>(file, familyName, pixelSize, ascent, descent, std::move(advances));
  const Font* result = font.get();
  fonts_.emplace(key, std::move(font));
  return result;
}

const Font& FontEngine::Default() {
  static const Font* font = Get("Arial", 13);
  static const Font empty("", "", 13, 10, 3, std::vector<int>(256, 7 << 6));
  return font ? *font : empty;
}

Size FontEngine::TextExtent(const Font& font, std::string_view text, int flags, int wrapWidth) {
  const Rect box{0, 0, (flags & text_flag::kWrap) ? std::max(wrapWidth, 1) : 1 << 20, 1 << 20};
  const std::vector<TextLine> lines = LayoutText(font, box, text, flags & ~(text_flag::kHCenter |
      text_flag::kRight | text_flag::kVCenter | text_flag::kBottom));
  Size size;
  for (const TextLine& line : lines) size.w = std::max(size.w, font.TextWidth(line.text));
  size.h = int(lines.size()) * font.Height();
  return size;
}

}  // namespace display
