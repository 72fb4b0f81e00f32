// configtemplate.cpp - the configuration dialog's controls (positions in dialog units)
#include "configtemplate.h"

#include "configdialog.h"
#include "winlite/controls.h"
#include "winlite/controls/updown.h"

namespace lansetup {

const winlite::DialogTemplate& ConfigTemplate() {
  using namespace winlite;
  constexpr DWORD kTab = WS_TABSTOP;
  constexpr DWORD kArrows = UDS_ALIGNRIGHT | UDS_ARROWKEYS;
  static const DialogTemplate dialog{
      "Internal Instrument Configuration", WS_CAPTION | WS_SYSMENU, 232, 170, "MS Sans Serif", 8,
      {
          {WC_STATIC, "Questions?  Press the Help button below.  Recommended default values are shown.", -1, 7, 7,
           218, 18, SS_LEFT},
          {WC_STATIC, "Configure inst0,GPIB27,LU=8 on one, and gpib0,GPIB28,LU=7 on another.", -1, 7, 27, 218, 18,
           SS_LEFT},
          {WC_STATIC, "Wexl Interface Name:", -1, 7, 52, 80, 8, SS_LEFT},
          {WC_EDIT, "", kWexlName, 95, 50, 70, 12, ES_AUTOHSCROLL | kTab},
          {WC_STATIC, "VISA Interface Name:", -1, 7, 70, 80, 8, SS_LEFT},
          {WC_EDIT, "", kVisaName, 95, 68, 70, 12, ES_AUTOHSCROLL | kTab},
          {UPDOWN_CLASS, "", kVisaSpin, 165, 68, 11, 12, kArrows},
          {WC_STATIC, "Logical Unit:", -1, 7, 88, 80, 8, SS_LEFT},
          {WC_EDIT, "", kUnit, 95, 86, 40, 12, ES_READONLY | kTab},
          {UPDOWN_CLASS, "", kUnitSpin, 135, 86, 11, 12, kArrows},
          {WC_STATIC, "Bus Address:", -1, 7, 106, 80, 8, SS_LEFT},
          {WC_EDIT, "", kBusAddress, 95, 104, 40, 12, ES_READONLY | kTab},
          {UPDOWN_CLASS, "", kBusSpin, 135, 104, 11, 12, kArrows},
          {WC_BUTTON, "Log Errors", kLogErrors, 95, 122, 70, 10, BS_AUTOCHECKBOX | kTab},
          {WC_BUTTON, "Edit VISA Config...", kEditVisaConfig, 7, 122, 80, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "OK", IDOK, 7, 149, 50, 14, BS_DEFPUSHBUTTON | kTab},
          {WC_BUTTON, "Cancel", IDCANCEL, 63, 149, 50, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Help", kHelp, 119, 149, 50, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Defaults", kDefaults, 175, 149, 50, 14, BS_PUSHBUTTON | kTab},
      }};
  return dialog;
}

}  // namespace lansetup
