// tooltip.h - the tooltip control ("tooltips_class32"): tools whose texts are their own or asked
// of their owners through TTN_NEEDTEXT when a tip shows, activation, relayed mouse messages that
// show the tip while the pointer rests over a tool, delays and the maximum tip width, and the
// cursor position that tips follow
#pragma once

#include <string>

#include "winlite/types.h"

namespace winlite {

inline constexpr const char* TOOLTIPS_CLASS = "tooltips_class32";
constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr UINT TTF_IDISHWND = 0x0001;
constexpr UINT TTM_ACTIVATE = WM_USER + 1;
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;
constexpr UINT TTM_ADDTOOL = WM_USER + 4;  // lParam TOOLINFO*
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;  // lParam MSG*
constexpr UINT TTM_GETTOOLCOUNT = WM_USER + 13;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;
constexpr UINT TTM_GETMAXTIPWIDTH = WM_USER + 25;
constexpr UINT TTM_GETDELAYTIME = WM_USER + 21;
constexpr WPARAM TTDT_RESHOW = 1;
constexpr WPARAM TTDT_AUTOPOP = 2;
constexpr WPARAM TTDT_INITIAL = 3;
constexpr int TTN_NEEDTEXTA = -520;
constexpr int TTN_NEEDTEXTW = -530;
inline char* const LPSTR_TEXTCALLBACK = reinterpret_cast<char*>(-1);

// A tool: with TTF_IDISHWND the whole client area of the window uId, else the box rect of the
// client area of hwnd. Its tip is lpszText (copied by TTM_ADDTOOL), or with LPSTR_TEXTCALLBACK
// what hwnd answers.
struct TOOLINFO {
  UINT cbSize = 44;
  UINT uFlags = 0;
  HWND hwnd = nullptr;  // receives TTN_NEEDTEXT
  std::uintptr_t uId = 0;  // with TTF_IDISHWND: the tool's window
  RECT rect{};
  HINSTANCE hinst = nullptr;
  char* lpszText = nullptr;
};

// The tip, a tip-role window of its own, shows below the pointer once a relayed mouse move has
// rested over a tool for the initial delay (TTM_RELAYEVENT with the MSG of the tool's window,
// its point in that window's client pixels); it goes when the pointer leaves the tool, at a
// press, when the automatic-pop delay has passed, or when the control is deactivated.

// The request of TTN_NEEDTEXTA: the owner sets lpszText (or fills szText).
struct NMTTDISPINFO {
  NMHDR hdr;
  char* lpszText = nullptr;
  char szText[80] = {};
  HINSTANCE hinst = nullptr;
  UINT uFlags = 0;
  LPARAM lParam = 0;
};

// What a tooltip window holds, for tests: activation, relayed messages and what it showed.
struct ToolTipStatus {
  bool active = true;
  int activations = 0;  // TTM_ACTIVATE calls, either way
  int relayed = 0;
  std::string shown;  // the text of the last tip shown
};
// Null for a window that is not a tooltip.
const ToolTipStatus* GetToolTipStatus(HWND tip);
// Shows the tip of the first tool while active: asks the tool's owner for the text with
// TTN_NEEDTEXTA (from the tip, idFrom the tool id) and returns it; empty while inactive.
std::string ShowToolTip(HWND tip);

// The pointer's position on the screen; the test driver and input set it.
bool GetCursorPos(POINT* point);
bool SetCursorPos(int x, int y);

}  // namespace winlite
