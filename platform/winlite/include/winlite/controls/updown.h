// updown.h - the up-down (spin) control: two arrow buttons that step a position within a range,
// optionally shown in a buddy edit field
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char UPDOWN_CLASS[] = "msctls_updown32";

// Styles.
constexpr DWORD UDS_WRAP = 0x0001;         // past one end of the range the position wraps round
constexpr DWORD UDS_SETBUDDYINT = 0x0002;  // the buddy's text is the position in decimal
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;   // sits inside the buddy's right edge
constexpr DWORD UDS_AUTOBUDDY = 0x0010;    // the buddy is the sibling created just before
constexpr DWORD UDS_ARROWKEYS = 0x0020;    // the up and down keys step when it has the focus
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;  // no "," between groups of three digits

// Messages. The range runs from the low end (the down arrow's way) to the high end (the up
// arrow's way); a low end above the high end turns the arrows round.
constexpr UINT UDM_SETBUDDY = WM_USER + 105;    // wParam the buddy; the previous one
constexpr UINT UDM_GETBUDDY = WM_USER + 106;
constexpr UINT UDM_SETRANGE32 = WM_USER + 111;  // wParam low end, lParam high end
constexpr UINT UDM_GETRANGE32 = WM_USER + 112;  // wParam int* low end, lParam int* high end
constexpr UINT UDM_SETPOS32 = WM_USER + 113;    // lParam position (clamped); the previous one
// lParam int* (may be null): set to 1 when a buddy's text is no number within the range. With
// UDS_SETBUDDYINT the position is read back from the buddy's text first.
constexpr UINT UDM_GETPOS32 = WM_USER + 114;

// WM_NOTIFY of an arrow click before the position moves; a non-zero answer keeps it.
constexpr int UDN_DELTAPOS = -722;
struct NMUPDOWN {
  NMHDR hdr;
  int iPos = 0;    // the position before the step
  int iDelta = 0;  // +1 for the up arrow, -1 for the down arrow (turned round with the range)
};

}  // namespace winlite
