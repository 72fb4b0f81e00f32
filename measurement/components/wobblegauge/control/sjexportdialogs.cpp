// sjexportdialogs.cpp - the spectral-jitter control's export dialogs over the active window, with
// the control's own export support as their services, and its format dialog's ids
#include <utility>

#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSJLogFileFormatDialog.h"

CqzSJLogFileFormatDialog::CqzSJLogFileFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, 0, 0, 0, 0, 0, kSample, 0}) {}

HRESULT CqzMeasureSpectralJitter::ShowExportFormatOptions() {
  return Guarded([&] {
    CqzSJLogFileFormatDialog dialog(static_cast<IqzMeasureSpectralJitter*>(this),
                                    QzExportServicesOf(GetExportSupport(), GetMiscSupport(), nullptr));
    dialog.DoModal(QzActiveWindow());
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::ShowExportOptions() {
  return Guarded([&] { return ShowExportDialog() == S_OK ? ExecuteExport() : S_OK; });
}
