// dataeditdialog.cpp - the shared construction and fields of the segment editor's dialogs
#include "segments/editor/dataeditdialog.h"

#include <cstdlib>
#include <string>

#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"

namespace {

DataeditDialog* DataeditDialogOf(NDRes* source, int nfy) {
  return static_cast<DataeditDialog*>(source->GetNfyHandlerClientData(nfy));
}

int DataeditOkProc(NDRes* source, int nfy, void*) {
  DataeditDialogOf(source, nfy)->HitPButOK();
  return 0;
}

int DataeditCancelProc(NDRes* source, int nfy, void*) {
  DataeditDialogOf(source, nfy)->HitPButCancel();
  return 0;
}

}  // namespace

DataeditDialog::DataeditDialog(const char* window, const char* okButton) : NDWin("dataedit", window) {
  SetWgtNfyHandler(okButton, NDPBut::kNfyHit, DataeditOkProc, this);
  if (GetNamedWgt("PButCancel")) SetWgtNfyHandler("PButCancel", NDPBut::kNfyHit, DataeditCancelProc, this);
}

NDSTEd* DataeditDialog::Field(const char* name) const { return dynamic_cast<NDSTEd*>(GetNamedWgt(name)); }

NDCBox* DataeditDialog::Combo(const char* name) {
  auto* box = dynamic_cast<NDCBox*>(GetNamedWgt(name));
  if (box) box->Init();
  return box;
}

long DataeditDialog::FieldNumber(const char* name) const {
  const NDSTEd* field = Field(name);
  return field ? std::strtol(field->GetText(), nullptr, 10) : 0;
}

void DataeditDialog::SetFieldNumber(const char* name, long value) {
  if (NDSTEd* field = Field(name)) field->SetText(std::to_string(value).c_str());
}
