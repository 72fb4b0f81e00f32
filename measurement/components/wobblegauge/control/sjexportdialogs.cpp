// sjexportdialogs.cpp - the spectral-jitter control's own export-format dialog and its ids
#include <memory>
#include <utility>

#include "winlite/controls/combobox.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSJLogFileFormatDialog.h"

CqzSJLogFileFormatdlg::CqzSJLogFileFormatdlg(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, 0, 0, 0, 0, 0, kSample, 0}) {}

bool CqzSJLogFileFormatdlg::OnCommand(int id, int code) {
  if (id != kDelimiter || code != winlite::CBN_KILLFOCUS) return CqzMeasExportFormatDialog::OnCommand(id, code);
  BuildSample();
  return true;
}

std::unique_ptr<CqzMeasExportFormatDialog> CqzMeasureSpectralJitter::MakeExportFormatDialog(
    IUnknown* control, QzExportDialogServices services) {
  return std::make_unique<CqzSJLogFileFormatdlg>(control, std::move(services));
}
