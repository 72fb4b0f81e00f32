// animate.h - the animation control: a clip of the program's resources played over a range of
// its frames, repeating, on a transparent background; with ACS_AUTOPLAY it plays from opening
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char ANIMATE_CLASS[] = "SysAnimate32";

constexpr DWORD ACS_CENTER = 0x0001;
constexpr DWORD ACS_TRANSPARENT = 0x0002;
// Opening the clip plays it endlessly, as a play request.
constexpr DWORD ACS_AUTOPLAY = 0x0004;

constexpr UINT ACM_OPEN = WM_USER + 100;       // lParam the clip's resource id (0 closes); TRUE
constexpr UINT ACM_PLAY = WM_USER + 101;       // wParam repeats (-1 endless), lParam MAKELPARAM(from, to)
constexpr UINT ACM_STOP = WM_USER + 102;       // TRUE
constexpr UINT ACM_ISPLAYING = WM_USER + 104;  // TRUE while a play request runs
// The number of play requests since the clip was opened, for callers that must not restart it.
constexpr UINT ACM_GETPLAYCOUNT = WM_USER + 120;
// The open clip's resource id, 0 for none.
constexpr UINT ACM_GETCLIP = WM_USER + 121;

// Registers the class; calling it again does nothing.
void RegisterAnimateControl();

}  // namespace winlite
