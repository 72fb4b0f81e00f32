// dialog.h - dialogs from templates in dialog units: modal and modeless, keyboard handling
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "winlite/types.h"

namespace display {
class Font;
}

namespace winlite {

// One control of a template: class, text, id, position and size in dialog units, and styles
// besides WS_CHILD and WS_VISIBLE (which every item gets).
struct DialogItem {
  std::string className;
  std::string text;
  int id = -1;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  DWORD style = 0;
};

struct DialogTemplate {
  std::string caption;
  DWORD style = WS_CAPTION | WS_SYSMENU;
  int cx = 0;  // the client area in dialog units
  int cy = 0;
  std::string fontName = "MS Sans Serif";
  int pointSize = 8;
  std::vector<DialogItem> items;
};

// The dialog class's name, for windows made by CreateDialogIndirect.
inline constexpr char WC_DIALOG[] = "#32770";

// A dialog unit is a quarter of the font's average character width across and an eighth of its
// height down.
struct BaseUnits {
  int x = 0;
  int y = 0;
};
BaseUnits DialogBaseUnits(const display::Font& font);
// A box in dialog units to pixels with the dialog's font.
RECT MapDialogRect(HWND dialog, const RECT& units);
// The client area a dialog of the template gets, in pixels from 0, 0: its size in dialog units
// with its font's base units (the system's, 6 by 13, when the font cannot be made).
RECT DialogClientRect(const DialogTemplate& dialog);

// Creates the dialog and its controls, hidden, centred over the owner (the screen without
// one); WM_INITDIALOG gets lParam, and focus goes to the first tab stop when it returns
// nonzero. The procedure gets every message first; the dialog handles what it leaves (0).
HWND CreateDialogIndirect(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param);
// Shows the dialog and runs its loop with the owner disabled until EndDialog; the result.
// -1 when the dialog could not be created.
std::intptr_t DialogBoxIndirect(const DialogTemplate& dialog, HWND owner, DLGPROC proc, LPARAM param);
// Ends a modal dialog's loop with the result (destroying the dialog when the loop returns).
bool EndDialog(HWND dialog, std::intptr_t result);
// True once EndDialog was called for the dialog.
bool DialogEnded(HWND dialog);

// Asked of a control by its dialog; DLGC_HASSETSEL: the dialog selects the control's whole text
// (EM_SETSEL 0, -1) when Tab or Shift+Tab moves the focus into it.
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
// Asked with the key (wParam) and its message (lParam) before the dialog keys; DLGC_WANTALLKEYS:
// the control takes the key itself (an editor in place keeps Enter).
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;

// The dialog keys of a message meant for the dialog or one of its controls: Tab and Shift+Tab
// move among the tab stops (selecting a field's text), Enter clicks the focused push button or else the default button,
// Esc sends IDCANCEL, F1 sends WM_HELP to the dialog, unless the control the key is sent to
// wants it (DLGC_WANTALLKEYS). True when it handled the message.
bool IsDialogMessage(HWND dialog, const MSG& msg);
// Asked first by IsDialogMessage for the dialog's key messages: false sends the message to
// its window without the dialog keys (a control editing in place keeps Enter and Esc).
using DialogKeyFilter = std::function<bool(const MSG& msg)>;
void SetDialogKeyFilter(HWND dialog, DialogKeyFilter filter);
// IsDialogMessage for the dialog that holds msg's window, if any.
bool TranslateDialogMessage(const MSG& msg);
// The id of the default button (BS_DEFPUSHBUTTON), IDOK when there is none.
int GetDefaultButtonId(HWND dialog);
// The next (or previous) visible, enabled tab stop after from; from itself when none. The tab
// stops of a shown child dialog (a page) are walked where the child dialog stands.
HWND GetNextTabItem(HWND dialog, HWND from, bool previous);
// Focuses control and, when it is a field (DLGC_HASSETSEL), selects all its text, as the tab
// keys do (the caret at the end) and a dialog's opening does (the caret at the start, so that
// a long line shows its beginning).
enum class CaretAt { kEnd, kStart };
void FocusDialogControl(HWND control, CaretAt caret = CaretAt::kEnd);

}  // namespace winlite
