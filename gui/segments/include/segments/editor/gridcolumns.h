// gridcolumns.h - what the address column and the digit header share: the cell frame, the
// popup command run under the firmware block, and the mouse selection from an anchor
#pragma once

#include <functional>

#include "oikit/ndtypes.h"
#include "segments/editor/gridgeometry.h"

class ConditionList;
class GridManager;
class NDWgt;
struct NDEventRec;
namespace display {
class Canvas;
class Font;
}  // namespace display

// The kit's modifier state (SHIFT with the left button) that extends a selection.
constexpr int kGridExtendModifiers = 9;

// The widget's kit font, else the engine's default.
const display::Font& GridFace(const NDWgt& wgt);

// A cell with the bump frame, or, selected, the hole frame and its interior inverted.
void DrawGridCell(display::Canvas& canvas, const NDRect16& cell, bool selected);

// Shows a failure of a user command unless another client holds the instrument (-19).
void ShowGridFailure(int result, ConditionList& conditions);

// Runs a user command under a firmware block named caller; a failure is shown unless another
// client holds the instrument.
void RunGridCommand(const char* caller, const std::function<int(ConditionList&)>& command);

// Runs a popup command of the item state as above; a disabled or unknown item (state 0) runs
// nothing and gives 0, else 1.
unsigned RunGridItem(const char* caller, unsigned long state, const std::function<int(ConditionList&)>& command);

// How the mouse selects in one column widget: the element under a point, the anchor for the
// element first clicked, the selection from anchor to element, and scrolling it into view.
struct GridTrack {
  std::function<int(NDPoint16, ConversionClipping, long&, ConditionList&)> convert;
  std::function<long(long)> anchorFor;
  std::function<int(long anchor, long element, ConditionList&)> select;
  std::function<int(long, ConditionList&)> scrollVisible;
};

// After the widget's own click handling: a left click that no handler took starts the mouse
// selection (track, with the click's point and modifiers) under a firmware block named caller.
void ClickToSelect(NDWgt& wgt, NDEventRec* event, const char* caller,
                   const std::function<int(NDPoint16, int, ConditionList&)>& track);

// Selects from the first point (clipped to the shown ones) and follows the held button
// (clipped to the segment) until it goes up or a step fails; the failure is returned.
int TrackGridSelection(NDWgt& wgt, NDPoint16 at, const GridTrack& track, ConditionList& conditions);

// One side of a grid as a column widget sees it: the vectors of a block (address column) or
// the digits of a port (digit header). Each operation runs under a firmware block named after
// the widget's operation.
class GridAxis {
public:
  GridAxis(GridManager& grid, long number, bool digits) : mGrid(grid), mNumber(number), mDigits(digits) {}

  // The element of the index-th shown row or column.
  int ElementAt(const char* caller, long index, ConversionClipping clip, long& element, ConditionList& conditions) const;
  // Moves the offset so that the element shows; nothing when it does.
  int ScrollVisible(const char* caller, long element, ConditionList& conditions) const;
  // Redraws the widget when the offset differs from the one before the grid's last change (the
  // kit has no partial scrolling of a widget's drawing).
  int RedrawOnOffsetChange(const char* caller, NDWgt& wgt, ConditionList& conditions) const;
  // Selects the whole segment, elements 0 to count - 1.
  int SelectAll(const char* caller, const std::function<int(long, long, ConditionList&)>& select,
                ConditionList& conditions) const;

private:
  int Offset(long& offset, ConditionList& conditions) const;
  int PrevOffset(long& offset, ConditionList& conditions) const;
  int Count(long& count, ConditionList& conditions) const;
  long Shown() const;
  int SetOffset(long offset, ConditionList& conditions) const;

  GridManager& mGrid;
  long mNumber;
  bool mDigits;
};
