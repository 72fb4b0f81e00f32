// berexportdialogs.cpp - the bit-error-ratio control's export dialogs over the active window,
// with the control's own export support as their services, and its own format dialog's ids
#include <utility>

#include "errgauge/qzBerLogFileFormatDialog.h"
#include "errgauge/qzMeasureBerControl.h"

CqzBerLogFileFormatDialog::CqzBerLogFileFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, kBer, kAllData, kAllErrors, kErrorsOf1s, kErrorsOf0s,
                                 kSample, 0}) {}

HRESULT CqzMeasureBer::ShowExportFormatOptions() {
  return Guarded([&] {
    CqzBerLogFileFormatDialog dialog(static_cast<IqzMeasureBer*>(this),
                                     QzExportServicesOf(GetExportSupport(), GetMiscSupport(), nullptr));
    dialog.DoModal(QzActiveWindow());
    return S_OK;
  });
}

HRESULT CqzMeasureBer::ShowExportOptions() {
  return Guarded([&] { return ShowExportDialog() == S_OK ? ExecuteExport() : S_OK; });
}
