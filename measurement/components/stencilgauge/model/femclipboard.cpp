// femclipboard.cpp - copying marked fast eye-mask data to the clipboard as "FEM Data Internal
// Format" and pasting it as copied data sets
#include "qzframework/persist/qzCopiedData.h"
#include "stencilgauge/qzFEMMeasModel.h"

bool CqzFEMMeasModel::CanPasteData() { return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat)); }

HRESULT CqzFEMMeasModel::CopyDataToClipboard() {
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, true);
}

HRESULT CqzFEMMeasModel::ReadCopiedData(IStream* stream) { return NqzCopiedData::Read(*this, stream, parts_.copied); }

HRESULT CqzFEMMeasModel::PasteData() { return NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat); }

HRESULT CqzFEMMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
