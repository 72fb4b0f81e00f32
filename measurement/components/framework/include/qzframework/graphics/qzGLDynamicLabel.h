// qzGLDynamicLabel.h - a label whose text is asked for every time it is measured or drawn
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "qzframework/graphics/qzGLFont.h"

namespace NqzTools {

//   CqzGLDynamicLabel label(&font, [this] { return ThresholdText(); });
class CqzGLDynamicLabel : public CqzGLLabel {
 public:
  CqzGLDynamicLabel(CqzGLFontWrapper* font, std::function<std::string()> text)
      : CqzGLLabel(font, std::string(), CqzGLVertex4d(0.0, 0.0, 0.0, 1.0), 0.0, 0.0, false), text_(std::move(text)) {}

  const std::string& GetText() const override {
    shown_ = text_ ? text_() : std::string();
    return shown_;
  }
  std::string GetText() override { return text_ ? text_() : std::string(); }

 private:
  std::function<std::string()> text_;
  mutable std::string shown_;
};

}  // namespace NqzTools
