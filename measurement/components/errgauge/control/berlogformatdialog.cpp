// berlogformatdialog.cpp - the bit-error-ratio "Export/Logfile Format" dialog's layout: locale and
// delimiter, the data saved, the error columns and the example
#include <utility>

#include "errgauge/qzBerLogFileFormatDialog.h"
#include "winlite/combobox.h"
#include "winlite/controls.h"
#include "winlite/dialog.h"
#include "winlite/radiobutton.h"

using namespace winlite;

CqzBerLogFileFormatDialog::CqzBerLogFileFormatDialog(IUnknown* control, QzExportDialogServices services)
    : CqzMeasExportFormatDialog(control, std::move(services),
                                {kDialogId, kLocale, kDelimiter, kBer, kAllData, kAllErrors, kErrorsOf1s, kErrorsOf0s,
                                 kSample, 0}) {}

const DialogTemplate& CqzBerLogFileFormatDialog::DialogResource() const {
  using Dialog = CqzBerLogFileFormatDialog;
  RegisterRadioButton();
  static const DialogTemplate dialog{
      "Export/Logfile Format",
      WS_CAPTION | WS_SYSMENU,
      260,
      210,
      "MS Sans Serif",
      8,
      {
          {WC_BUTTON, "Format:", -1, 4, 0, 252, 42, BS_GROUPBOX},
          {WC_STATIC, "Locale:", -1, 10, 11, 70, 8, SS_LEFT},
          {WC_COMBOBOX, "", Dialog::kLocale, 80, 9, 120, 80, CBS_DROPDOWNLIST | WS_TABSTOP},
          {WC_STATIC, "Character Delimiter:", -1, 10, 27, 70, 8, SS_LEFT},
          {WC_COMBOBOX, "", Dialog::kDelimiter, 80, 25, 60, 80, CBS_DROPDOWN | WS_TABSTOP},
          {WC_BUTTON, "Save to File:", -1, 7, 46, 120, 40, BS_GROUPBOX},
          {WC_RADIOBUTTON, "BER", Dialog::kBer, 14, 58, 100, 10, WS_GROUP | WS_TABSTOP},
          {WC_RADIOBUTTON, "All (BER, Compared bits, Errors)", Dialog::kAllData, 14, 70, 110, 10, 0},
          {WC_BUTTON, "Error Options:", -1, 133, 46, 120, 52, BS_GROUPBOX},
          {WC_BUTTON, "All (of expected 0s and 1s)", Dialog::kAllErrors, 140, 58, 110, 10,
           BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP},
          {WC_BUTTON, "of expected 1s", Dialog::kErrorsOf1s, 140, 70, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
          {WC_BUTTON, "of expected 0s", Dialog::kErrorsOf0s, 140, 82, 110, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
          {WC_STATIC, "Example:", -1, 7, 104, 70, 8, SS_LEFT},
          {WC_EDIT, "", Dialog::kSample, 7, 114, 246, 68, ES_READONLY},
          {WC_BUTTON, "OK", IDOK, 140, 189, 54, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "Cancel", IDCANCEL, 199, 189, 54, 14, BS_PUSHBUTTON | WS_TABSTOP},
      }};
  return dialog;
}
