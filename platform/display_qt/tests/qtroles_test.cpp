// qtroles_test.cpp - each surface role as a Qt window: frame, dialog transient for its owner
// and centred on it, popup, tip that takes no input, and no window for a child; fixed sizes
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMoveEvent>
#include <QWidget>
#include <QWindow>

#include "display/image.h"
#include "display/services.h"
#include "qtbackendfixture.h"
#include "qttoplevel.h"

namespace {

display::SurfaceSpec Spec(int id, display::SurfaceRole role, const display::Rect& box, const char* title,
                          const display::Surface* owner = nullptr, bool placed = true) {
  display::SurfaceSpec spec;
  spec.id = id;
  spec.box = box;
  spec.title = title;
  spec.role = role;
  spec.owner = owner;
  spec.placed = placed;
  return spec;
}

TEST(QtRoles, EachRoleIsTheQtWindowOfItsKind) {
  display::QtBackend& backend = TestQtBackend();
  using display::SurfaceRole;
  auto frame = backend.CreateSurface(Spec(21, SurfaceRole::Frame, {100, 100, 400, 300}, "roles frame"));
  auto dialog = backend.CreateSurface(Spec(22, SurfaceRole::Dialog, {0, 0, 200, 100}, "roles dialog", frame.get(), false));
  auto popup = backend.CreateSurface(Spec(23, SurfaceRole::Popup, {120, 130, 80, 60}, "roles popup", frame.get()));
  auto tip = backend.CreateSurface(Spec(24, SurfaceRole::ToolTip, {150, 150, 40, 20}, "roles tip", frame.get()));
  EXPECT_EQ(nullptr, backend.CreateSurface(Spec(25, SurfaceRole::Child, {0, 0, 10, 10}, "roles child")));
  QWidget* frameWidget = WidgetTitled("roles frame");
  QWidget* dialogWidget = WidgetTitled("roles dialog");
  QWidget* popupWidget = WidgetTitled("roles popup");
  QWidget* tipWidget = WidgetTitled("roles tip");
  ASSERT_TRUE(frameWidget && dialogWidget && popupWidget && tipWidget);
  EXPECT_EQ(Qt::Window, frameWidget->windowType());
  EXPECT_EQ(Qt::Dialog, dialogWidget->windowType());
  EXPECT_EQ(Qt::Popup, popupWidget->windowType());
  EXPECT_EQ(Qt::ToolTip, tipWidget->windowType());
  EXPECT_TRUE(tipWidget->windowFlags() & Qt::WindowTransparentForInput);
  // Transient for the owner's window; the dialog centred on the owner.
  ASSERT_NE(nullptr, dialogWidget->windowHandle());
  EXPECT_EQ(frameWidget->windowHandle(), dialogWidget->windowHandle()->transientParent());
  // Centred on the frame's box 100,100 400x300 (its client area lies inside the desktop's frame).
  EXPECT_NEAR(200, dialog->Geometry().x, 4);
  EXPECT_NEAR(200, dialog->Geometry().y, 4);
  EXPECT_EQ((display::Rect{120, 130, 80, 60}), popup->Geometry());
  EXPECT_EQ(display::SurfaceRole::Popup, popup->Role());
}

// A dialog, and a frame made not sizable, keep their box's size: Qt fixes it, so that the window
// manager offers no handle to size them by; a sizable frame stays free.
TEST(QtRoles, OnlyASizableFrameCanBeSizedOnTheDesktop) {
  display::QtBackend& backend = TestQtBackend();
  using display::SurfaceRole;
  auto free = backend.CreateSurface(Spec(51, SurfaceRole::Frame, {10, 10, 300, 200}, "sizable frame"));
  display::SurfaceSpec fixedSpec = Spec(52, SurfaceRole::Frame, {20, 20, 260, 150}, "fixed frame");
  fixedSpec.sizable = false;
  auto fixed = backend.CreateSurface(fixedSpec);
  auto dialog = backend.CreateSurface(Spec(53, SurfaceRole::Dialog, {0, 0, 200, 100}, "fixed dialog", free.get()));
  QWidget* freeWidget = WidgetTitled("sizable frame");
  QWidget* fixedWidget = WidgetTitled("fixed frame");
  QWidget* dialogWidget = WidgetTitled("fixed dialog");
  ASSERT_TRUE(freeWidget && fixedWidget && dialogWidget);
  EXPECT_NE(freeWidget->minimumSize(), freeWidget->maximumSize());
  EXPECT_EQ(QSize(260, 150), fixedWidget->minimumSize());
  EXPECT_EQ(QSize(260, 150), fixedWidget->maximumSize());
  EXPECT_EQ(QSize(200, 100), dialogWidget->maximumSize());
  EXPECT_EQ(dialogWidget->minimumSize(), dialogWidget->maximumSize());
}

TEST(QtRoles, TheDesktopMovingAFrameIsAConfigureEventWithItsNewBox) {
  display::QtBackend& backend = TestQtBackend();
  auto frame = backend.CreateSurface(31, {10, 10, 300, 200}, "moved frame");
  frame->SetVisible(true);
  QWidget* widget = WidgetTitled("moved frame");
  ASSERT_NE(nullptr, widget);
  widget->setGeometry(50, 60, 320, 240);  // as the window manager would
  display::InputEvent in;
  bool configured = false;
  while (backend.Pump().Wait(backend.GetClock().NowMs() + 50, in) == display::WaitResult::Event)
    if (in.kind == display::InputEvent::Kind::Configure && in.surface == 31) configured = in.box == display::Rect{50, 60, 320, 240};
  EXPECT_TRUE(configured);
  EXPECT_EQ(320, frame->Grab().width);  // the picture follows the size
}

TEST(QtRoles, ARaisedFrameBecomesTheActiveWindow) {
  display::QtBackend& backend = TestQtBackend();
  auto first = backend.CreateSurface(41, {10, 10, 200, 100}, "raised first");
  auto second = backend.CreateSurface(42, {40, 40, 200, 100}, "raised second");
  first->SetVisible(true);
  second->SetVisible(true);
  QWidget* firstWidget = WidgetTitled("raised first");
  ASSERT_NE(nullptr, firstWidget);
  first->Raise();
  display::InputEvent in;
  // The desktop activates asynchronously: wait for it with a generous limit.
  for (int i = 0; i < 200 && QApplication::activeWindow() != firstWidget; ++i)
    backend.Pump().Wait(backend.GetClock().NowMs() + 20, in);
  EXPECT_EQ(firstWidget, QApplication::activeWindow());
}

TEST(QtRoles, ASurfacesIconIsItsWindowIconUntilCleared) {
  display::QtBackend& backend = TestQtBackend();
  auto frame = backend.CreateSurface(51, {10, 10, 200, 100}, "icon frame");
  QWidget* widget = WidgetTitled("icon frame");
  ASSERT_NE(nullptr, widget);
  display::Image icon;
  icon.width = 16;
  icon.height = 16;
  icon.argb.assign(16 * 16, 0xFFFF0000);
  icon.argb[0] = 0x00000000;  // a transparent corner
  frame->SetIcon(icon);
  ASSERT_FALSE(widget->windowIcon().isNull());
  const QImage shown = widget->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(0xFFFF0000u, shown.pixel(8, 8));
  EXPECT_EQ(0, qAlpha(shown.pixel(0, 0)));
  frame->SetIcon({});
  EXPECT_TRUE(widget->windowIcon().isNull());
}

}  // namespace
