// qtprint.cpp - print pages: a PDF file through QPdfWriter (one point per canvas unit), or images
#include "qtprint.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>

#include "qtparts.h"

namespace display {

QtPrintTarget::QtPrintTarget() = default;
QtPrintTarget::~QtPrintTarget() = default;

bool QtPrintTarget::Open(const std::string& path, const std::string& title) {
  // QPdfWriter does not report a file it cannot create: the file is tried first.
  QFile probe(QString::fromStdString(path));
  if (path.empty() || !probe.open(QIODevice::WriteOnly)) return false;
  probe.close();
  pdf_ = std::make_unique<QPdfWriter>(QString::fromStdString(path));
  pdf_->setTitle(QString::fromStdString(title));
  pdf_->setResolution(72);
  pdf_->setPageMargins(QMarginsF(0, 0, 0, 0));
  path_ = path;
  return true;
}

Canvas& QtPrintTarget::BeginPage(const Rect& page) {
  if (pdf_) {
    pdf_->setPageSize(QPageSize(QSizeF(std::max(page.w, 1), std::max(page.h, 1)), QPageSize::Point));
    if (pdfPages_++ == 0) canvas_ = std::make_unique<PainterCanvas>(pdf_.get(), true);
    else pdf_->newPage();
    return *canvas_;
  }
  canvas_.reset();
  pages_.emplace_back(std::max(page.w, 1), std::max(page.h, 1), QImage::Format_RGB32);
  pages_.back().fill(Qt::white);
  canvas_ = std::make_unique<PainterCanvas>(&pages_.back());
  return *canvas_;
}

void QtPrintTarget::EndPage() {
  if (!pdf_) canvas_.reset();
}

bool QtPrintTarget::Finish() {
  canvas_.reset();  // ends the painter: the PDF is written
  if (!pdf_) return true;
  pdf_.reset();
  return QFile(QString::fromStdString(path_)).size() > 0;
}

}  // namespace display
