// clipboard.cpp - a failed copy or paste of marked spectra as the last error and in a box
#include "winlite/msgbox.h"
#include "wobblegauge/qzSPECJITMeasModel.h"

HRESULT CqzSPECJITMeasModel::ReportClipboardFailure(HRESULT result, const char* caption) {
  if (SUCCEEDED(result)) return result;
  SetLastError(result, std::string());
  std::string text;
  GetLastError(text);
  ShowMessage(text, caption, winlite::MB_OK, winlite::IDOK);
  return result;
}

HRESULT CqzSPECJITMeasModel::CopyDataToClipboard() {
  return ReportClipboardFailure(CqzComponentModel_t::CopyDataToClipboard(), "CopyData to Clipboard Error");
}

HRESULT CqzSPECJITMeasModel::PasteData() {
  return ReportClipboardFailure(CqzComponentModel_t::PasteData(), "PasteData from Clipboard Error");
}
