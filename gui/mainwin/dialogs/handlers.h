// handlers.h - a kit notification handler that calls a member of the window it was bound for,
// and a widget enabled by a condition
#pragma once

#include "oikit/ndwgt.h"

template <class Window, void (Window::*Member)()>
int CallMember(NDRes* source, int nfy, void*) {
  (static_cast<Window*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}

// A missing widget (null) is ignored.
inline void EnableIf(NDWgt* wgt, bool enabled) {
  if (wgt == nullptr) return;
  if (enabled)
    wgt->Enable();
  else
    wgt->Disable();
}
