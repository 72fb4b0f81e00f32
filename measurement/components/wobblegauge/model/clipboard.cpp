// clipboard.cpp - marked spectra to and from the clipboard as copied data managers
#include "qzframework/persist/qzCopiedData.h"
#include "winlite/msgbox.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

bool CqzSPECJITMeasModel::CanPasteData() {
  return NqzCopiedData::IsOnClipboard(NqzCopiedData::Format(kClipboardFormat));
}

HRESULT CqzSPECJITMeasModel::ReportClipboardFailure(HRESULT result, const char* caption) {
  if (SUCCEEDED(result)) return result;
  SetLastError(result, std::string());
  std::string text;
  GetLastError(text);
  ShowMessage(text, caption, winlite::MB_OK, winlite::IDOK);
  return result;
}

HRESULT CqzSPECJITMeasModel::CopyDataToClipboard() {
  return ReportClipboardFailure(NqzCopiedData::Copy(*this, parts_.dataMgr, parts_.copied, kClipboardFormat, false),
                                "CopyData to Clipboard Error");
}

HRESULT CqzSPECJITMeasModel::CopyAllToClipboard() {
  parts_.dataMgr.MarkAllForCopy();
  for (CqzSPECJITDataMgr& copied : parts_.copied) copied.MarkAllForCopy();
  return CopyDataToClipboard();
}

HRESULT CqzSPECJITMeasModel::ReadCopiedData(IStream* stream) {
  return NqzCopiedData::Read(*this, stream, parts_.copied);
}

HRESULT CqzSPECJITMeasModel::PasteData() {
  return ReportClipboardFailure(NqzCopiedData::Paste(*this, parts_.copied, kClipboardFormat),
                                "PasteData from Clipboard Error");
}

HRESULT CqzSPECJITMeasModel::ClearCopiedData() { return NqzCopiedData::Clear(*this, parts_.copied); }
