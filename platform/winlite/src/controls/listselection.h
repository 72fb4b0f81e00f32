// listselection.h - the selected rows of a report list view and its selection mark
#pragma once
#include <vector>

#include "winlite/types.h"

namespace winlite::core {

// One flag per row and the mark (the row clicked last, -1 for none); rows inserted and
// deleted move the flags and the mark with their rows.
class ListSelection {
public:
  void Inserted(int row);
  void Deleted(int row);
  void Clear();
  bool IsSelected(int row) const;
  int Mark() const { return mark_; }
  // Selects the row alone and makes it the mark; -1 selects nothing.
  void SelectOnly(int row);
  // A press on the row with the key state (MK_CONTROL, MK_SHIFT) of the mouse message; single
  // selection ignores the keys. A right press keeps a selection that holds the row.
  void Press(int row, WPARAM keys, bool single, bool right);
  // LVM_GETNEXTITEM, LVM_SETITEMSTATE, LVM_GETITEMSTATE and LVM_GETSELECTEDCOUNT; false for
  // any other message.
  bool Handle(UINT message, WPARAM wParam, LPARAM lParam, bool single, LRESULT& result);

private:
  void Set(int row, bool selected);
  std::vector<char> selected_;  // one per row
  int mark_ = -1;
};

}  // namespace winlite::core
