// exportservices.cpp - the export dialogs' services taken from a control's support objects, and the
// export and export-format dialogs shown with them
#include <memory>
#include <utility>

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

HRESULT QzShowExportFormatDialog(IUnknown* control, CqzTavMeasExportBaseImpl& exporting, CqzTavMeasMiscBaseImpl& misc,
                                 QzExportFormatDialogMaker make) {
  QzExportDialogServices services = QzExportServicesOf(exporting, misc, nullptr);
  const std::unique_ptr<CqzMeasExportFormatDialog> dialog =
      make != nullptr ? make(control, std::move(services))
                      : std::make_unique<CqzMeasExportFormatDialog>(control, std::move(services));
  dialog->DoModal(QzActiveWindow());
  return S_OK;
}
