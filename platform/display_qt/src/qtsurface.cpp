// qtsurface.cpp - one QWidget per top-level window, painted from an image the kit draws on
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "qtparts.h"
#include "qtsurface.h"

namespace display {

namespace {

// The widget shows the kit's image and turns Qt input into kit input for the pump.
class SurfaceWidget : public QWidget {
public:
  SurfaceWidget(int id, QtPump& pump, const QImage& image) : id_(id), pump_(pump), image_(image) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
  }
  void mousePressEvent(QMouseEvent* e) override { Mouse(InputEvent::Kind::MouseDown, e, 1); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { Mouse(InputEvent::Kind::MouseDown, e, 2); }
  void mouseReleaseEvent(QMouseEvent* e) override { Mouse(InputEvent::Kind::MouseUp, e, 1); }
  void mouseMoveEvent(QMouseEvent* e) override { Mouse(InputEvent::Kind::MouseMove, e, 1); }
  void keyPressEvent(QKeyEvent* e) override {
    InputEvent in;
    in.kind = InputEvent::Kind::Key;
    in.surface = id_;
    in.key = KitKey(e->key());
    const QList<uint> text = e->text().toUcs4();
    if (!in.key && !text.isEmpty()) in.ch = char32_t(text.first());
    // With CTRL held Qt's text is a control character (CTRL+C gives 0x03, whose number the kit
    // gives a navigation key); the kit's shortcuts name the letter with the CTRL modifier.
    if (!in.key && (e->modifiers() & Qt::ControlModifier) && e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z)
      in.ch = char32_t(U'a' + (e->key() - Qt::Key_A));
    in.modifiers = KitModifiers(e->modifiers(), Qt::NoButton);
    if (in.key || in.ch) pump_.Push(in);
  }
  void closeEvent(QCloseEvent* e) override {
    // The kit decides whether the window closes.
    e->ignore();
    InputEvent in;
    in.kind = InputEvent::Kind::Close;
    in.surface = id_;
    pump_.Push(in);
  }
  bool focusNextPrevChild(bool) override { return false; }  // Tab is the kit's

private:
  void Mouse(InputEvent::Kind kind, QMouseEvent* e, int clicks) {
    InputEvent in;
    in.kind = kind;
    in.surface = id_;
    in.at = {int(e->position().x()), int(e->position().y())};
    in.button = e->button() == Qt::LeftButton ? 1 : e->button() == Qt::MiddleButton ? 2
              : e->button() == Qt::RightButton ? 3 : 0;
    in.clicks = clicks;
    in.modifiers = KitModifiers(e->modifiers(), e->buttons());
    pump_.Push(in);
  }
  int id_;
  QtPump& pump_;
  const QImage& image_;
};

}  // namespace

struct QtSurface::Parts {
  QImage image;
  std::unique_ptr<SurfaceWidget> widget;
  std::unique_ptr<PainterCanvas> canvas;
};

QtSurface::QtSurface(int id, const Rect& box, const std::string& title, QtPump& pump)
    : parts_(std::make_unique<Parts>()) {
  parts_->image = QImage(std::max(box.w, 1), std::max(box.h, 1), QImage::Format_RGB32);
  parts_->image.fill(Qt::white);
  parts_->widget = std::make_unique<SurfaceWidget>(id, pump, parts_->image);
  parts_->widget->setWindowTitle(QString::fromStdString(title));
  parts_->widget->setGeometry(box.x, box.y, box.w, box.h);
}

QtSurface::~QtSurface() {
  parts_->canvas.reset();
  parts_->widget.reset();
}

void QtSurface::SetGeometry(const Rect& box) {
  parts_->canvas.reset();
  if (box.w != parts_->image.width() || box.h != parts_->image.height()) {
    QImage resized(std::max(box.w, 1), std::max(box.h, 1), QImage::Format_RGB32);
    resized.fill(Qt::white);
    parts_->image.swap(resized);
  }
  parts_->widget->setGeometry(box.x, box.y, box.w, box.h);
}

void QtSurface::SetTitle(const std::string& title) {
  parts_->widget->setWindowTitle(QString::fromStdString(title));
}

void QtSurface::SetVisible(bool visible) { parts_->widget->setVisible(visible); }

void QtSurface::SetMinimized(bool minimized) {
  if (minimized)
    parts_->widget->showMinimized();
  else
    parts_->widget->showNormal();
}

void QtSurface::SetCursorShape(int shape) {
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::WaitCursor,    Qt::CrossCursor,
                                           Qt::IBeamCursor,     Qt::PointingHandCursor, Qt::SizeAllCursor,
                                           Qt::ForbiddenCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                           Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
  const bool known = shape >= 0 && shape < int(sizeof shapes / sizeof shapes[0]);
  parts_->widget->setCursor(known ? shapes[shape] : Qt::ArrowCursor);
}

Canvas& QtSurface::BeginPaint() {
  parts_->canvas.reset();
  parts_->canvas = std::make_unique<PainterCanvas>(&parts_->image);
  return *parts_->canvas;
}

void QtSurface::EndPaint() {
  parts_->canvas.reset();
  parts_->widget->update();
}

Image QtSurface::Grab() const { return FromQImage(parts_->image); }

}  // namespace display
