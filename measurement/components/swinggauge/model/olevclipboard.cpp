// olevclipboard.cpp - copying marked output level data to the clipboard as "OLEV Data Internal
// Format" and pasting it as copied data sets
#include "qzframework/qzCopiedDataClipboard.h"
#include "swinggauge/qzOLEVMeasModel.h"

namespace {

using OlevClipboard = CqzCopiedDataClipboard<CqzOLEVMeasModel, CqzOLEVDataMgr>;

unsigned OlevFormat() {
  static const unsigned format = winlite::RegisterClipboardFormat(CqzOLEVMeasModel::kClipboardFormat);
  return format;
}

}  // namespace

bool CqzOLEVMeasModel::CanPasteData() { return winlite::IsClipboardFormatAvailable(OlevFormat()); }

HRESULT CqzOLEVMeasModel::CopyDataToClipboard() {
  // Added beside what the clipboard holds: it is not emptied first.
  return OlevClipboard::Copy(*this, parts_.dataMgr, parts_.copied, OlevFormat(), false);
}

HRESULT CqzOLEVMeasModel::CopyAllToClipboard() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzOLEVDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzOLEVMeasModel::ReadCopiedData(IStream* stream) { return OlevClipboard::Read(*this, stream, parts_.copied); }

HRESULT CqzOLEVMeasModel::PasteData() { return OlevClipboard::Paste(*this, OlevFormat(), parts_.copied); }
