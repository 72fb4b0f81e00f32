// memberhandler.h - a kit notification handler that calls a member of the window it was set for
#pragma once

#include "oikit/ndres.h"

template <class Window, void (Window::*Member)()>
int CallWindowMember(NDRes* source, int nfy, void*) {
  (static_cast<Window*>(source->GetNfyHandlerClientData(nfy))->*Member)();
  return 0;
}
