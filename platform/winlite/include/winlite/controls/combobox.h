// combobox.h - the drop-down list combo box: a list of texts, one of them selected and shown
#pragma once
#include <string>

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_COMBOBOX[] = "ComboBox";

// Styles: the list drops down from the box; CBS_SORT keeps the texts in ascending order.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
// A box with an edit field: its window text is the field's text, typed or taken from the list.
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_SORT = 0x0100;

constexpr LRESULT CB_ERR = -1;
constexpr UINT CB_GETEDITSEL = 0x0140;       // wParam, lParam DWORD* (or null): the edit field's selection
constexpr UINT CB_SETEDITSEL = 0x0142;       // lParam MAKELPARAM(first, end), -1 as for EM_SETSEL
constexpr UINT CB_ADDSTRING = 0x0143;        // lParam const char*; the new text's index
constexpr UINT CB_DELETESTRING = 0x0144;     // wParam index
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;        // CB_ERR when none is selected
constexpr UINT CB_GETLBTEXT = 0x0148;        // wParam index, lParam std::string*
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;  // lParam const char*
constexpr UINT CB_SETCURSEL = 0x014E;        // wParam index (-1: none)
constexpr UINT CB_FINDSTRING = 0x014C;       // wParam index to start after (-1: all), lParam const char*:
                                             // the first text it begins, without regard to case
constexpr UINT CB_GETITEMDATA = 0x0150;      // wParam index; the value kept with the text
constexpr UINT CB_SETITEMDATA = 0x0151;      // wParam index, lParam value

// A choice in the dropped list sends WM_COMMAND with CBN_SELCHANGE and the box's id to its parent.
constexpr int CBN_SELCHANGE = 1;
// A box with an edit field also tells of typing (after the text changed) and of its lost focus.
constexpr int CBN_KILLFOCUS = 4;
constexpr int CBN_EDITCHANGE = 5;

}  // namespace winlite
