// editdialog.cpp - the edit dialog: one line of text, returned exactly as typed after OK
#include "panelcore/editdialog.h"

#include "guidebook/ndhelp.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"

namespace {

VyreddlgEditDialog* EditDialogOf(NDRes* source, int nfy) {
  return static_cast<VyreddlgEditDialog*>(source->GetNfyHandlerClientData(nfy));
}

}  // namespace

VyreddlgEditDialog::VyreddlgEditDialog() : NDWin("Vyreddlg", "EditDialog") {
  mEdit = dynamic_cast<NDSTEd*>(GetNamedWgt("STEdEditText"));
  mInfo = dynamic_cast<NDTArea*>(GetNamedWgt("TAreaInfo"));
  SetWgtNfyHandler("PButOK", NDPBut::kNfyHit, HitPButOK, this);
  SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, HitPButCancel, this);
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, HitPButHelp, this);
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

int VyreddlgEditDialog::HitPButOK(NDRes* source, int nfy, void*) {
  VyreddlgEditDialog* dialog = EditDialogOf(source, nfy);
  if (dialog->mEdit && dialog->mBuffer) dialog->mBuffer->text = dialog->mEdit->GetText();
  dialog->EndModal(dialog->mBuffer);
  return 0;
}

int VyreddlgEditDialog::HitPButCancel(NDRes* source, int nfy, void*) {
  EditDialogOf(source, nfy)->EndModal(nullptr);
  return 0;
}

int VyreddlgEditDialog::HitPButHelp(NDRes* source, int nfy, void*) {
  NDHelp::HelpOnWindow(EditDialogOf(source, nfy));
  return 0;
}
