// qtprint.h - print pages: into a PDF file when opened on one, else into images
#pragma once
#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "display/services.h"

class QPdfWriter;

namespace display {

class PainterCanvas;

class QtPrintTarget : public PrintTarget {
public:
  QtPrintTarget();
  ~QtPrintTarget() override;
  bool Open(const std::string& path, const std::string& title) override;
  bool Finish() override;
  Canvas& BeginPage(const Rect& page) override;
  void EndPage() override;
  int PageCount() const override { return path_.empty() ? int(pages_.size()) : pdfPages_; }
  const QImage& Page(int index) const { return pages_.at(size_t(index)); }

private:
  std::vector<QImage> pages_;
  std::unique_ptr<QPdfWriter> pdf_;
  std::string path_;
  int pdfPages_ = 0;
  std::unique_ptr<PainterCanvas> canvas_;
};

}  // namespace display
