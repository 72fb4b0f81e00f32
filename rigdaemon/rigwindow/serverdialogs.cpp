// serverdialogs.cpp - the firmware server's dialog templates (positions in dialog units)
#include "rigwindow/serverdialogs.h"

#include "winlite/controls.h"

#include <string>

namespace serverdialog {

namespace {

using winlite::BS_AUTOCHECKBOX;
using winlite::BS_DEFPUSHBUTTON;
using winlite::BS_GROUPBOX;
using winlite::BS_PUSHBUTTON;
using winlite::ES_READONLY;
using winlite::LVS_REPORT;
using winlite::LVS_SINGLESEL;
using winlite::SS_LEFT;
using winlite::WC_BUTTON;
using winlite::WC_EDIT;
using winlite::WC_LISTVIEW;
using winlite::WC_STATIC;
using winlite::WS_MINIMIZEBOX;
using winlite::WS_TABSTOP;

constexpr winlite::DWORD kCaption = winlite::WS_CAPTION | winlite::WS_SYSMENU;
constexpr char kRuntimeTitle[] = "will be set during runtime";

}  // namespace

const winlite::DialogTemplate& ServerWindow() {
  static const winlite::DialogTemplate dialog{
      kRuntimeTitle, kCaption | WS_MINIMIZEBOX, 250, 231, "MS Sans Serif", 8,
      {
          {WC_BUTTON, "Minimize", kMinimize, 192, 6, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "Exit", kExit, 191, 25, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "Advanced >>", kAdvanced, 191, 44, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
          {WC_STATIC, "All clients like the User Interface or the GPIB Gateway connect to this server.", -1, 7, 6,
           136, 21, SS_LEFT},
          {WC_STATIC,
           "More information about how many clients are connected and other details are shown in the advanced "
           "section.",
           -1, 7, 28, 132, 28, SS_LEFT},
          {WC_BUTTON, "Information", kInformation, 7, 65, 234, 56, BS_GROUPBOX},
          {WC_STATIC, "Clients:", -1, 20, 78, 30, 10, SS_LEFT},
          {WC_EDIT, "", kClients, 45, 78, 29, 12, ES_READONLY | WS_TABSTOP},
          {WC_STATIC, "Active:", -1, 20, 92, 23, 8, SS_LEFT},
          {WC_EDIT, "", kActive, 52, 92, 22, 12, ES_READONLY | WS_TABSTOP},
          {WC_STATIC, "Port:", -1, 20, 106, 30, 8, SS_LEFT},
          {WC_EDIT, "", kPort, 45, 106, 29, 12, ES_READONLY | WS_TABSTOP},
          {WC_STATIC, "Bytes Received:", -1, 113, 78, 53, 8, SS_LEFT},
          {WC_EDIT, "", kBytesReceived, 169, 78, 29, 12, ES_READONLY | WS_TABSTOP},
          {WC_STATIC, "Bytes Sent:", -1, 113, 92, 37, 8, SS_LEFT},
          {WC_EDIT, "", kBytesSent, 169, 92, 29, 12, ES_READONLY | WS_TABSTOP},
          {WC_STATIC, "Total Bytes:", -1, 113, 106, 38, 8, SS_LEFT},
          {WC_EDIT, "", kTotalBytes, 169, 106, 29, 12, ES_READONLY | WS_TABSTOP},
          {WC_LISTVIEW, "", kClientList, 7, 128, 234, 79, LVS_REPORT | LVS_SINGLESEL | WS_TABSTOP},
          {WC_BUTTON, "Resolve host names", kResolve, 7, 210, 80, 10, BS_AUTOCHECKBOX | WS_TABSTOP},
      }};
  return dialog;
}

const winlite::DialogTemplate& NoClients() {
  static const winlite::DialogTemplate dialog{
      kRuntimeTitle, kCaption, 186, 81, "MS Sans Serif", 8,
      {
          {WC_STATIC, "All clients have disconnected, do you want to terminate the firmware server?", -1, 7, 7, 172,
           18, SS_LEFT},
          {WC_STATIC, "NOTE: this dialog automatically disappears when a new client connects.", -1, 7, 31, 172, 18,
           SS_LEFT},
          {WC_BUTTON, "Yes", kYes, 36, 58, 50, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
          {WC_BUTTON, "No", kNo, 100, 58, 50, 14, BS_PUSHBUTTON | WS_TABSTOP},
      }};
  return dialog;
}

const winlite::MenuResource& ClientMenu() {
  static const winlite::MenuResource menu{{"", {{"&Close Client", kCloseClient}}}};
  return menu;
}

winlite::DialogTemplate InternalError(const char* supportAddress) {
  return {kRuntimeTitle, kCaption, 196, 125, "MS Sans Serif", 8,
          {
              {WC_STATIC, "An internal error occured. You have the option to:", -1, 7, 7, 182, 8, SS_LEFT},
              {WC_STATIC, "Ignore the error (not recommended)", -1, 15, 19, 174, 8, SS_LEFT},
              {WC_STATIC, "Proceed processing for other clients (recommended for saving settings)", -1, 15, 30, 174,
               16, SS_LEFT},
              {WC_STATIC, "Abort immediately (recommended when no data of other clients needs to be saved).", -1, 15,
               49, 174, 16, SS_LEFT},
              {WC_STATIC, std::string("Please try to reproduce the problem and report it to ") + supportAddress, -1, 7,
               71, 182, 24, SS_LEFT},
              {WC_BUTTON, "Ignore", kIgnore, 7, 104, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
              {WC_BUTTON, "Proceed Others", kProceedOthers, 70, 104, 56, 14, BS_DEFPUSHBUTTON | WS_TABSTOP},
              {WC_BUTTON, "Abort", kAbort, 134, 104, 55, 14, BS_PUSHBUTTON | WS_TABSTOP},
          }};
}

}  // namespace serverdialog
