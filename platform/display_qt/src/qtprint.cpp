// qtprint.cpp - print pages painted into images
#include "qtprint.h"

#include "qtparts.h"

namespace display {

QtPrintTarget::QtPrintTarget() = default;
QtPrintTarget::~QtPrintTarget() = default;

Canvas& QtPrintTarget::BeginPage(const Rect& page) {
  canvas_.reset();
  pages_.emplace_back(std::max(page.w, 1), std::max(page.h, 1), QImage::Format_RGB32);
  pages_.back().fill(Qt::white);
  canvas_ = std::make_unique<PainterCanvas>(pages_.back());
  return *canvas_;
}

void QtPrintTarget::EndPage() { canvas_.reset(); }

}  // namespace display
