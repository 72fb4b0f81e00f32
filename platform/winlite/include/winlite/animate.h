// animate.h - the animation control: a clip opened from a resource, shown still on its first
// frame or played from opening while the auto-play style is set
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char ANIMATE_CLASS[] = "SysAnimate32";

constexpr DWORD ACS_CENTER = 0x0001;
constexpr DWORD ACS_TRANSPARENT = 0x0002;
constexpr DWORD ACS_AUTOPLAY = 0x0004;

constexpr UINT ACM_OPEN = WM_USER + 100;       // lParam: the clip's resource id (0 closes); TRUE
constexpr UINT ACM_PLAY = WM_USER + 101;
constexpr UINT ACM_STOP = WM_USER + 102;
constexpr UINT ACM_ISPLAYING = WM_USER + 104;  // TRUE while the clip plays
constexpr UINT ACM_GETCLIP = WM_USER + 110;    // the open clip's resource id, 0 for none
constexpr UINT ACM_GETFRAME = WM_USER + 111;   // the frame shown

// Registers the class; callers do so after Startup before a template names it. Calling it
// again does nothing.
void RegisterAnimateControl();

// Opens the clip as the control's style says: playing with ACS_AUTOPLAY, else still.
inline bool Animate_Open(HWND control, int resourceId);

}  // namespace winlite

#include "winlite/messages.h"

inline bool winlite::Animate_Open(HWND control, int resourceId) {
  return SendMessage(control, ACM_OPEN, 0, LPARAM(resourceId)) != 0;
}
