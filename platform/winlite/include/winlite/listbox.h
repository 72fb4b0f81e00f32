// listbox.h - the list box control: lines of text, drawn from the top line shown, without or with
// one selected line, and a horizontal extent
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_LISTBOX[] = "ListBox";

constexpr DWORD LBS_NOSEL = 0x4000;  // no line can be selected

constexpr int LB_ERR = -1;
constexpr UINT LB_ADDSTRING = 0x0180;     // lParam const char*; the new line's index (at the end)
constexpr UINT LB_INSERTSTRING = 0x0181;  // wParam index (-1 the end), lParam const char*
constexpr UINT LB_DELETESTRING = 0x0182;  // wParam index; the lines left, or LB_ERR
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;  // wParam index, -1 none; LB_ERR with LBS_NOSEL
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;     // wParam index, lParam char* of LB_GETTEXTLEN + 1 bytes
constexpr UINT LB_GETTEXTLEN = 0x018A;  // wParam index
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_GETHORIZONTALEXTENT = 0x0193;
constexpr UINT LB_SETHORIZONTALEXTENT = 0x0194;  // wParam pixels
constexpr UINT LB_SETTOPINDEX = 0x0197;          // wParam index

}  // namespace winlite
