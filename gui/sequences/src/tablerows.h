// tablerows.h - the rows of the dialogs' scrolling tables: widgets copied from the "EventWin"
// row widgets, placed, coloured as current or not, and removed again
#pragma once

#include <cstdint>
#include <vector>

#include "oikit/ndres.h"
#include "oikit/ndtypes.h"
#include "oikit/ndwgt.h"

class NDColor;
class NDSTEd;
class NDTArea;

namespace tablerows {

constexpr int kRowHeight = 25;
constexpr int kColumnGap = 16;

// The highlight colour of a current row, else the plain background.
NDColor* RowColor(bool current);
// x of the column right of the widget.
int RightOf(const NDWgt* wgt);
// Moves the widget; a width of -1 keeps its width.
void MoveTo(NDWgt* wgt, int x, int y, int width = -1);
bool SameBox(const NDRect16& a, const NDRect16& b);
// The "TAreaHilight" of row i, as wide as the panel's layout less 35.
NDTArea* MakeHilight(NDPanel* panel, int& index, unsigned i, bool current);

// A bit field has a fixed width: a typed bit replaces the one at the insertion point (or goes
// on the end of a shorter text) and the insertion point moves past it.
void Overtype(NDSTEd* field, char bit);
// The insertion point on a bit field's last bit (0 for an empty field).
int LastPosition(const NDSTEd* field);

// A copy of the row widget of that name at (x, y), put in at index (which counts on), before
// the panel's own widgets (headers, scroll bar), which stay drawn on top.
template <class Wgt>
Wgt* Place(NDPanel* panel, int& index, const char* name, int x, int y) {
  auto* wgt = new Wgt("EventWin", name);
  MoveTo(wgt, x, y);
  panel->AddWgtAtIndex(wgt, index++);
  return wgt;
}

// Removes and deletes the widgets, and empties the list.
template <class Wgt>
void DeleteAll(NDPanel* panel, std::vector<Wgt*>& wgts) {
  for (Wgt* wgt : wgts) {
    if (wgt == nullptr) continue;
    panel->RemoveWgt(wgt);
    NDResDelete(wgt);
  }
  wgts.clear();
}

}  // namespace tablerows
