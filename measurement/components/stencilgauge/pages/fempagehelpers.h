// fempagehelpers.h - what the fast eye-mask pages and their point table share: the edited object
// as a fast eye-mask control and a radio button of a dialog
#pragma once

#include "com/comtypes.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"
#include "winlite/dialog.h"
#include "winlite/controls/radiobutton.h"

namespace fempage {

// Null for an object that is not a fast eye-mask control.
inline com::ComPtr<IqzMeasureFastEyeMask> FastEyeMaskOf(IUnknown* object) {
  com::ComPtr<IqzMeasureFastEyeMask> control;
  if (object) object->QueryInterface(IqzMeasureFastEyeMask::Iid(), control.ReceiveVoid());
  return control;
}

// first starts a group of buttons.
inline winlite::DialogItem Radio(const char* text, int id, int x, int y, bool first, int width = 80) {
  return {winlite::WC_RADIOBUTTON, text, id, x, y, width, 10, winlite::WS_TABSTOP | (first ? winlite::WS_GROUP : 0)};
}

}  // namespace fempage
