// exportservices.cpp - the export dialogs' services taken from a control's support objects, and the
// export dialog shown with them
#include "qzframework/control/qzTavMeasExportBaseImpl.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "qzframework/pages/qzMeasExportDialogs.h"
#include "winlite/htmlhelp.h"

QzExportDialogServices QzExportServicesOf(CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc,
                                          const CqzMeasComponentApp* application) {
  QzExportDialogServices services;
  services.checkDiskSpace = [&exporting](BSTR root, double* required, double* available, VARIANT_BOOL* enough) {
    return exporting.CheckDiskSpace(root, required, available, enough);
  };
  services.executeSample = [&exporting] { return exporting.ExecuteExportSample(); };
  services.application = application;
  services.showHelp = [&misc](DWORD context) {
    misc.MeasureWinHelp(0, nullptr, LONG(winlite::HH_HELP_CONTEXT), LONG(context));
  };
  return services;
}

HRESULT QzShowExportDialog(IDispatch* control, CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc) {
  try {
    return QzShowExportOptions(control, QzExportServicesOf(exporting, misc, nullptr), QzActiveWindow());
  } catch (...) {
    return E_FAIL;
  }
}
