// olevclipboard.cpp - copying marked output level data to the clipboard as "OLEV Data Internal
// Format" and pasting it as copied data sets
#include "qzframework/persist/qzCopiedData.h"
#include "swinggauge/qzOLEVMeasModel.h"

bool CqzOLEVMeasModel::CanPasteData() { return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat)); }

HRESULT CqzOLEVMeasModel::CopyDataToClipboard() {
  // Added beside what the clipboard holds: it is not emptied first.
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, false);
}

HRESULT CqzOLEVMeasModel::CopyAllToClipboard() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzOLEVDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzOLEVMeasModel::ReadCopiedData(IStream* stream) { return NqzCopiedData::Read(*this, stream, parts_.copied); }

HRESULT CqzOLEVMeasModel::PasteData() { return NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat); }

HRESULT CqzOLEVMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
