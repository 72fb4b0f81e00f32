// clicks.h - a left click injected into the newest window of the headless backend, in that
// window's coordinates, as a kit alarm does it while a dialog runs modally
#pragma once

#include "display/headless.h"

inline void ClickNewest(display::HeadlessBackend& backend, int x, int y) {
  for (auto kind : {display::InputEvent::Kind::MouseDown, display::InputEvent::Kind::MouseUp}) {
    display::InputEvent e;
    e.kind = kind;
    e.surface = backend.NewestSurface();
    e.button = 1;
    e.at = {x, y};
    backend.Queue().Inject(e);
  }
}
