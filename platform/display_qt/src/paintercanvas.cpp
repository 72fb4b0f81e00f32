// paintercanvas.cpp - the canvas operations painted with a QPainter
#include <QGlyphRun>
#include <QPolygon>

#include "display/font.h"
#include "display/image.h"
#include "qtparts.h"

namespace display {

namespace {

QColor ToQColor(Color c) { return QColor(c.R(), c.G(), c.B(), c.A()); }

QImage PatternTile(const Fill& fill) {
  QImage tile(8, 8, QImage::Format_RGB32);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) tile.setPixel(x, y, ((fill.rows[y] >> (7 - x)) & 1) ? fill.fg.argb : fill.bg.argb);
  return tile;
}

}  // namespace

PainterCanvas::PainterCanvas(QPaintDevice* device, bool textAsText) : painter_(device), textAsText_(textAsText) {}

PainterCanvas::~PainterCanvas() { painter_.end(); }

void PainterCanvas::UsePen() {
  const Pen& pen = GetPen();
  QPen qpen(ToQColor(pen.color));
  qpen.setWidth(pen.width);
  qpen.setStyle(pen.kind == PenKind::Dashed ? Qt::DashLine : Qt::SolidLine);
  painter_.setPen(qpen);
  painter_.setBrush(Qt::NoBrush);
}

QBrush PainterCanvas::FillBrush() const {
  const Fill& fill = GetFill();
  if (fill.kind == Fill::Kind::Pattern) return QBrush(PatternTile(fill));
  if (fill.kind == Fill::Kind::Invert) return QBrush(Qt::white);
  return QBrush(ToQColor(fill.fg));
}

void PainterCanvas::DoLine(Point from, Point to) {
  UsePen();
  painter_.drawLine(from.x, from.y, to.x, to.y);
}

void PainterCanvas::DoFrameRect(const Rect& box) {
  UsePen();
  // The frame's outer edge is the box: a 1-pixel pen draws on its last row and column.
  painter_.drawRect(box.x, box.y, box.w - 1, box.h - 1);
}

void PainterCanvas::DoFillRect(const Rect& box) {
  const bool invert = GetFill().kind == Fill::Kind::Invert;
  // Inverting is an exclusive or with white: twice restores every pixel.
  if (invert) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.fillRect(box.x, box.y, box.w, box.h, FillBrush());
  if (invert) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::DoFillPolygon(const std::vector<Point>& points) {
  QPolygon polygon;
  for (Point p : points) polygon << QPoint(p.x, p.y);
  const bool invert = GetFill().kind == Fill::Kind::Invert;
  if (invert) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(FillBrush());
  painter_.drawPolygon(polygon);
  if (invert) painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterCanvas::DoText(const Rect& box, std::string_view, int flags, const std::vector<TextLine>& lines) {
  const Font& font = GetFont() ? *GetFont() : FontEngine::Instance().Default();
  const QRawFont& raw = RawFontOf(font);
  painter_.save();
  if (flags & text_flag::kClip) painter_.setClipRect(box.x, box.y, box.w, box.h, Qt::IntersectClip);
  painter_.setPen(ToQColor(TextColor()));
  if (textAsText_) {
    painter_.setFont(QFontOf(font));
    for (const TextLine& line : lines)
      painter_.drawText(QPointF(line.baseline.x, line.baseline.y), QString::fromStdString(line.text));
    painter_.restore();
    return;
  }
  // Every glyph at the pen position of the font engine, so both backends agree on extents.
  for (const TextLine& line : lines) {
    const std::u32string chars = DecodeUtf8(line.text);
    const std::vector<int> pens = font.PenPositions(line.text);
    QList<quint32> glyphs;
    QList<QPointF> positions;
    for (size_t i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i];
      const QList<quint32> g = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
      if (g.isEmpty()) continue;
      glyphs << g.first();
      positions << QPointF(line.baseline.x + pens[i], line.baseline.y);
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter_.drawGlyphRun(QPointF(0, 0), run);
  }
  painter_.restore();
}

void PainterCanvas::DoImage(const Rect& box, const Image& image) {
  painter_.drawImage(QRect(box.x, box.y, box.w, box.h), ToQImage(image));
}

void PainterCanvas::DoClip(const Rect* box) {
  if (box)
    painter_.setClipRect(box->x, box->y, box->w, box->h);
  else
    painter_.setClipping(false);
}

}  // namespace display
