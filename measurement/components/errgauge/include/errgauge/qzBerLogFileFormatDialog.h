// qzBerLogFileFormatDialog.h - the bit-error-ratio "Export/Logfile Format" dialog (resource 173):
// the framework's format dialog under this component's control ids, without the extrapolated flag
//   CqzBerLogFileFormatDialog dialog(control, services);
//   dialog.DoModal(owner);
#pragma once

#include "qzframework/pages/qzMeasExportDialogs.h"

class CqzBerLogFileFormatDialog : public CqzMeasExportFormatDialog {
 public:
  static constexpr int kDialogId = 173;
  static constexpr int kLocale = 1035, kDelimiter = 1046, kBer = 213, kAllData = 1039, kAllErrors = 1040,
                       kErrorsOf1s = 1041, kErrorsOf0s = 1042, kSample = 1043;

  CqzBerLogFileFormatDialog(IUnknown* control, QzExportDialogServices services);

 protected:
  // The framework's handling; leaving the delimiter field also shows the example with what was
  // typed there.
  bool OnCommand(int id, int code) override;
};
