// eyeclipboard.cpp - copying marked eye data to the clipboard as "EYE Data Internal Format" and
// pasting it as copied data managers
#include "irisgauge/qzEYEMeasModel.h"
#include "qzframework/qzCopiedDataClipboard.h"

namespace {

using EyeClipboard = CqzCopiedDataClipboard<CqzEYEMeasModel, CqzEYEDataMgr>;

unsigned EyeFormat() {
  static const unsigned format = winlite::RegisterClipboardFormat(CqzEYEMeasModel::kClipboardFormat);
  return format;
}

}  // namespace

bool CqzEYEMeasModel::CanPasteData() { return winlite::IsClipboardFormatAvailable(EyeFormat()); }

HRESULT CqzEYEMeasModel::CopyData(bool emptyFirst) {
  return EyeClipboard::Copy(*this, parts_.dataMgr, parts_.copied, EyeFormat(), emptyFirst);
}

HRESULT CqzEYEMeasModel::CopyAllData() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzEYEDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzEYEMeasModel::ReadCopiedData(IStream* stream) { return EyeClipboard::Read(*this, stream, parts_.copied); }

HRESULT CqzEYEMeasModel::PasteData() { return EyeClipboard::Paste(*this, EyeFormat(), parts_.copied); }

HRESULT CqzEYEMeasModel::ClearCopiedData() {
  for (CqzEYEDataMgr& copied : parts_.copied) copied.Finalize();
  parts_.copied.clear();
  UpdateLists();
  return S_OK;
}
