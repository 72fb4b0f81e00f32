// sjexportdialogs.cpp - the spectral-jitter control's own export-format dialog and its ids
#include <memory>
#include <utility>

#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSJLogFileFormatDialog.h"

CqzSJLogFileFormatDialog::CqzSJLogFileFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, 0, 0, 0, 0, 0, kSample, 0}) {}

std::unique_ptr<CqzMeasExportFormatDialog> CqzMeasureSpectralJitter::MakeExportFormatDialog(
    IUnknown* control, QzExportDialogServices services) {
  return std::make_unique<CqzSJLogFileFormatDialog>(control, std::move(services));
}
