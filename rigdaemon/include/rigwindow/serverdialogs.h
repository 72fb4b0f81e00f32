// serverdialogs.h - the firmware server's dialog templates and the ids of their controls
#pragma once

#include "winlite/dialog.h"
#include "winlite/menu.h"

namespace serverdialog {

// The main window.
constexpr int kMinimize = 1;  // the dialog's OK action
constexpr int kExit = 2;      // the default button and the dialog's cancel action
constexpr int kAdvanced = 1003;
constexpr int kClients = 1000;
constexpr int kActive = 1006;
constexpr int kPort = 1001;
constexpr int kBytesReceived = 1007;
constexpr int kBytesSent = 1011;
constexpr int kTotalBytes = 1012;
constexpr int kInformation = 1008;  // the group box whose bottom ends the compact window
constexpr int kClientList = 1009;
constexpr int kResolve = 1010;
// The program's icon, shown for the window and while it is minimised.
constexpr int kProgramIcon = 128;
// The menu resource whose first pop-up is the client list's context menu, and its command.
constexpr int kClientMenu = 132;
constexpr int kCloseClient = 32771;

// The all-clients-gone question.
constexpr int kYes = 1;
constexpr int kNo = 2;

// The internal error dialog's buttons, which are also its results.
constexpr int kIgnore = 1;
constexpr int kProceedOthers = 2;
constexpr int kAbort = 1011;

const winlite::DialogTemplate& ServerWindow();
const winlite::DialogTemplate& NoClients();
// Menu resource kClientMenu.
const winlite::MenuResource& ClientMenu();
// The support address follows the text that asks for a report.
winlite::DialogTemplate InternalError(const char* supportAddress);

}  // namespace serverdialog
