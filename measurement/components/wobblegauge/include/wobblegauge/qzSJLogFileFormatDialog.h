// qzSJLogFileFormatDialog.h - the spectral-jitter "Export/Logfile Format" dialog (resource 173):
// the framework's format dialog in its form of locale, delimiter and example alone
//   CqzSJLogFileFormatDialog dialog(control, services);
//   dialog.DoModal(owner);
#pragma once

#include "qzframework/pages/qzMeasExportDialogs.h"

class CqzSJLogFileFormatDialog : public CqzMeasExportFormatDialog {
 public:
  static constexpr int kDialogId = 173;
  static constexpr int kLocale = 1035, kDelimiter = 1046, kSample = 1043;

  CqzSJLogFileFormatDialog(IUnknown* control, QzExportDialogServices services);
};
