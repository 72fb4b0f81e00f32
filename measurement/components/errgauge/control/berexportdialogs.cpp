// berexportdialogs.cpp - the bit-error-ratio control's own export-format dialog and its ids
#include <memory>
#include <utility>

#include "errgauge/qzBerLogFileFormatDialog.h"
#include "errgauge/qzMeasureBerControl.h"
#include "winlite/controls/combobox.h"

CqzBerLogFileFormatDialog::CqzBerLogFileFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, kBer, kAllData, kAllErrors, kErrorsOf1s, kErrorsOf0s,
                                 kSample, 0}) {}

bool CqzBerLogFileFormatDialog::OnCommand(int id, int code) {
  const bool handled = CqzMeasExportFormatDialog::OnCommand(id, code);
  if (id == kDelimiter && code == winlite::CBN_KILLFOCUS) BuildSample();
  return handled;
}

std::unique_ptr<CqzMeasExportFormatDialog> CqzMeasureBer::MakeExportFormatDialog(IUnknown* control,
                                                                                 QzExportDialogServices services) {
  return std::make_unique<CqzBerLogFileFormatDialog>(control, std::move(services));
}
