// berclipboard.cpp - copying marked bit-error-ratio data to the clipboard as "BER Data Internal
// Format" and pasting it as copied data sets
#include "errgauge/qzBERMeasModel.h"
#include "qzframework/persist/qzCopiedData.h"

bool CqzBERMeasModel::CanPasteData() { return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat)); }

HRESULT CqzBERMeasModel::CopyDataToClipboard() {
  return NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, true);
}

HRESULT CqzBERMeasModel::ReadCopiedData(IStream* stream) { return NqzCopiedData::Read(*this, stream, parts_.copied); }

HRESULT CqzBERMeasModel::PasteData() { return NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat); }

HRESULT CqzBERMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
