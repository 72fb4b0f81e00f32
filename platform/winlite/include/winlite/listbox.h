// listbox.h - the list box control: rows of texts, each with a data word, one or many selected
#pragma once

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_LISTBOX[] = "ListBox";

// Styles: with LBS_MULTIPLESEL a click toggles the row's selection; without it a click selects
// the row alone. Rows stay in the order they were added. A click sends LBN_SELCHANGE.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
// The parent draws every row on WM_DRAWITEM, in rows of LB_SETITEMHEIGHT pixels.
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;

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
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;  // lParam the row height in pixels
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;

// WM_DRAWITEM of an owner-drawn row, sent to the list's parent while the list paints.
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_FOCUS = 0x0010;
struct DRAWITEMSTRUCT {
  UINT CtlType = ODT_LISTBOX;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemState = 0;
  HWND hwndItem = nullptr;
  HDC hDC = nullptr;  // the list's paint context: client coordinates of the list
  RECT rcItem{};
  LPARAM itemData = 0;
};
constexpr int LBN_SELCHANGE = 1;

// Registers the class; callers do so after Startup before a template names it. Calling it
// again does nothing.
void RegisterListBox();

}  // namespace winlite
