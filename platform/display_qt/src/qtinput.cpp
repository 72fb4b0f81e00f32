// qtinput.cpp - Qt keys and modifiers to the kit's codes
#include "display/keycodes.h"
#include "qtparts.h"

namespace display {

int KitModifiers(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  int bits = 0;
  for (const QtKeyMapping& m : kQtModifiers)
    if (modifiers.toInt() & m.qt) bits |= m.kit;
  if (buttons & Qt::LeftButton) bits |= modifier::kLeftButton;
  if (buttons & Qt::RightButton) bits |= modifier::kRightButton;
  if (buttons & Qt::MiddleButton) bits |= modifier::kMiddleButton;
  return bits;
}

int KitKey(int qtKey) {
  for (const QtKeyMapping& m : kQtKeys)
    if (m.qt == qtKey) return m.kit;
  return 0;
}

}  // namespace display
