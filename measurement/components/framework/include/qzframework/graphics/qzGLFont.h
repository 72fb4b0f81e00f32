// qzGLFont.h - bitmap text in GL: a Windows font as display lists per GL context, and labels
// drawn at a point, optionally aligned by a fraction of their size
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "qzframework/graphics/qzGLDraw.h"
#include "qzframework/graphics/qzGLLinkable.h"
#include "qzframework/graphics/qzGLVertex.h"
#include "winlite/types.h"

namespace NqzTools {

// One display list per character 32..125 (the tilde and codes outside draw nothing), built
// lazily for the current GL device context and rebuilt when that changes. The face name is not
// copied: it must outlive the font.
//   CqzGLFontWrapper font("Arial", 8);
//   font.DrawString("12.5", 0.5, 0.2, 0);
class CqzGLFontWrapper {
 public:
  CqzGLFontWrapper(const char* face, int points) : face_(face), points_(points) {}
  virtual ~CqzGLFontWrapper();
  CqzGLFontWrapper(const CqzGLFontWrapper&) = delete;
  CqzGLFontWrapper& operator=(const CqzGLFontWrapper&) = delete;

  // Makes sure the lists exist for the current GL device context; always true.
  bool Prepare();
  // A new resolution rebuilds the glyphs at the next Prepare.
  void SetPixelsPerInch(int pixelsPerInch);
  // Deletes the lists; true when GL reports no error.
  bool Release();
  void DrawString(const std::string& text);
  void DrawString(const std::string& text, double x, double y, double z);
  void DrawString(const std::string& text, const CqzGLVertex4d& at);
  // Width (x), line height (y) and depth difference (z) of the text in the data units of the
  // current matrices; nothing the measurement draws reaches a buffer.
  CqzGLVertex4d TextExtent(const std::string& text);
  double TextWidth(const std::string& text) { return TextExtent(text).x(); }

  int CharacterHeight() const { return characterHeight_; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  unsigned ListBase() const { return listBase_; }

  static constexpr int kFirst = 32;
  static constexpr int kEnd = 126;

 private:
  void CallLists(const std::string& text);

  winlite::HDC dc_ = nullptr;
  const char* face_;
  int points_;
  int characterHeight_ = 0;
  int pixelsPerInch_ = 0;
  unsigned listBase_ = 0;
};

// A string at a point of the current data coordinates, moved left and down by fractions of its
// width and height: (0, 0) left-aligned, (0.5, 0) centred, (1, 0) right-aligned. With the
// character-unit flag the horizontal shift counts average character widths instead.
class CqzGLLabel : public IqzGLDraw {
 public:
  CqzGLLabel(CqzGLFontWrapper* font, std::string text, const CqzGLVertex4d& position,
             double horizontal, double vertical, bool characterUnits)
      : position(position), horizontal(horizontal), vertical(vertical),
        characterUnits(characterUnits), text_(std::move(text)), font_(font) {}

  // The area the label covers in data coordinates; false without a font.
  bool GetBox(CqzGLVertex4d& lowerLeft, CqzGLVertex4d& upperRight);
  // The text to measure and to draw; a derived label supplies its own.
  virtual const std::string& GetText() const { return text_; }
  virtual std::string GetText() { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  CqzGLLinkable<CqzGLVertex4d> position;
  double horizontal;
  double vertical;
  bool characterUnits;

 protected:
  bool OnDraw() override;

 private:
  // Where the text starts: the position less the alignment shift of the measured extent.
  CqzGLVertex4d Origin(const std::string& text, CqzGLVertex4d& extent);

  std::string text_;
  CqzGLFontWrapper* font_;
};

// A label whose text a function gives each time it is measured or drawn.
class CqzGLDynamicLabel : public CqzGLLabel {
 public:
  CqzGLDynamicLabel(CqzGLFontWrapper* font, const CqzGLVertex4d& position, double horizontal, double vertical,
                    std::function<std::string()> source)
      : CqzGLLabel(font, std::string(), position, horizontal, vertical, false), source_(std::move(source)) {}

  using CqzGLLabel::GetText;
  std::string GetText() override { return source_ ? source_() : std::string(); }

 private:
  std::function<std::string()> source_;
};

}  // namespace NqzTools
