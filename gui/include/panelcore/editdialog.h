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

  // The text is taken as typed: its validation does nothing.
  virtual void ValidateSTEdEditText() {}
  virtual void HitPButCancel();
  virtual void HitPButOK();
  virtual void HitPButHelp();

protected:
  VyreddlgEditDialog();

private:
  NDSTEd* mEdit = nullptr;
  NDTArea* mInfo = nullptr;
  VyreddlgEditDialogTransferBufferTAG* mBuffer = nullptr;
};
