// qtfonts.cpp - Qt's raw and application fonts of the font engine's files, and Qt's text widths
#include <QFontDatabase>

#include <map>

#include "display/font.h"
#include "display_qt/qtbackend.h"
#include "qtparts.h"

namespace display {

namespace {
// Never destroyed at exit: a raw font must go before the application (ReleaseRawFonts).
std::map<std::pair<std::string, int>, QRawFont>& RawFonts() {
  static auto* fonts = new std::map<std::pair<std::string, int>, QRawFont>();
  return *fonts;
}
}  // namespace

void ReleaseRawFonts() { RawFonts().clear(); }

const QRawFont& RawFontOf(const Font& font) {
  auto& fonts = RawFonts();
  const auto key = std::make_pair(font.File(), font.PixelSize());
  auto it = fonts.find(key);
  if (it == fonts.end())
    it = fonts.emplace(key, QRawFont(QString::fromStdString(font.File()), font.PixelSize(),
                                     QFont::PreferNoHinting)).first;
  return it->second;
}

QFont QFontOf(const Font& font) {
  static std::map<std::string, QString> families;
  auto it = families.find(font.File());
  if (it == families.end()) {
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(font.File()));
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    it = families.emplace(font.File(), names.isEmpty() ? QString() : names.first()).first;
  }
  QFont qfont(it->second);
  qfont.setPixelSize(font.PixelSize());
  return qfont;
}

int QtTextWidth(const Font& font, const std::string& utf8) {
  const QRawFont& raw = RawFontOf(font);
  long sum26 = 0;
  for (char32_t c : DecodeUtf8(utf8)) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    if (glyphs.isEmpty()) continue;
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    sum26 += long(advances.first().x() * 64 + 0.5);
  }
  return int((sum26 + 32) >> 6);
}

}  // namespace display
