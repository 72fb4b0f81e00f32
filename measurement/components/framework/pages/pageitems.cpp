// pageitems.cpp - the radio groups, labelled rows of choices and rows of check boxes with their
// edits a property page lays out
#include "qzframework/pages/qzPageItems.h"

#include <utility>

std::vector<winlite::DialogItem> QzRadioGroup(std::initializer_list<QzChoice> choices, int x, int y, QzStep step,
                                              int cx, int cy) {
  std::vector<winlite::DialogItem> items;
  for (const QzChoice& choice : choices) {
    items.push_back(QzRadioButton(choice.text, choice.id, x, y, cx, items.empty(), cy));
    x += step.dx;
    y += step.dy;
  }
  return items;
}

std::vector<winlite::DialogItem> QzChoiceRow(const QzChoiceColumns& columns, int y, const char* label, int labelId,
                                             std::initializer_list<QzChoice> choices) {
  std::vector<winlite::DialogItem> items{QzLabel(label, labelId, columns.labelX, y, columns.labelCx)};
  for (winlite::DialogItem& choice : QzRadioGroup(choices, columns.x, y, {columns.dx, 0}, columns.cx))
    items.push_back(std::move(choice));
  return items;
}

std::vector<winlite::DialogItem> QzCheckRow(const QzCheckColumns& columns, int y, const char* text, int id,
                                            std::initializer_list<int> editIds, int first) {
  std::vector<winlite::DialogItem> items{QzCheckBox(text, id, columns.x, y, columns.cx)};
  int x = columns.editX + first * columns.editDx;
  for (int editId : editIds) {
    items.push_back(QzEditBox(editId, x, y - 2, columns.editCx));
    x += columns.editDx;
  }
  return items;
}
