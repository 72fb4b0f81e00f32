// progressbar.h - the progress bar control: a range, a position and a step, drawn as a filled bar
// in two colours, with its window text (when it has one) centred over it
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char PROGRESS_CLASS[] = "msctls_progress32";

constexpr UINT PBM_SETPOS = WM_USER + 2;      // wParam position; the previous one
constexpr UINT PBM_STEPIT = WM_USER + 5;      // position += step, wrapping past the top
constexpr UINT PBM_SETSTEP = WM_USER + 4;     // wParam step; the previous one
constexpr UINT PBM_SETRANGE32 = WM_USER + 6;  // wParam low, lParam high
constexpr UINT PBM_GETPOS = WM_USER + 8;
constexpr UINT PBM_GETRANGE = WM_USER + 7;  // wParam true: the low end, else the high end
constexpr UINT PBM_SETBARCOLOR = WM_USER + 9;  // lParam COLORREF; the previous one
constexpr UINT PBM_GETBKCOLOR = WM_USER + 14;
constexpr UINT PBM_GETBARCOLOR = WM_USER + 15;
constexpr UINT PBM_SETBKCOLOR = 0x2001;  // lParam COLORREF; the previous one

// Registers the class; callers do so after Startup before a template names it. Calling it
// again does nothing.
void RegisterProgressBar();

}  // namespace winlite
