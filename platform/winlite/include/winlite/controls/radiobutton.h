// radiobutton.h - the radio button control: one choice of a group of sibling radio buttons
#pragma once

#include "winlite/types.h"

namespace winlite {

// A group runs from a radio button with WS_GROUP (or the first one) over the radio buttons
// that follow it among its siblings, up to the next sibling with WS_GROUP or of another class.
// A click checks the button, clears the others of its group and sends BN_CLICKED; BM_GETCHECK
// and BM_SETCHECK (controls.h) read and set the check without touching the group.
inline constexpr char WC_RADIOBUTTON[] = "VyrRadioButton";

// With BS_PUSHLIKE the button is drawn as a push button, sunk while checked, showing its
// picture (BM_SETIMAGE, lParam a Picture that outlives the button; null for none) or its text.
constexpr DWORD BS_PUSHLIKE = 0x00001000;
constexpr UINT BM_SETIMAGE = 0x00F7;

// Registers the class; callers do so after Startup before a template names it. Calling it
// again does nothing.
void RegisterRadioButton();

}  // namespace winlite
