// qtparts.h - the pieces of the Qt backend: pump, clipboard, painter canvas, fonts, images
#pragma once
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <atomic>
#include <deque>
#include <memory>
#include <string>

#include "display/canvas.h"
#include "display/services.h"

class QApplication;

namespace display {

// Qt input arrives in the queue from the widgets; waiting runs Qt's event processing.
class QtPump : public EventPump {
public:
  explicit QtPump(const Clock& clock) : clock_(clock) {}
  void Push(const InputEvent& event) { queue_.push_back(event); }
  WaitResult Wait(std::int64_t deadlineMs, InputEvent& out) override;
  // Takes in what Qt holds first, then drops.
  void Discard(bool mouse, bool keys) override;
  // Posts an empty call to the application, which ends Qt's wait for events.
  void Wake() override;

private:
  const Clock& clock_;
  std::deque<InputEvent> queue_;
  std::atomic<bool> woken_{false};
};

class QtClipboard : public Clipboard {
public:
  QtClipboard();
  void SetText(const std::string& text) override;
  std::string Text() const override;
};

// A canvas that paints with a QPainter on an image or another paint device. With
// textAsText (a PDF writer) texts are drawn as text in the font's face, so that the file
// keeps them readable, instead of glyph by glyph at the font engine's pen positions.
class PainterCanvas : public Canvas {
public:
  explicit PainterCanvas(QPaintDevice* device, bool textAsText = false);
  ~PainterCanvas() override;
  // The painter of a canvas that keeps texts as text (PDF, printer), for laid-out documents
  // to paint their text readable; null on an image.
  QPainter* TextPainter() { return textAsText_ ? &painter_ : nullptr; }

protected:
  void DoLine(Point from, Point to) override;
  void DoFrameRect(const Rect& box) override;
  void DoFillRect(const Rect& box) override;
  void DoFillPolygon(const std::vector<Point>& points) override;
  void DoText(const Rect& box, std::string_view text, int flags,
              const std::vector<TextLine>& lines) override;
  void DoImage(const Rect& box, const Image& image) override;
  void DoClip(const Rect* box) override;
  void DoInvalidate(const Rect&, bool) override {}

private:
  void UsePen();
  QBrush FillBrush() const;
  QPainter painter_;
  bool textAsText_;
};

// The raw font of a font engine font (same file, same pixel size, no hinting).
const QRawFont& RawFontOf(const Font& font);
// The application font of a font engine font's file, at its pixel size.
QFont QFontOf(const Font& font);
// Drops the raw fonts; they cannot outlive the application.
void ReleaseRawFonts();
QImage ToQImage(const Image& image);
Image FromQImage(const QImage& image);
// Kit modifier bits of Qt's.
int KitModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The kit key code of a Qt key, 0 for a character key.
int KitKey(int qtKey);

}  // namespace display
