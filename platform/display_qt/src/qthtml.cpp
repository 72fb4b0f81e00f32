// qthtml.cpp - HTML laid out by QTextDocument and drawn on the kit's canvas; the beep
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include "display/canvas.h"
#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "qtparts.h"

namespace display {

void QtBackend::Beep() { QApplication::beep(); }

bool QtBackend::DrawHtml(const std::string& html, const Rect& box, Canvas& canvas) {
  if (box.Empty()) return true;
  QTextDocument document;
  document.setHtml(QString::fromStdString(html));
  document.setTextWidth(box.w);
  if (auto* target = dynamic_cast<PainterCanvas*>(&canvas); target != nullptr && target->TextPainter() != nullptr) {
    // Printed pages keep the document's text as text.
    QPainter& painter = *target->TextPainter();
    painter.save();
    painter.translate(box.x + canvas.Origin().x, box.y + canvas.Origin().y);
    document.drawContents(&painter, QRectF(0, 0, box.w, box.h));
    painter.restore();
    return true;
  }
  QImage page(box.w, box.h, QImage::Format_ARGB32);
  page.fill(Qt::white);
  {
    QPainter painter(&page);
    document.drawContents(&painter, QRectF(0, 0, box.w, box.h));
  }
  canvas.DrawImage(box, FromQImage(page));
  return true;
}

}  // namespace display
