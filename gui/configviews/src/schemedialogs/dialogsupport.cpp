// dialogsupport.cpp - what the scheme's dialogs share: Cancel, Help and the owning dialog
#include "guidebook/ndhelp.h"
#include "configviews/schemedialogs.h"
#include "oikit/ndwidgets.h"

// Recovers a dialog from the client data stored with a button's handler, which is why BindHelp and
// BindCancelAndHelp pass &dialog when binding. Cancel ends the modal run with null, which RunModal
// hands on as a null record.
NDWin* DialogOf(NDRes* source, int nfy) { return static_cast<NDWin*>(source->GetNfyHandlerClientData(nfy)); }

void BindHelp(NDWin& dialog) {
  dialog.SetWgtNfyHandler(
      "PButHelp", NDPBut::kNfyHit,
      [](NDRes* source, int nfy, void*) {
        NDHelp::HelpOnWindow(DialogOf(source, nfy));
        return 0;
      },
      &dialog);
}

void BindCancelAndHelp(NDWin& dialog) {
  dialog.SetWgtNfyHandler(
      "PButCancel", NDPBut::kNfyHit,
      [](NDRes* source, int nfy, void*) {
        DialogOf(source, nfy)->EndModal(nullptr);
        return 0;
      },
      &dialog);
  BindHelp(dialog);
}
