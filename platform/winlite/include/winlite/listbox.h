// listbox.h - the list box control: rows of texts, each with a data word, one or many selected
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_LISTBOX[] = "ListBox";

// Styles: with LBS_MULTIPLESEL a click toggles the row's selection; without it a click selects
// the row alone. Rows stay in the order they were added. A click sends LBN_SELCHANGE.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;

constexpr UINT LB_ADDSTRING = 0x0180;    // lParam const char*; the new row's index
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;       // wParam on, lParam row (-1: every row)
constexpr UINT LB_SETCURSEL = 0x0186;    // wParam row (-1: none); single selection
constexpr UINT LB_GETSEL = 0x0187;       // wParam row; 1 selected, 0 not, -1 no such row
constexpr UINT LB_GETCURSEL = 0x0188;    // the selected row, -1 when none
constexpr UINT LB_GETTEXT = 0x0189;      // wParam row, lParam std::string*; the length or -1
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETSELITEMS = 0x0191;  // wParam room, lParam int*; the rows written
constexpr UINT LB_GETITEMDATA = 0x0199;  // wParam row
constexpr UINT LB_SETITEMDATA = 0x019A;  // wParam row, lParam data
constexpr int LBN_SELCHANGE = 1;

// Registers the class; callers do so after Startup before a template names it. Calling it
// again does nothing.
void RegisterListBox();

}  // namespace winlite
