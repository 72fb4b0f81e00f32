// controls.h - the built-in control classes: buttons, statics, edits and the report list view
#pragma once
#include <string>

#include "winlite/types.h"

namespace winlite {

inline constexpr char WC_BUTTON[] = "Button";
inline constexpr char WC_STATIC[] = "Static";
inline constexpr char WC_EDIT[] = "Edit";
inline constexpr char WC_LISTVIEW[] = "SysListView32";

// Button styles (the low four bits) and messages. A click sends WM_COMMAND with BN_CLICKED and
// the button's id to its parent.
constexpr DWORD BS_PUSHBUTTON = 0x0;
constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_CHECKBOX = 0x2;
constexpr DWORD BS_AUTOCHECKBOX = 0x3;
constexpr DWORD BS_GROUPBOX = 0x7;
// The parent draws the button on WM_DRAWITEM (CtlType ODT_BUTTON) whenever it paints.
constexpr DWORD BS_OWNERDRAW = 0xB;
constexpr DWORD BS_TYPEMASK = 0xF;
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
// The check state with BST_PUSHED while the button is held down and BST_FOCUS while it has the focus.
constexpr UINT BM_GETSTATE = 0x00F2;
constexpr UINT BM_SETSTYLE = 0x00F4;
constexpr UINT BM_CLICK = 0x00F5;
constexpr int BN_CLICKED = 0;
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;
constexpr int BST_PUSHED = 0x0004;
constexpr int BST_FOCUS = 0x0008;

// Static styles.
constexpr DWORD SS_LEFT = 0x0;
constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;
// A static of this style shows the standard icon its text names by resource number, as a
// dialog template names it: "#32513" error, "#32514" question, "#32515" warning, "#32516"
// information.
constexpr DWORD SS_ICON = 0x3;
// A static of this style shows the picture STM_SETIMAGE gave it (lParam a Picture that outlives
// the static; null for none), or nothing.
constexpr DWORD SS_BITMAP = 0xE;
constexpr DWORD SS_TYPEMASK = 0x1F;
constexpr UINT STM_SETIMAGE = 0x0172;

// Edit styles, messages and notifications.
constexpr DWORD ES_NUMBER = 0x2000;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr UINT EM_LIMITTEXT = 0x00C5;
constexpr UINT EM_SETREADONLY = 0x00CF;
// The selection from byte wParam to byte lParam, where the caret goes (-1: the text's end); either
// may be the larger; wParam -1: no selection, the caret stays.
constexpr UINT EM_SETSEL = 0x00B1;
// The selection's first and end byte, in order, through the DWORD* wParam and lParam (when not
// null); both the caret's without a selection.
constexpr UINT EM_GETSEL = 0x00B0;
constexpr UINT EM_SCROLLCARET = 0x00B7;
// The client position of the character at index wParam (the text's end beyond it): x in the low,
// y in the high word of the result.
constexpr UINT EM_POSFROMCHAR = 0x00D6;
// The character nearest to the client point lParam: its index in the low word, line 0 in the high.
constexpr UINT EM_CHARFROMPOS = 0x00D7;
constexpr int EN_CHANGE = 0x0300;
// The selection to the clipboard (and out of the text), the clipboard's text in its place.
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
// The selection out of the text, not to the clipboard; nothing without a selection.
constexpr UINT WM_CLEAR = 0x0303;

// Report list view: a header row of columns and rows of texts, one per column. Without
// LVS_SINGLESEL several rows may be selected: a click selects its row alone, Ctrl+click adds
// or removes its row, Shift+click selects the rows from the selection mark to its row.
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;

struct LVCOLUMN {
  int fmt = LVCFMT_LEFT;
  int cx = 100;
  std::string text;
};
struct LVITEM {
  int iItem = 0;
  int iSubItem = 0;
  std::string text;
  UINT state = 0;      // LVM_SETITEMSTATE: the LVIS_ bits to set ...
  UINT stateMask = 0;  // ... among those of this mask
};
// Item states and LVM_GETNEXTITEM flags.
constexpr UINT LVIS_FOCUSED = 0x1;  // the selection mark
constexpr UINT LVIS_SELECTED = 0x2;
constexpr LPARAM LVNI_ALL = 0x0;
constexpr LPARAM LVNI_SELECTED = 0x2;
struct LVHITTESTINFO {
  POINT pt;  // client pixels
  int iItem = -1;
};
// NM_CLICK and NM_RCLICK of a list view: the row (-1 below the rows) and the point.
struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem = -1;
  POINT ptAction;
};

constexpr UINT LVM_FIRST = 0x1000;
constexpr UINT LVM_GETITEMCOUNT = LVM_FIRST + 4;
constexpr UINT LVM_DELETEITEM = LVM_FIRST + 8;           // wParam row
constexpr UINT LVM_DELETEALLITEMS = LVM_FIRST + 9;
constexpr UINT LVM_GETNEXTITEM = LVM_FIRST + 12;         // wParam row after which (-1: from the first), lParam LVNI_
constexpr UINT LVM_HITTEST = LVM_FIRST + 18;             // lParam LVHITTESTINFO*
constexpr UINT LVM_SETITEMSTATE = LVM_FIRST + 43;        // wParam row (-1: every row), lParam LVITEM*
constexpr UINT LVM_GETITEMSTATE = LVM_FIRST + 44;        // wParam row, lParam mask
constexpr UINT LVM_GETSELECTEDCOUNT = LVM_FIRST + 50;
constexpr UINT LVM_GETCOLUMN = LVM_FIRST + 25;           // wParam column, lParam LVCOLUMN*
constexpr UINT LVM_INSERTCOLUMN = LVM_FIRST + 27;        // wParam column, lParam LVCOLUMN*
constexpr UINT LVM_DELETECOLUMN = LVM_FIRST + 28;        // wParam column
constexpr UINT LVM_GETSELECTIONMARK = LVM_FIRST + 66;    // the row a click without Shift chose last
constexpr UINT LVM_SETSELECTIONMARK = LVM_FIRST + 67;    // lParam row, which becomes the one selected
constexpr UINT LVM_INSERTITEM = LVM_FIRST + 77;          // lParam LVITEM*
constexpr UINT LVM_SETITEMTEXT = LVM_FIRST + 116;        // wParam row, lParam LVITEM*
constexpr UINT LVM_GETITEMTEXT = LVM_FIRST + 115;        // wParam row, lParam LVITEM*
constexpr UINT LVM_GETCOLUMNCOUNT = LVM_FIRST + 200;
constexpr UINT LVM_GETITEMRECT = LVM_FIRST + 14;         // wParam row, lParam RECT*

}  // namespace winlite
