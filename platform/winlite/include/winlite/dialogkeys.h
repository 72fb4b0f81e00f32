// dialogkeys.h - what a dialog's pages and edits ask of the window layer besides the dialog
// itself: messages registered by name, the next button of a group, the extended-style change
// and the keys held down
#pragma once

#include <string>

#include "winlite/types.h"

namespace winlite {

// The same number (0xC000 and up) for the same name in the whole process; 0 for an empty name.
// Registered messages and clipboard formats share the numbers, as they share one name table.
UINT RegisterWindowMessage(const std::string& name);

// The next (previous) control of control's group among the dialog's children: a group runs from
// a WS_GROUP control up to the next one; past its end the walk wraps to the group's first
// control. Null when control is not a child of the dialog.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, bool previous);

// Sent after a window's style changed: wParam GWL_STYLE or GWL_EXSTYLE, lParam a STYLESTRUCT* whose
// new style the receiver may still change.
constexpr UINT WM_STYLECHANGED = 0x007D;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
// A dialog that holds dialogs: the tab keys walk into its child dialogs' controls.
constexpr DWORD WS_EX_CONTROLPARENT = 0x00010000;
struct STYLESTRUCT {
  DWORD styleOld = 0;
  DWORD styleNew = 0;
};

// Negative while the key (a VK_ code) is held down. Keys are pressed and released in one event on
// the display backends, so a key stays held only while SetKeyHeld says so (the backend of a
// keyboard with release events, and tests, report it).
SHORT GetKeyState(int virtualKey);
void SetKeyHeld(int virtualKey, bool held);

}  // namespace winlite
