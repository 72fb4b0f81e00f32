// qzPageItems.h - the controls a property page lays out: check box, edit, radio button and label,
// each with the styles and height a page uses unless it says otherwise, and radio groups and
// labelled rows of choices and of check boxes with their edits
//   QzCheckBox("Enable", kEnableId, 10, 20, 110), QzEditBox(kLimitId, 130, 19, 60)
//   QzRadioGroup({{"On", kOnId}, {"Off", kOffId}}, 6, 20, {90, 0}, 80)
#pragma once

#include <initializer_list>
#include <vector>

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

// One choice of a radio group: its text and id.
struct QzChoice {
  const char* text;
  int id;
};

// Where a group's next choice stands: dx right and dy down of the one before.
struct QzStep {
  int dx;
  int dy;
};

// The choices from (x, y) on, step apart, each cx by cy; the first starts the group.
std::vector<winlite::DialogItem> QzRadioGroup(std::initializer_list<QzChoice> choices, int x, int y, QzStep step,
                                              int cx, int cy = 10);

// The columns of a page's labelled rows of choices: the label's x and width, the first choice's
// x, the step to the next choice and the choices' width.
struct QzChoiceColumns {
  int labelX;
  int labelCx;
  int x;
  int dx;
  int cx;
};

// A row at y: its label (labelId for one the page shows or hides, else -1), then its choices.
std::vector<winlite::DialogItem> QzChoiceRow(const QzChoiceColumns& columns, int y, const char* label, int labelId,
                                             std::initializer_list<QzChoice> choices);

// The columns of a page's rows of a check box with its edits: the check box's x and width, the
// first edit column's x, the step to the next column and the edits' width.
struct QzCheckColumns {
  int x;
  int cx;
  int editX;
  int editDx;
  int editCx;
};

// A row at y: the check box, then an edit per id in the columns from column first on, each 2
// units higher than the check box so that their texts line up.
std::vector<winlite::DialogItem> QzCheckRow(const QzCheckColumns& columns, int y, const char* text, int id,
                                            std::initializer_list<int> editIds, int first = 0);
