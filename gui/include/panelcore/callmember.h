// callmember.h - a kit notification handler that calls a member of the window it was bound for
#pragma once

#include "oikit/ndres.h"

// Bound with the window as the handler's client data:
//   SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<MyDialog, &MyDialog::HitPButOK>, this);
template <class Window, void (Window::*Member)()>
int CallMember(NDRes* source, int nfy, void*) {
  (static_cast<Window*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}
