// outputlevelexportdialogs.cpp - the output level control's export dialogs over the active
// window, with the control's own export support as their services
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

HRESULT CqzMeasureOutputLevel::ShowExportFormatOptions() {
  return Guarded([&] {
    return QzShowExportFormatOptions(static_cast<IqzMeasureOutputLevel*>(this),
                                     QzExportServicesOf(GetExportSupport(), GetMiscSupport(), nullptr),
                                     QzActiveWindow());
  });
}

HRESULT CqzMeasureOutputLevel::ShowExportOptions() {
  return Guarded([&] {
    const HRESULT chosen = ShowExportDialog();
    return chosen == S_OK ? ExecuteExport() : chosen;
  });
}
