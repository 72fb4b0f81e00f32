// qtsurface.cpp - one QWidget per desktop window, in its role, painted from an image the kit
// draws on
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <QWindow>

#include "display/image.h"
#include "display_qt/qtbackend.h"
#include "qtparts.h"
#include "qtsurface.h"

namespace display {

namespace {

Qt::WindowFlags FlagsOf(SurfaceRole role) {
  switch (role) {
    case SurfaceRole::Dialog: return Qt::Dialog;
    case SurfaceRole::Popup: return Qt::Popup | Qt::FramelessWindowHint;
    case SurfaceRole::ToolTip:
      return Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus;
    default: return Qt::Window;
  }
}

Rect BoxOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A white image of a surface's size, at least one pixel each way.
QImage BlankImage(int w, int h) {
  QImage image(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// Gives the image a new blank one when the surface's size differs from it.
void FitImage(QImage& image, int w, int h) {
  if (w != image.width() || h != image.height()) image = BlankImage(w, h);
}

// The widget shows the kit's image and turns Qt input into kit input for the pump; a frame or
// dialog tells where the desktop put it.
class SurfaceWidget : public QWidget {
public:
  SurfaceWidget(int id, SurfaceRole role, QtPump& pump, QImage& image)
      : QWidget(nullptr, FlagsOf(role)), id_(id), role_(role), pump_(pump), image_(image) {
    setMouseTracking(true);
    setFocusPolicy(role == SurfaceRole::ToolTip ? Qt::NoFocus : Qt::StrongFocus);
    if (role == SurfaceRole::ToolTip) {
      setAttribute(Qt::WA_TransparentForMouseEvents);
      setAttribute(Qt::WA_ShowWithoutActivating);
    }
  }
  bool Desktop() const { return role_ == SurfaceRole::Frame || role_ == SurfaceRole::Dialog; }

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
    // With CTRL or ALT held the kit's shortcuts and mnemonics name the letter with the
    // modifier (Qt's text is a control character, or empty, then).
    if (!in.key && (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && e->key() >= Qt::Key_A &&
        e->key() <= Qt::Key_Z)
      in.ch = char32_t(U'a' + (e->key() - Qt::Key_A));
    in.modifiers = KitModifiers(e->modifiers(), Qt::NoButton);
    if (in.key || in.ch) pump_.Push(in);
  }
  void closeEvent(QCloseEvent* e) override {
    // The kit decides whether a window closes; a popup that a click outside closed is gone.
    if (role_ != SurfaceRole::Popup) e->ignore();
    InputEvent in;
    in.kind = InputEvent::Kind::Close;
    in.surface = id_;
    pump_.Push(in);
  }
  void moveEvent(QMoveEvent*) override { Configured(); }
  void resizeEvent(QResizeEvent*) override {
    FitImage(image_, width(), height());
    Configured();
  }
  bool focusNextPrevChild(bool) override { return false; }  // Tab is the kit's

private:
  void Configured() {
    if (!Desktop() || !isVisible() || isMinimized()) return;
    InputEvent in;
    in.kind = InputEvent::Kind::Configure;
    in.surface = id_;
    in.box = BoxOf(geometry());
    pump_.Push(in);
  }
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
  SurfaceRole role_;
  QtPump& pump_;
  QImage& image_;
};

}  // namespace

struct QtSurface::Parts {
  QImage image;
  std::unique_ptr<SurfaceWidget> widget;
  std::unique_ptr<PainterCanvas> canvas;
  bool shown = false;
};

QtSurface::QtSurface(const SurfaceSpec& spec, const Rect& screen, QtPump& pump)
    : parts_(std::make_unique<Parts>()), role_(spec.role), fixed_(spec.role == SurfaceRole::Dialog || (spec.role == SurfaceRole::Frame && !spec.sizable)) {
  const Rect& box = spec.box;
  parts_->image = BlankImage(box.w, box.h);
  parts_->widget = std::make_unique<SurfaceWidget>(spec.id, spec.role, pump, parts_->image);
  parts_->widget->setWindowTitle(QString::fromStdString(spec.title));
  const auto* owner = dynamic_cast<const QtSurface*>(spec.owner);
  if (owner && role_ != SurfaceRole::Frame) {
    // Transient for the owner's window (WM_TRANSIENT_FOR on X11): the desktop keeps it above
    // its owner and does not list it as a window of its own.
    parts_->widget->winId();
    parts_->widget->windowHandle()->setTransientParent(owner->Widget()->windowHandle());
  }
  Rect placed = box;
  if (role_ == SurfaceRole::Dialog && !spec.placed)
    placed = CentredBox(box, owner ? BoxOf(owner->Widget()->frameGeometry()) : screen, screen);
  SetGeometry(placed);
}

QtSurface::~QtSurface() {
  parts_->canvas.reset();
  parts_->widget.reset();
}

QWidget* QtSurface::Widget() const { return parts_->widget.get(); }

Rect QtSurface::Geometry() const { return BoxOf(parts_->widget->geometry()); }

void QtSurface::SetGeometry(const Rect& box) {
  parts_->canvas.reset();
  FitImage(parts_->image, box.w, box.h);
  QWidget& widget = *parts_->widget;
  // A dialog, or a frame made not sizable, keeps the size its layout gives: fixed, the desktop
  // draws no resize handle for it.
  if (fixed_) widget.setFixedSize(std::max(box.w, 1), std::max(box.h, 1));
  if (!parts_->shown && parts_->widget->Desktop()) {
    // Before the desktop shows it a window is placed by its frame, so that its title bar
    // lies on the screen; the desktop then tells where its client area went.
    widget.resize(box.w, box.h);
    widget.move(box.x, box.y);
    return;
  }
  widget.setGeometry(box.x, box.y, box.w, box.h);
}

void QtSurface::SetTitle(const std::string& title) {
  parts_->widget->setWindowTitle(QString::fromStdString(title));
}

void QtSurface::SetVisible(bool visible) {
  QWidget& widget = *parts_->widget;
  if (!visible) {
    widget.hide();
    return;
  }
  if (widget.isVisible()) return;
  widget.show();
  parts_->shown = true;
  if (parts_->widget->Desktop()) widget.activateWindow();
}

void QtSurface::SetMinimized(bool minimized) {
  if (minimized)
    parts_->widget->showMinimized();
  else
    parts_->widget->showNormal();
}

void QtSurface::Raise() {
  QWidget& widget = *parts_->widget;
  widget.raise();
  if (parts_->widget->Desktop()) widget.activateWindow();
}

void QtSurface::SetCursorShape(int shape) {
  static const Qt::CursorShape shapes[] = {Qt::ArrowCursor,     Qt::WaitCursor,    Qt::CrossCursor,
                                           Qt::IBeamCursor,     Qt::PointingHandCursor, Qt::SizeAllCursor,
                                           Qt::ForbiddenCursor, Qt::SizeHorCursor, Qt::SizeVerCursor,
                                           Qt::SizeFDiagCursor, Qt::SizeBDiagCursor};
  const bool known = shape >= 0 && shape < int(sizeof shapes / sizeof shapes[0]);
  parts_->widget->setCursor(known ? shapes[shape] : Qt::ArrowCursor);
}

void QtSurface::SetIcon(const Image& image) {
  parts_->widget->setWindowIcon(image.width > 0 ? QIcon(QPixmap::fromImage(ToQImage(image))) : QIcon());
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
