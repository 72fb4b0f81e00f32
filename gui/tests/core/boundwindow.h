// boundwindow.h - a window of bound widgets on the real firmware server: a system value, a
// generator connector's voltage and its output switch as a check button and two radio buttons,
// and its low level in a parameter entry field and a display field
#pragma once
#include <string>

#include "guiserver.h"

namespace display {
class Backend;
}
class NDWin;
class VyrDsCBut;
class VyrDsRBut;
class VyrDsSTEd;
class VyrParEd;
class VyrParLb;

class BoundWindowTest : public GuiServerTest {
protected:
  // Installs the kit on backend, builds the window and binds its widgets under the handle.
  void OpenWindow(display::Backend* backend);
  // Ends the window (the widgets unregister) and the kit.
  void CloseWindow();

  NDWin* win_ = nullptr;
  VyrDsSTEd* period_ = nullptr;
  VyrDsSTEd* high_ = nullptr;
  VyrDsCBut* output_ = nullptr;
  VyrDsRBut* on_ = nullptr;
  VyrDsRBut* off_ = nullptr;
  VyrParEd* level_ = nullptr;
  VyrParLb* levelShown_ = nullptr;
};
