// editcommanddialogs.cpp - the set-to, serialize and deserialize dialogs
#include "segments/editor/editcommanddialogs.h"

#include <string>

#include "guidebook/ndhelp.h"
#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"
#include "oikit/ndwidgets.h"

namespace {

int DataeditHelpProc(NDRes* source, int nfy, void*) {
  NDHelp::HelpOnWindow(static_cast<NDWin*>(source->GetNfyHandlerClientData(nfy)));
  return 0;
}

NDRBut* DataeditRadioButton(const NDWin& dialog, const char* name) { return dynamic_cast<NDRBut*>(dialog.GetNamedWgt(name)); }

}  // namespace

DataeditWinSetTo::DataeditWinSetTo(DataeditCodedValues* record) : DataeditDialog("WinSetTo", "PButOk"), mRecord(record) {}

void DataeditWinSetTo::NfyInit() {
  DataeditDialog::NfyInit();
  NDCBox* box = Combo("CBoxSetTo");
  if (!box) return;
  const std::string coding = mRecord->coding.c_str();
  for (std::size_t i = 0; i < coding.size(); ++i)
    if (coding[i] != ' ') box->AppendElt(std::string(1, coding[i]).c_str(), int(i));
  if (mRecord->state >= 0 && mRecord->state < box->GetMaxElts()) box->SelectElt(int(mRecord->state), 0);
}

void DataeditWinSetTo::HitPButOK() {
  const auto* box = dynamic_cast<const NDCBox*>(GetNamedWgt("CBoxSetTo"));
  if (box && box->GetCurElt() != ND_NOT_FOUND) mRecord->state = box->GetEltId(box->GetCurElt());
  EndModal(mRecord);
}

DataeditWinSerialize::DataeditWinSerialize(Direction* record) : DataeditDialog("WinSerialize", "PButOK"), mRecord(record) {
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, DataeditHelpProc, this);
}

void DataeditWinSerialize::NfyInit() {
  DataeditDialog::NfyInit();
  if (NDRBut* normal = DataeditRadioButton(*this, "RButNormal")) normal->SetState(1);
}

void DataeditWinSerialize::HitPButOK() {
  const NDRBut* normal = DataeditRadioButton(*this, "RButNormal");
  *mRecord = normal && normal->GetState() ? DIRECTION_NORMAL : DIRECTION_REVERSE;
  EndModal(mRecord);
}

DataeditWinDeserialize::DataeditWinDeserialize(DataeditDeserializeParameters* record)
    : DataeditDialog("WinDeserialize", "PButOK"), mRecord(record) {
  SetWgtNfyHandler("PButHelp", NDPBut::kNfyHit, DataeditHelpProc, this);
}

void DataeditWinDeserialize::NfyInit() {
  DataeditDialog::NfyInit();
  SetFieldNumber("STEdNumTraces", mRecord->traces);
  SetFieldNumber("STEdPhase", mRecord->phase);
}

void DataeditWinDeserialize::HitPButOK() {
  mRecord->traces = FieldNumber("STEdNumTraces");
  mRecord->phase = FieldNumber("STEdPhase");
  EndModal(mRecord);
}
