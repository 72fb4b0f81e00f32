// editdialog.h - the modal dialog that edits one line of text under a title and an explanation
#pragma once
#include "containers/rwcstring.h"
#include "oikit/ndwin.h"

class NDSTEd;
class NDTArea;

struct VyreddlgEditDialogTransferBufferTAG {
  RWCString title;
  RWCString text;  // the text to edit: the initial text in, the edited text out
  RWCString info;
};

class VyreddlgEditDialog : public NDWin {
public:
  // The buffer with the edited text after OK; null after Cancel (or a closed window).
  static VyreddlgEditDialogTransferBufferTAG* LoadProcess(VyreddlgEditDialogTransferBufferTAG* buffer);
  void SetTransferBuffer(VyreddlgEditDialogTransferBufferTAG* buffer);

private:
  VyreddlgEditDialog();
  static int HitPButOK(NDRes* source, int nfy, void* data);
  static int HitPButCancel(NDRes* source, int nfy, void* data);
  static int HitPButHelp(NDRes* source, int nfy, void* data);
  NDSTEd* mEdit = nullptr;
  NDTArea* mInfo = nullptr;
  VyreddlgEditDialogTransferBufferTAG* mBuffer = nullptr;
};
