// listselection.cpp - the selected rows of a report list view: clicks with Ctrl and Shift, and
// the selection messages
#include "listselection.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "winlite/controls.h"

namespace winlite::core {

void ListSelection::Inserted(int row) {
  const int at = std::clamp(row, 0, int(selected_.size()));
  selected_.insert(selected_.begin() + at, 0);
  if (mark_ >= at) ++mark_;
}

void ListSelection::Deleted(int row) {
  if (row < 0 || row >= int(selected_.size())) return;
  selected_.erase(selected_.begin() + row);
  if (mark_ == row) mark_ = -1;
  if (mark_ > row) --mark_;
}

void ListSelection::Clear() {
  selected_.clear();
  mark_ = -1;
}

bool ListSelection::IsSelected(int row) const {
  return row >= 0 && row < int(selected_.size()) && selected_[std::size_t(row)];
}

void ListSelection::Set(int row, bool selected) {
  if (row >= 0 && row < int(selected_.size())) selected_[std::size_t(row)] = selected;
}

void ListSelection::SelectOnly(int row) {
  std::fill(selected_.begin(), selected_.end(), 0);
  mark_ = row >= 0 && row < int(selected_.size()) ? row : -1;
  Set(mark_, true);
}

void ListSelection::Press(int row, WPARAM keys, bool single, bool right) {
  if (row < 0 || row >= int(selected_.size())) return;
  if (single || (right && !IsSelected(row))) return SelectOnly(row);
  if (right) {
    mark_ = row;
  } else if (keys & MK_SHIFT) {
    const int from = mark_ < 0 ? row : mark_;
    if (!(keys & MK_CONTROL)) std::fill(selected_.begin(), selected_.end(), 0);
    for (int r = std::min(from, row); r <= std::max(from, row); ++r) Set(r, true);
  } else if (keys & MK_CONTROL) {
    Set(row, !IsSelected(row));
    mark_ = row;
  } else {
    SelectOnly(row);
  }
}

bool ListSelection::Handle(UINT message, WPARAM wParam, LPARAM lParam, bool single, LRESULT& result) {
  const int row = int(std::intptr_t(wParam));
  switch (message) {
    case LVM_GETNEXTITEM: {
      result = -1;
      for (int r = std::max(row + 1, 0); r < int(selected_.size()); ++r) {
        if ((lParam & LVNI_SELECTED) && !IsSelected(r)) continue;
        result = r;
        break;
      }
      return true;
    }
    case LVM_SETITEMSTATE: {
      const auto* item = reinterpret_cast<const LVITEM*>(lParam);
      result = item && row >= -1 && row < int(selected_.size());
      if (!result) return true;
      const int first = row < 0 ? 0 : row;
      const int last = row < 0 ? int(selected_.size()) - 1 : row;
      for (int r = first; r <= last; ++r) {
        if (item->stateMask & LVIS_SELECTED) {
          if (single && (item->state & LVIS_SELECTED)) std::fill(selected_.begin(), selected_.end(), 0);
          Set(r, (item->state & LVIS_SELECTED) != 0);
        }
        if ((item->stateMask & LVIS_FOCUSED) && (item->state & LVIS_FOCUSED)) mark_ = r;
        else if ((item->stateMask & LVIS_FOCUSED) && mark_ == r) mark_ = -1;
      }
      return true;
    }
    case LVM_GETITEMSTATE:
      result = LRESULT((IsSelected(row) ? LVIS_SELECTED : 0) | (row >= 0 && row == mark_ ? LVIS_FOCUSED : 0)) &
               lParam;
      return true;
    case LVM_GETSELECTEDCOUNT:
      result = LRESULT(std::count(selected_.begin(), selected_.end(), 1));
      return true;
  }
  return false;
}

}  // namespace winlite::core
