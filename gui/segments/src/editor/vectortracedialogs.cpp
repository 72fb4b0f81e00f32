// vectortracedialogs.cpp - the delete and insert dialogs
#include "segments/editor/vectortracedialogs.h"

#include <cstdlib>

#include "oikit/ndcbox.h"
#include "oikit/ndcontrols.h"

namespace {

int VectorTraceChosenProc(NDRes* source, int nfy, void*) {
  static_cast<VectorTraceDialog*>(source->GetNfyHandlerClientData(nfy))->EltSelectedCBoxVectorTrace();
  return 0;
}

// The id of the combo's current element; the fallback without one.
int VectorTraceChosenId(const NDWin& dialog, const char* combo, int fallback) {
  const auto* box = dynamic_cast<const NDCBox*>(dialog.GetNamedWgt(combo));
  return box && box->GetCurElt() != ND_NOT_FOUND ? box->GetEltId(box->GetCurElt()) : fallback;
}

}  // namespace

VectorTraceDialog::VectorTraceDialog(const char* window, const char* sizeField, void* record, long& traces,
                                     long& vectors, VectorTrace& kind, long restricted)
    : DataeditDialog(window, "PButOK"), mSizeField(sizeField), mRecordAddress(record), mTraces(traces), mVectors(vectors), mKind(kind),
      mRestricted(restricted) {
  SetWgtNfyHandler("CBoxVectorTrace", NDCBox::kNfyEltSelected, VectorTraceChosenProc, this);
}

VectorTrace VectorTraceDialog::ChosenKind() const {
  return VectorTraceChosenId(*this, "CBoxVectorTrace", mKind) == VT_TRACES ? VT_TRACES : VT_VECTORS;
}

void VectorTraceDialog::NfyInit() {
  DataeditDialog::NfyInit();
  SetFieldNumber(mSizeField, mKind == VT_TRACES ? mTraces : mVectors);
  NDCBox* box = Combo("CBoxVectorTrace");
  if (!box) return;
  box->SelectElt(mKind, 0);
  if (mRestricted == 0) return;
  for (int index = box->GetMaxElts() - 1; index >= 0; --index)
    if (index != mKind) box->RemoveElt(index);
  box->SelectElt(0, 0);
}

void VectorTraceDialog::EltSelectedCBoxVectorTrace() {
  SetFieldNumber(mSizeField, ChosenKind() == VT_TRACES ? mTraces : mVectors);
}

void VectorTraceDialog::HitPButOK() {
  mKind = ChosenKind();
  const NDSTEd* field = Field(mSizeField);
  const long count = field ? static_cast<long>(std::strtoul(field->GetText(), nullptr, 10)) : 0;
  (mKind == VT_TRACES ? mTraces : mVectors) = count;
  EndModal(mRecordAddress);
}

DataeditDeleteDialog::DataeditDeleteDialog(DataeditDeleteDialogTransferBuffer* record)
    : VectorTraceDialog("DeleteDialog", "STEdDeleteSize", record, record->traces, record->vectors, record->kind,
                        record->restricted) {}

DataeditInsertDialog::DataeditInsertDialog(DataeditInsertDialogTransferBuffer* record)
    : VectorTraceDialog("InsertDialog", "STEdInsertSize", record, record->traces, record->vectors, record->kind,
                        record->restricted),
      mRecord(record) {}

void DataeditInsertDialog::NfyInit() {
  VectorTraceDialog::NfyInit();
  if (NDCBox* box = Combo("CBoxBeforeAfter")) box->SelectElt(mRecord->position, 0);
}

void DataeditInsertDialog::HitPButOK() {
  mRecord->position = VectorTraceChosenId(*this, "CBoxBeforeAfter", mRecord->position) == INSERT_AFTER ? INSERT_AFTER
                                                                                          : INSERT_BEFORE;
  VectorTraceDialog::HitPButOK();
}
