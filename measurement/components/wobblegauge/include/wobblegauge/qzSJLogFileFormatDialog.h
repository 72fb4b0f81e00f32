// qzSJLogFileFormatDialog.h - the spectral-jitter "Export/Logfile Format" dialog (resource 173):
// the framework's format dialog in its form of locale, delimiter and example alone
//   CqzSJLogFileFormatdlg dialog(control, services);
//   dialog.DoModal(owner);
#pragma once

#include "qzframework/pages/qzMeasExportDialogs.h"

class CqzSJLogFileFormatdlg : public CqzMeasExportFormatDialog {
 public:
  static constexpr int kDialogId = 173;
  static constexpr int kLocale = 1035, kDelimiter = 1046, kSample = 1043;

  CqzSJLogFileFormatdlg(IUnknown* control, QzExportDialogServices services);

 protected:
  // Leaving the delimiter box also makes the text typed there the delimiter and refreshes the
  // example with it.
  bool OnCommand(int id, int code) override;
};
