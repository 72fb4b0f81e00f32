// childwidgets.h - what the tool windows do with their named widgets: enable one on a
// condition, and hand a widget's notification to a member of the window
#pragma once

#include "oikit/ndres.h"
#include "oikit/ndwgt.h"

// Enables or disables the widget; null is ignored.
inline void EnableWgtIf(NDWgt* wgt, bool enabled) {
  if (!wgt) return;
  if (enabled)
    wgt->Enable();
  else
    wgt->Disable();
}

// A kit notification handler whose client data is the window: it calls the member.
//   button->SetNfyHandler(NDPBut::kNfyHit, CallWindowMember<MyWin, &MyWin::HitPButFirst>, this);
template <class Window, void (Window::*Member)()>
int CallWindowMember(NDRes* source, int nfy, void*) {
  (static_cast<Window*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}
