// qtinput_test.cpp - Qt input on a surface's widget arrives in the pump as kit input
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "display/keycodes.h"
#include "display/services.h"
#include "qtbackendfixture.h"
#include "qttoplevel.h"

namespace {

TEST(QtInput, MouseKeysAndCloseBecomeKitInput) {
  display::QtBackend& backend = TestQtBackend();
  auto surface = backend.CreateSurface(7, {0, 0, 100, 80}, "input test");
  QWidget* widget = WidgetTitled("input test");
  ASSERT_NE(nullptr, widget);

  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), QPointF(12, 34), Qt::RightButton,
                    Qt::RightButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(widget, &press);
  QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::ControlModifier);
  QCoreApplication::sendEvent(widget, &left);
  QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(widget, &letter);
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QString(QChar(0x03)));
  QCoreApplication::sendEvent(widget, &copy);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &f1);
  QCloseEvent close;
  QCoreApplication::sendEvent(widget, &close);
  EXPECT_FALSE(close.isAccepted());  // the kit decides whether the window closes

  struct Expected {
    display::InputEvent::Kind kind;
    int key;
    char32_t ch;
    int modifiers;
  } expected[] = {
      {display::InputEvent::Kind::MouseDown, 0, 0, display::modifier::kShift | display::modifier::kRightButton},
      {display::InputEvent::Kind::Key, display::key_code::kLeft, 0, display::modifier::kControl},
      {display::InputEvent::Kind::Key, 0, U'a', 0},
      {display::InputEvent::Kind::Key, 0, U'c', display::modifier::kControl},  // not the control character
      {display::InputEvent::Kind::Key, display::key_code::kF1, 0, 0},
      {display::InputEvent::Kind::Close, 0, 0, 0},
  };
  surface->SetCursorShape(1);
  EXPECT_EQ(Qt::WaitCursor, widget->cursor().shape());
  surface->SetCursorShape(99);
  EXPECT_EQ(Qt::ArrowCursor, widget->cursor().shape());
  for (const Expected& e : expected) {
    display::InputEvent in;
    ASSERT_EQ(display::WaitResult::Event, backend.Pump().Wait(backend.GetClock().NowMs(), in));
    EXPECT_EQ(e.kind, in.kind);
    EXPECT_EQ(7, in.surface);
    EXPECT_EQ(e.key, in.key);
    EXPECT_EQ(e.ch, in.ch);
    EXPECT_EQ(e.modifiers, in.modifiers);
    if (in.kind == display::InputEvent::Kind::MouseDown) {
      EXPECT_EQ((display::Point{12, 34}), in.at);
      EXPECT_EQ(3, in.button);
    }
  }
}

}  // namespace
