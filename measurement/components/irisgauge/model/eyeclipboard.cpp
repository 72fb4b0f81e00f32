// eyeclipboard.cpp - copying marked eye data to the clipboard as "EYE Data Internal Format" and
// pasting it as copied data managers
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/persist/qzCopiedData.h"

bool CqzEYEMeasModel::CanPasteData() { return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat)); }

HRESULT CqzEYEMeasModel::CopyData(bool emptyFirst) {
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, emptyFirst);
}

HRESULT CqzEYEMeasModel::CopyAllData() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzEYEDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzEYEMeasModel::ReadCopiedData(IStream* stream) { return NqzCopiedData::Read(*this, stream, parts_.copied); }

HRESULT CqzEYEMeasModel::PasteData() { return NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat); }

HRESULT CqzEYEMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
