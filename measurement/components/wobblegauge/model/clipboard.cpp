// clipboard.cpp - marked spectra to and from the clipboard as copied data managers
#include "qzframework/persist/qzCopiedData.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

bool CqzSPECJITMeasModel::CanPasteData() {
  return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat));
}

HRESULT CqzSPECJITMeasModel::CopyDataToClipboard() {
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, false);
}

HRESULT CqzSPECJITMeasModel::CopyAllToClipboard() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzSPECJITDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzSPECJITMeasModel::ReadCopiedData(IStream* stream) {
  return NqzCopiedData::Read(*this, stream, parts_.copied);
}

HRESULT CqzSPECJITMeasModel::PasteData() { return NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat); }

HRESULT CqzSPECJITMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
