// qtprinter.cpp - printing on a printer of the system through Qt's print support (CUPS)
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "display_qt/qtbackend.h"
#include "qtparts.h"

namespace display {

namespace {

// Pages on one printer; the canvas paints in points, as on the PDF target.
class QtPrinterTarget : public PrintTarget {
public:
  explicit QtPrinterTarget(const QPrinterInfo& info) : printer_(info, QPrinter::ScreenResolution) {}
  bool Open(const std::string&, const std::string& title) override {
    if (!printer_.isValid()) return false;
    printer_.setDocName(QString::fromStdString(title));
    printer_.setFullPage(true);
    return true;
  }
  Canvas& BeginPage(const Rect&) override {
    if (pages_++ == 0) canvas_ = std::make_unique<PainterCanvas>(&printer_, true);
    else printer_.newPage();
    return *canvas_;
  }
  void EndPage() override {}
  bool Finish() override {
    canvas_.reset();  // ends the painter: the job goes to the printer
    return pages_ > 0;
  }
  int PageCount() const override { return pages_; }

private:
  QPrinter printer_;
  std::unique_ptr<PainterCanvas> canvas_;
  int pages_ = 0;
};

}  // namespace

std::string QtBackend::DefaultPrinterName() const { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::unique_ptr<PrintTarget> QtBackend::CreatePrinterTarget(const std::string& printer) {
  const QPrinterInfo info = QPrinterInfo::printerInfo(QString::fromStdString(printer));
  if (info.isNull()) return nullptr;
  return std::make_unique<QtPrinterTarget>(info);
}

}  // namespace display
