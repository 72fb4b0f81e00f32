// gatewaynames.h - the gateway program's names, window messages and control ids
#pragma once

#include "winlite/types.h"

namespace gateway {

inline constexpr char kProduct[] = "Velmora 38605";
// "GPIB To " + product + " Gateway".
inline constexpr char kWindowTitle[] = "GPIB To Velmora 38605 Gateway";

// Messages the dialogs post or send to the main dialog.
constexpr winlite::UINT BUFDLG_CLOSED = winlite::WM_USER + 1;
constexpr winlite::UINT SETTINGSDLG_CLOSED = winlite::WM_USER + 2;
constexpr winlite::UINT INFODLG_CLOSED = winlite::WM_USER + 3;
constexpr winlite::UINT SETTINGS_CHANGED = winlite::WM_USER + 4;  // lParam: the four-int transfer block
constexpr winlite::UINT BUFFERS_CHANGED = winlite::WM_USER + 5;   // lParam: the four-int monitor block
constexpr winlite::UINT INTERFACESDLG_CLOSED = winlite::WM_USER + 6;

// The main dialog.
constexpr int kInterfacesButton = 1030;
constexpr int kSettingsButton = 1031;
constexpr int kBuffersButton = 1034;
constexpr int kInfoButton = 1035;
constexpr int kExitButton = 1;
constexpr int kStatusPicture = 1037;
constexpr int kAboutCommand = 16;
constexpr int kProgramIcon = 128;

// The GPIB Monitor.
constexpr int kReadList = 1003;
constexpr int kReadDepthSpin = 1004;
constexpr int kReadDepth = 1005;
constexpr int kReadEnabled = 1006;
constexpr int kWriteList = 1007;
constexpr int kWriteDepthSpin = 1008;
constexpr int kLastError = 1010;
constexpr int kWriteDepth = 1012;
constexpr int kWriteEnabled = 1013;
constexpr int kReadClear = 1017;
constexpr int kWriteClear = 1018;
constexpr int kWriteActivity = 1039;
constexpr int kReadActivity = 1040;
constexpr int kWriteError = 1041;
constexpr int kReadError = 1042;

// The GPIB Settings.
constexpr int kTerminatorNone = 1014;
constexpr int kTerminatorInput = 1015;
constexpr int kReadTimeout = 1021;
constexpr int kWriteTimeout = 1022;
constexpr int kReadTimeoutSpin = 1023;
constexpr int kWriteTimeoutSpin = 1024;
constexpr int kTerminatorName = 1043;
constexpr int kReturnButton = 1044;
constexpr int kTerminatorChoice = 1045;  // the offered terminators HT, LF, FF, CR
constexpr int kTimeoutsGroup = 1046;
constexpr int kReadTimeoutLabel = 1047;
constexpr int kWriteTimeoutLabel = 1051;

// Info, Available Interfaces and About.
constexpr int kSessionText = 1001;
constexpr int kVersionText = 1049;
constexpr int kRightsText = 1050;
constexpr int kInterfaceList = 1048;
constexpr int kAboutVersion = 1055;
constexpr int kAboutPurpose = 1056;

}  // namespace gateway
