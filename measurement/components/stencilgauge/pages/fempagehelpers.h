// fempagehelpers.h - what the fast eye-mask pages and their point table share: the edited object
// as a fast eye-mask control
#pragma once

#include "com/comtypes.h"
#include "stencilgauge/qzMeasureFastEyeMask.h"

namespace fempage {

// Null for an object that is not a fast eye-mask control.
inline com::ComPtr<IqzMeasureFastEyeMask> FastEyeMaskOf(IUnknown* object) {
  com::ComPtr<IqzMeasureFastEyeMask> control;
  if (object) object->QueryInterface(IqzMeasureFastEyeMask::Iid(), control.ReceiveVoid());
  return control;
}

}  // namespace fempage
