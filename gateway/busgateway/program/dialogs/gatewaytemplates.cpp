// gatewaytemplates.cpp - the gateway's dialogs (positions in dialog units)
#include "busgateway/gatewaytemplates.h"

#include "busgateway/gatewaylamp.h"
#include "busgateway/gatewaynames.h"
#include "winlite/controls/combobox.h"
#include "winlite/controls.h"
#include "winlite/controls/listbox.h"
#include "winlite/controls/updown.h"
#include "winlite/editfocus.h"

namespace gateway {

namespace {

using namespace winlite;

constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kCaption = WS_CAPTION | WS_SYSMENU;
constexpr DWORD kDepthArrows = UDS_AUTOBUDDY | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;

}  // namespace

const DialogTemplate& MainTemplate() {
  static const DialogTemplate dialog{
      kWindowTitle, kCaption | WS_MINIMIZEBOX, 262, 26, "MS Sans Serif", 8,
      {
          {WC_BUTTON, "Interfaces", kInterfacesButton, 4, 6, 44, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Settings", kSettingsButton, 52, 6, 44, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Buffers", kBuffersButton, 100, 6, 44, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Info", kInfoButton, 148, 6, 44, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Exit", kExitButton, 196, 6, 44, 14, BS_PUSHBUTTON | kTab},
          {kLampClass, "", kStatusPicture, 246, 8, 10, 10, 0},
      }};
  return dialog;
}

const DialogTemplate& MonitorTemplate() {
  static const DialogTemplate dialog{
      "GPIB Monitor", kCaption | WS_MINIMIZEBOX, 330, 222, "MS Sans Serif", 8,
      {
          {WC_BUTTON, "Read", -1, 7, 4, 155, 190, BS_GROUPBOX},
          {kLampClass, "", kReadActivity, 14, 16, 10, 10, 0},
          {kLampClass, "", kReadError, 28, 16, 10, 10, kLampError},
          {WC_BUTTON, "Enabled", kReadEnabled, 44, 16, 40, 10, BS_AUTOCHECKBOX | kTab},
          {WC_BUTTON, "Clear", kReadClear, 118, 14, 38, 14, BS_PUSHBUTTON | kTab},
          {WC_LISTBOX, "", kReadList, 14, 32, 142, 138, LBS_NOSEL},
          {WC_STATIC, "Lines:", -1, 14, 176, 24, 8, SS_LEFT},
          {WC_EDIT, "", kReadDepth, 40, 174, 40, 12, ES_NUMBER | kTab},
          {UPDOWN_CLASS, "", kReadDepthSpin, 0, 0, 10, 12, kDepthArrows},
          {WC_BUTTON, "Write", -1, 168, 4, 155, 190, BS_GROUPBOX},
          {kLampClass, "", kWriteActivity, 175, 16, 10, 10, 0},
          {kLampClass, "", kWriteError, 189, 16, 10, 10, kLampError},
          {WC_BUTTON, "Enabled", kWriteEnabled, 205, 16, 40, 10, BS_AUTOCHECKBOX | kTab},
          {WC_BUTTON, "Clear", kWriteClear, 279, 14, 38, 14, BS_PUSHBUTTON | kTab},
          {WC_LISTBOX, "", kWriteList, 175, 32, 142, 138, LBS_NOSEL},
          {WC_STATIC, "Lines:", -1, 175, 176, 24, 8, SS_LEFT},
          {WC_EDIT, "", kWriteDepth, 201, 174, 40, 12, ES_NUMBER | kTab},
          {UPDOWN_CLASS, "", kWriteDepthSpin, 0, 0, 10, 12, kDepthArrows},
          {WC_STATIC, "Last Error:", -1, 7, 203, 38, 8, SS_LEFT},
          {WC_EDIT, "", kLastError, 47, 201, 218, 12, ES_READONLY},
          {WC_BUTTON, "Close", IDOK, 273, 200, 50, 14, BS_DEFPUSHBUTTON | kTab},
      }};
  return dialog;
}

// The time-outs pass through the dialog unseen; the hidden default button takes Enter.
const DialogTemplate& SettingsTemplate() {
  constexpr DWORD kHidden = WS_DISABLED;
  static const DialogTemplate dialog{
      "GPIB Settings", kCaption, 186, 92, "MS Sans Serif", 8,
      {
          {WC_BUTTON, "Termination Character", -1, 7, 4, 172, 60, BS_GROUPBOX},
          {WC_BUTTON, "None", kTerminatorNone, 15, 18, 40, 10, BS_AUTOCHECKBOX | kTab},
          {WC_EDIT, "", kTerminatorInput, 15, 32, 50, 12, ES_AUTOHSCROLL | ES_NOTIFYKILLFOCUS | kTab},
          {WC_COMBOBOX, "", kTerminatorChoice, 70, 32, 50, 12, CBS_DROPDOWNLIST | kTab},
          {WC_EDIT, "", kTerminatorName, 126, 32, 44, 12, ES_READONLY},
          {WC_BUTTON, "Timeouts", kTimeoutsGroup, 7, 4, 172, 60, BS_GROUPBOX | kHidden},
          {WC_STATIC, "Read Timeout:", kReadTimeoutLabel, 15, 18, 50, 8, SS_LEFT | kHidden},
          {WC_EDIT, "", kReadTimeout, 70, 16, 40, 12, ES_NUMBER | kHidden},
          {UPDOWN_CLASS, "", kReadTimeoutSpin, 0, 0, 10, 12, kDepthArrows | kHidden},
          {WC_STATIC, "Write Timeout:", kWriteTimeoutLabel, 15, 34, 50, 8, SS_LEFT | kHidden},
          {WC_EDIT, "", kWriteTimeout, 70, 32, 40, 12, ES_NUMBER | kHidden},
          {UPDOWN_CLASS, "", kWriteTimeoutSpin, 0, 0, 10, 12, kDepthArrows | kHidden},
          {WC_BUTTON, "OK", IDOK, 36, 71, 50, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Cancel", IDCANCEL, 100, 71, 50, 14, BS_PUSHBUTTON | kTab},
          {WC_BUTTON, "Return", kReturnButton, 150, 71, 1, 1, BS_DEFPUSHBUTTON | kHidden},
      }};
  return dialog;
}

const DialogTemplate& InfoTemplate() {
  static const DialogTemplate dialog{
      "Info", kCaption, 230, 80, "MS Sans Serif", 8,
      {
          {WC_STATIC, "Session:", -1, 7, 9, 30, 8, SS_LEFT},
          {WC_EDIT, "", kSessionText, 40, 7, 183, 12, ES_READONLY | ES_AUTOHSCROLL},
          {WC_STATIC, "Version", -1, 7, 27, 30, 8, SS_LEFT},
          {WC_STATIC, "", kVersionText, 40, 27, 183, 8, SS_LEFT},
          {WC_STATIC, "", kRightsText, 7, 41, 216, 16, SS_LEFT},
          {WC_BUTTON, "Close", IDOK, 90, 60, 50, 14, BS_DEFPUSHBUTTON | kTab},
      }};
  return dialog;
}

const DialogTemplate& InterfacesTemplate() {
  static const DialogTemplate dialog{
      "Available Interfaces", kCaption, 230, 132, "MS Sans Serif", 8,
      {
          {WC_STATIC, "There are multiple GPIB interface boards installed.", -1, 7, 7, 216, 8, SS_LEFT},
          {WC_STATIC, "Please select one to be used as the GPIB interface to the system.", -1, 7, 17, 216, 8,
           SS_LEFT},
          {WC_LISTVIEW, "", kInterfaceList, 7, 30, 216, 74, LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | kTab},
          {WC_BUTTON, "OK", IDOK, 55, 111, 50, 14, BS_DEFPUSHBUTTON | kTab},
          {WC_BUTTON, "Cancel", IDCANCEL, 125, 111, 50, 14, BS_PUSHBUTTON | kTab},
      }};
  return dialog;
}

const DialogTemplate& AboutTemplate() {
  static const DialogTemplate dialog{
      "About", kCaption, 200, 62, "MS Sans Serif", 8,
      {
          {WC_STATIC, "", kAboutVersion, 7, 7, 186, 8, SS_LEFT},
          {WC_STATIC, "", kAboutPurpose, 7, 19, 186, 8, SS_LEFT},
          {WC_STATIC, "to be controlled by an GPIB Interface.", -1, 7, 29, 186, 8, SS_LEFT},
          {WC_BUTTON, "OK", IDOK, 75, 42, 50, 14, BS_DEFPUSHBUTTON | kTab},
      }};
  return dialog;
}

}  // namespace gateway
