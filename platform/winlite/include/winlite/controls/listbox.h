// listbox.h - the list box control: rows of text, each with a data word, drawn from the top row
// shown; none, one or many selected; rows drawn by the parent if it likes; a horizontal extent
#pragma once

#include <string>

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_LISTBOX[] = "ListBox";

// Styles: a click selects its row alone; with LBS_MULTIPLESEL it toggles the row's selection;
// with LBS_NOSEL no row can be selected. Rows stay where they were put; with LBS_SORT a row added
// by LB_ADDSTRING goes in before the first row whose text sorts after its own, letters compared
// regardless of case. With LBS_NOTIFY a click sends LBN_SELCHANGE and a double click on a row
// LBN_DBLCLK.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
// The parent draws every row on WM_DRAWITEM.
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010;
constexpr DWORD LBS_NOSEL = 0x4000;

constexpr int LB_ERR = -1;
constexpr UINT LB_ADDSTRING = 0x0180;     // lParam const char*; the new row's index (the end, unless sorted)
constexpr UINT LB_INSERTSTRING = 0x0181;  // wParam index (-1 the end), lParam const char*
constexpr UINT LB_DELETESTRING = 0x0182;  // wParam index; the rows left, or LB_ERR
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;        // wParam on, lParam row (-1: every row); many rows only
constexpr UINT LB_SETCURSEL = 0x0186;     // wParam row (-1: none); one row only
constexpr UINT LB_GETSEL = 0x0187;        // wParam row; 1 selected, 0 not, LB_ERR no such row
constexpr UINT LB_GETCURSEL = 0x0188;     // the (first) selected row, LB_ERR when none
constexpr UINT LB_GETTEXT = 0x0189;       // wParam row, lParam char* of LB_GETTEXTLEN + 1 bytes
constexpr UINT LB_GETTEXTLEN = 0x018A;    // wParam row
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_GETSELCOUNT = 0x0190;
constexpr UINT LB_GETSELITEMS = 0x0191;   // wParam room, lParam int*; the rows written
constexpr UINT LB_GETHORIZONTALEXTENT = 0x0193;
constexpr UINT LB_SETHORIZONTALEXTENT = 0x0194;  // wParam pixels
constexpr UINT LB_SETTOPINDEX = 0x0197;          // wParam row
constexpr UINT LB_GETITEMDATA = 0x0199;          // wParam row
constexpr UINT LB_SETITEMDATA = 0x019A;          // wParam row, lParam data
constexpr UINT LB_SETITEMHEIGHT = 0x01A0;        // lParam the row height in pixels
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;        // the font's line height until one is set

// WM_DRAWITEM of an owner-drawn row, sent to the list's parent while the list paints.
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_BUTTON = 4;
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
constexpr int LBN_DBLCLK = 2;

// The text of a row (LB_GETTEXTLEN and LB_GETTEXT); empty for a row that does not exist.
std::string GetListBoxText(HWND box, int row);

}  // namespace winlite
