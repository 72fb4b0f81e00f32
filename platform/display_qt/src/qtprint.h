// qtprint.h - print pages painted into images
#pragma once
#include <QImage>

#include <memory>
#include <vector>

#include "display/services.h"

namespace display {

class PainterCanvas;

class QtPrintTarget : public PrintTarget {
public:
  QtPrintTarget();
  ~QtPrintTarget() override;
  Canvas& BeginPage(const Rect& page) override;
  void EndPage() override;
  int PageCount() const override { return int(pages_.size()); }
  const QImage& Page(int index) const { return pages_.at(size_t(index)); }

private:
  std::vector<QImage> pages_;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace display
