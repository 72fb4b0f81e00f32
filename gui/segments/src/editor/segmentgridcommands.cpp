// segmentgridcommands.cpp - the segment grid's commands: saving, the modify commands with their
// dialogs, find, the rules that say which may run, and its popup menu
#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "segments/editor/addrdisp.h"
#include "segments/editor/editcommanddialogs.h"
#include "segments/editor/finddialog.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/segmentedit.h"
#include "segments/editor/segmentgridhost.h"
#include "segments/editor/segmentgridmanager.h"
#include "segments/editor/vectortracedialogs.h"
#include "segments/segmentranges.h"
#include "segments/vyrsegmentds.h"
#include "gridblocked.h"

namespace {

constexpr const char* kErrorMarkingCoding = "0K1R";

bool IsErrorMarking(const Dstring& coding) { return coding == Dstring(kErrorMarkingCoding); }

long SelectedTraces(const StateRange& selection) {
  return selection.GetEndTrace() == -1 ? 0 : selection.GetStartTrace() - selection.GetEndTrace() + 1;
}

long SelectedVectors(const StateRange& selection) { return selection.GetEndVector() - selection.GetStartVector() + 1; }

}  // namespace

int SegmentGridManager::SaveSegmentAs(long, long, const Dstring& name, ConditionList& conditions) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::SaveSegmentAs", conditions, [&] {
    if (int result = mEdit->NfySaveSegmentAs(name, conditions)) return result;
    SegmentGridHost* host = Host();
    return host ? host->OpenSegment(name, conditions) : 0;
  });
}

int SegmentGridManager::FindPattern(ConditionList& conditions, FindDirection, VectorTrace) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::FindPattern", conditions, [&] {
    DataeditFindRequest request{mEdit};
    DataeditFindDialog::LoadProcess(&request);
    return 0;
  });
}

int SegmentGridManager::ModifyFill(ConditionList& conditions) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::ModifyFill", conditions, [&] {
    DataeditCodedValues values;
    if (int result = mEdit->GetCoding(values.coding, conditions)) return result;
    values.state = 0;
    if (!DataeditWinSetTo::LoadProcess(&values)) return 0;
    return mEdit->NfyModifyFill(values.coding[static_cast<unsigned long>(values.state)], conditions);
  });
}

int SegmentGridManager::ModifyInvert(ConditionList& conditions) {
  return mEdit ? mEdit->NfyModifyInvert(conditions) : 0;
}

int SegmentGridManager::ModifyMirror(MirrorMode mode, ConditionList& conditions) {
  return mEdit ? mEdit->NfyModifyMirror(mode, conditions) : 0;
}

int SegmentGridManager::ModifyCopy(ConditionList& conditions) { return mEdit ? mEdit->NfyModifyCopy(conditions) : 0; }

int SegmentGridManager::ModifyPaste(ConditionList& conditions) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::ModifyPaste", conditions, [&] {
    if (int result = ResetSelection(conditions)) return result;
    return mEdit->NfyModifyPaste(conditions);
  });
}

int SegmentGridManager::ModifyInsert(ConditionList& conditions, VectorTrace what, InsertMode mode, long count) {
  if (!mEdit || !mEdit->IsOk()) return 0;
  return RunGridBlocked("SegmentGridManager::ModifyInsert", conditions, [&] {
    DataeditInsertDialogTransferBuffer record;
    record.kind = what;
    record.position = mode;
    // Outside binary a digit holds several traces: only the proposed kind is offered.
    record.restricted = mEdit->GetDataFormat() != DATA_FORMAT_BIN;
    record.traces = record.vectors = 1;
    const StateRange* selection = mEdit->HasSelection() ? mEdit->GetSelection() : nullptr;
    if (count > 0) {
      record.traces = record.vectors = count;
    } else if (selection) {
      record.traces = SelectedTraces(*selection);
      record.vectors = SelectedVectors(*selection);
      record.kind = record.traces < record.vectors ? VT_TRACES : VT_VECTORS;
    }
    if (!DataeditInsertDialog::LoadProcess(&record)) return 0;
    return mEdit->NfyModifyInsert(conditions, record.kind, record.position,
                                  record.kind == VT_TRACES ? record.traces : record.vectors);
  });
}

int SegmentGridManager::ModifyDelete(ConditionList& conditions) {
  if (!mEdit || !mEdit->HasSelection() || !mEdit->GetSelection() || !mEdit->GetDs() || !mEdit->IsOk()) return 0;
  return RunGridBlocked("SegmentGridManager::ModifyDelete", conditions, [&] {
    long width = 0, length = 0;
    if (int result = mEdit->GetDs()->GetWidth(width, conditions, 0)) return result;
    if (int result = mEdit->GetDs()->GetLength(length, conditions, 0)) return result;
    const StateRange& selection = *mEdit->GetSelection();
    DataeditDeleteDialogTransferBuffer record;
    record.traces = SelectedTraces(selection);
    record.vectors = SelectedVectors(selection);
    // A selection over every trace deletes whole vectors.
    record.kind = record.traces == width && length >= 1 ? VT_VECTORS : VT_TRACES;
    record.restricted = 1;
    if (!DataeditDeleteDialog::LoadProcess(&record)) return 0;
    return mEdit->NfyModifyDelete(conditions);
  });
}

int SegmentGridManager::ModifySerialize(ConditionList& conditions, Direction direction) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::ModifySerialize", conditions, [&] {
    Direction chosen = direction;
    if (!DataeditWinSerialize::LoadProcess(&chosen)) return 0;
    return mEdit->NfyModifySerialize(conditions, chosen);
  });
}

int SegmentGridManager::ModifyDeserialize(ConditionList& conditions, long traces, long phase) {
  if (!mEdit) return 0;
  return RunGridBlocked("SegmentGridManager::ModifyDeserialize", conditions, [&] {
    DataeditDeserializeParameters parameters{traces, phase};
    if (!DataeditWinDeserialize::LoadProcess(&parameters)) return 0;
    return mEdit->NfyModifyDeserialize(conditions, parameters.traces, parameters.phase);
  });
}

// Editing is switched off exactly for the error-marking coding.
int SegmentGridManager::ModifyCoding(ConditionList& conditions) {
  if (!mEdit) return 0;
  Dstring before, after;
  if (int result = mEdit->GetCoding(before, conditions)) return result;
  if (int result = mEdit->EditCoding(conditions)) return result;
  if (int result = mEdit->GetCoding(after, conditions)) return result;
  if (IsErrorMarking(before) == IsErrorMarking(after)) return 0;
  mEdit->NoEdit(IsErrorMarking(after) ? 1 : 0);
  if (mCodingProc)
    if (int result = mCodingProc(mCodingData, conditions)) return result;
  return RecalculateSize(conditions);
}

unsigned SegmentGridManager::IsFillPossible() { return mEdit ? mEdit->NfyIsFillPossible() : 0; }
unsigned SegmentGridManager::IsInvertPossible() { return mEdit ? mEdit->NfyIsInvertPossible() : 0; }
unsigned SegmentGridManager::IsSerializePossible() { return mEdit ? mEdit->NfyIsSerializePossible() : 0; }
unsigned SegmentGridManager::IsDeserializePossible() { return mEdit ? mEdit->NfyIsDeserializePossible() : 0; }
unsigned SegmentGridManager::IsCodingPossible() { return mEdit ? mEdit->NfyIsCodingPossible() : 0; }
unsigned SegmentGridManager::IsMirrorPossible() { return mEdit ? mEdit->NfyIsMirrorPossible() : 0; }
unsigned SegmentGridManager::IsCopyPossible() { return mEdit ? mEdit->NfyIsCopyPossible() : 0; }
unsigned SegmentGridManager::IsPastePossible() { return mEdit ? mEdit->NfyIsPastePossible() : 0; }
unsigned SegmentGridManager::IsInsertPossible() { return mEdit && mBlock == 0 ? mEdit->NfyIsInsertPossible() : 0; }
unsigned SegmentGridManager::IsDeletePossible() { return mEdit && mBlock == 0 ? mEdit->NfyIsDeletePossible() : 0; }
unsigned SegmentGridManager::IsFindPossible() { return mEdit ? mEdit->NfyIsFindPossible() : 0; }
unsigned SegmentGridManager::IsDirty() { return mEdit ? mEdit->NfyIsDirty() : 0; }

namespace {

constexpr unsigned long kEnabled = 0x02;
constexpr unsigned long kDisabled = 0x01;
constexpr unsigned long kChecked = 0x04;
constexpr unsigned long kUnchecked = 0x08;

unsigned long Possible(unsigned possible) { return possible ? kEnabled : kDisabled; }
unsigned long Check(bool enabled, bool checked) {
  return (enabled ? kEnabled : kDisabled) | (checked ? kChecked : kUnchecked);
}

}  // namespace

unsigned long SegmentGridManager::NfyGetMenuItemState(unsigned short id) {
  if (const unsigned long state = GridItemState(id)) return state;
  SegmentGridHost* host = Host();
  return host ? host->NfyGetHostItemState(id) : 0;
}

unsigned long SegmentGridManager::GridItemState(unsigned short id) {
  const bool digitNumbers = mDispMode == DIGIT_DISP_DIGITS;
  switch (id) {
    case griditem::kCopy: return Possible(IsCopyPossible());
    case griditem::kPaste: return Possible(IsPastePossible());
    case griditem::kInsert: return Possible(IsInsertPossible());
    case griditem::kDelete: return Possible(IsDeletePossible());
    case griditem::kGoTo: return mAddrDisp ? mAddrDisp->NfyGetMenuItemState(id) : 0;
    case griditem::kFind: return Possible(IsFindPossible());
    case griditem::kProperties: return mEdit ? mEdit->NfyGetMenuItemState(id) : kDisabled;
    case griditem::kAddrDecimal: return Check(true, mAddrFormat == ADDR_FORMAT_DEC);
    case griditem::kAddrHex: return Check(true, mAddrFormat == ADDR_FORMAT_HEX);
    case griditem::kAddrOctal: return Check(true, mAddrFormat == ADDR_FORMAT_OCT);
    case griditem::kDataBinary: return Check(digitNumbers, mDataFormat == DATA_FORMAT_BIN);
    case griditem::kDataHex: return Check(digitNumbers, mDataFormat == DATA_FORMAT_HEX);
    case griditem::kDataOctal: return Check(digitNumbers, mDataFormat == DATA_FORMAT_OCT);
    case griditem::kHeaderTerminals: return Check(mPort != 0, mDispMode == DIGIT_DISP_TERMINALS);
    case griditem::kHeaderTerminalNames: return Check(mPort != 0, mDispMode == DIGIT_DISP_TERMINAL_NAMES);
    case griditem::kHeaderConnections: return Check(mPort != 0, mDispMode == DIGIT_DISP_CONNECTIONS);
    case griditem::kHeaderDigits: return Check(mPort != 0, mDispMode == DIGIT_DISP_DIGITS);
    case griditem::kFill: return Possible(IsFillPossible());
    // The mirror items take their state from the item that holds them, which runs nothing itself.
    case griditem::kMirrorMenu:
    case griditem::kMirrorVectors:
    case griditem::kMirrorTraces: return Possible(IsMirrorPossible());
    case griditem::kInvert: return Possible(IsInvertPossible());
    case griditem::kCoding: return Possible(IsCodingPossible());
    case griditem::kSerialize: return Possible(IsSerializePossible());
    case griditem::kDeserialize: return Possible(IsDeserializePossible());
    default: return 0;
  }
}

int SegmentGridManager::RunItem(unsigned short id, ConditionList& conditions) {
  switch (id) {
    case griditem::kCopy: return ModifyCopy(conditions);
    case griditem::kPaste: return ModifyPaste(conditions);
    case griditem::kInsert: return ModifyInsert(conditions, VT_VECTORS, INSERT_BEFORE, -1);
    case griditem::kDelete: return ModifyDelete(conditions);
    case griditem::kFind: return FindPattern(conditions, FIND_FIRST, VT_VECTORS);
    case griditem::kAddrDecimal: return SetAddrFormat(ADDR_FORMAT_DEC, conditions);
    case griditem::kAddrHex: return SetAddrFormat(ADDR_FORMAT_HEX, conditions);
    case griditem::kAddrOctal: return SetAddrFormat(ADDR_FORMAT_OCT, conditions);
    case griditem::kDataBinary: return SetDataFormat(mPort, DATA_FORMAT_BIN, conditions);
    case griditem::kDataHex: return SetDataFormat(mPort, DATA_FORMAT_HEX, conditions);
    case griditem::kDataOctal: return SetDataFormat(mPort, DATA_FORMAT_OCT, conditions);
    case griditem::kHeaderTerminals: return SetDispMode(DIGIT_DISP_TERMINALS, conditions);
    case griditem::kHeaderTerminalNames: return SetDispMode(DIGIT_DISP_TERMINAL_NAMES, conditions);
    case griditem::kHeaderConnections: return SetDispMode(DIGIT_DISP_CONNECTIONS, conditions);
    case griditem::kHeaderDigits: return SetDispMode(DIGIT_DISP_DIGITS, conditions);
    case griditem::kFill: return ModifyFill(conditions);
    case griditem::kMirrorVectors: return ModifyMirror(MIRROR_VECTORS, conditions);
    case griditem::kMirrorTraces: return ModifyMirror(MIRROR_TRACES, conditions);
    case griditem::kInvert: return ModifyInvert(conditions);
    case griditem::kCoding: return ModifyCoding(conditions);
    case griditem::kSerialize: return ModifySerialize(conditions, DIRECTION_NORMAL);
    default: return ModifyDeserialize(conditions, 4, 0);
  }
}

// Go to vector and the properties belong to the address column and the edit widget.
unsigned int SegmentGridManager::NfyItemHit(unsigned short id) {
  if (id == griditem::kGoTo) {
    if (mAddrDisp) mAddrDisp->NfyItemHit(id);
    return 1;
  }
  if (id == griditem::kProperties) return mEdit ? mEdit->NfyItemHit(id) : 1;
  if (id == griditem::kMirrorMenu) return 0;
  if (GridItemState(id) == 0) {
    SegmentGridHost* host = Host();
    return host ? host->NfyHostItemHit(id) : 0;
  }
  RunGridCommand("SegmentGridManager::NfyItemHit", [this, id](ConditionList& conditions) { return RunItem(id, conditions); });
  return 1;
}
