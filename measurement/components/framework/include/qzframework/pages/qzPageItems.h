// qzPageItems.h - the controls a property page lays out: check box, edit, radio button and label,
// each with the styles and height a page uses unless it says otherwise
//   QzCheckBox("Enable", kEnableId, 10, 20, 110), QzEditBox(kLimitId, 130, 19, 60)
#pragma once

#include "winlite/controls.h"
#include "winlite/controls/radiobutton.h"
#include "winlite/dialog.h"
#include "winlite/types.h"

// A tab stop that checks and unchecks itself when clicked.
inline winlite::DialogItem QzCheckBox(const char* text, int id, int x, int y, int cx, int cy = 10) {
  return {winlite::WC_BUTTON, text, id, x, y, cx, cy, winlite::BS_AUTOCHECKBOX | winlite::WS_TABSTOP};
}

// An empty edit that is a tab stop.
inline winlite::DialogItem QzEditBox(int id, int x, int y, int cx, int cy = 12) {
  return {winlite::WC_EDIT, "", id, x, y, cx, cy, winlite::WS_TABSTOP};
}

// first starts a group of buttons, so that the arrow keys move within it.
inline winlite::DialogItem QzRadioButton(const char* text, int id, int x, int y, int cx, bool first, int cy = 10) {
  return {winlite::WC_RADIOBUTTON, text, id, x, y, cx, cy, winlite::WS_TABSTOP | (first ? winlite::WS_GROUP : 0)};
}

// Static text; by default it starts a group, so that a mnemonic in it moves to the control after it.
inline winlite::DialogItem QzLabel(const char* text, int id, int x, int y, int cx, int cy = 10,
                                   winlite::DWORD style = winlite::WS_GROUP) {
  return {winlite::WC_STATIC, text, id, x, y, cx, cy, style};
}
