// dialogsupport.h - helpers of the scheme's dialogs: named widgets and the modal run
#pragma once

#include "oikit/ndwin.h"

// The dialog's widget of that name as a W; null when it is missing or of another class.
template <class W>
W* Named(const NDWin& dialog, const char* name) {
  return dynamic_cast<W*>(dialog.GetNamedWgt(name));
}

// Runs a dialog modally: the record after OK, null after Cancel.
template <class Dialog, class Request>
Request* RunModal(Request* request) {
  if (request == nullptr) return nullptr;
  Dialog dialog(request);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<Request*>(result);
}
