// editdialog.cpp - the edit dialog: one line of text, returned exactly as typed after OK
#include "panelcore/editdialog.h"

#include "guidebook/ndhelp.h"
#include "oikit/ndcontrols.h"
#include "panelcore/callmember.h"
#include "oikit/ndwidgets.h"

VyreddlgEditDialog::VyreddlgEditDialog() : NDWin("Vyreddlg", "EditDialog") {
  mEdit = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdEditText"));
  mInfo = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaInfo"));
  using Edit = VyreddlgEditDialog;
  SetWgtNfyHandler("STEdEditText", NDSTEd::kNfyValidate, CallMember<Edit, &Edit::ValidateSTEdEditText>, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, CallMember<Edit, &Edit::HitPButCancel>, this);
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, CallMember<Edit, &Edit::HitPButOK>, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, CallMember<Edit, &Edit::HitPButHelp>, this);
}

void VyreddlgEditDialog::SetTransferBuffer(VyreddlgEditDialogTransferBufferTAG* buffer) {
  mBuffer = buffer;
  if (!buffer) return;
  SetLabel(buffer->title.data());
  if (mEdit) mEdit->SetText(buffer->text.data());
  if (mInfo) mInfo->SetLabel(buffer->info.data());
}

VyreddlgEditDialogTransferBufferTAG* VyreddlgEditDialog::LoadProcess(VyreddlgEditDialogTransferBufferTAG* buffer) {
  if (!buffer) return nullptr;
  VyreddlgEditDialog dialog;
  dialog.SetTransferBuffer(buffer);
  dialog.Init();
  dialog.Show();
  void* result = dialog.Process();
  dialog.Terminate();
  return static_cast<VyreddlgEditDialogTransferBufferTAG*>(result);
}

void VyreddlgEditDialog::HitPButOK() {
  if (mEdit && mBuffer) mBuffer->text = mEdit->GetText();
  EndModal(mBuffer);
}

void VyreddlgEditDialog::HitPButCancel() { EndModal(nullptr); }
void VyreddlgEditDialog::HitPButHelp() { NDHelp::HelpOnWindow(this); }
