// queuedinput.h - mouse input queued on the headless backend for the tests' kit windows
#pragma once

#include "display/headless.h"

// A press and release of a button (1 left, 3 right) at (x, y) of a surface; nothing runs yet.
inline void QueueClick(display::HeadlessBackend& backend, int surface, int x, int y, int button) {
  for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = surface;
    e.at = {x, y};
    e.button = button;
    backend.Queue().Inject(e);
  }
}

// The mouse moved to (x, y) of a surface; nothing runs yet.
inline void QueueMove(display::HeadlessBackend& backend, int surface, int x, int y) {
  display::InputEvent e;
  e.kind = display::InputEvent::Kind::MouseMove;
  e.surface = surface;
  e.at = {x, y};
  backend.Queue().Inject(e);
}
