// handlers.h - a kit notification handler that calls a member of the window it was bound for,
// and a widget enabled by a condition
#pragma once

#include "oikit/ndwgt.h"
#include "panelcore/callmember.h"

// A missing widget (null) is ignored.
inline void EnableIf(NDWgt* wgt, bool enabled) {
  if (wgt == nullptr) return;
  if (enabled)
    wgt->Enable();
  else
    wgt->Disable();
}
