// patternmouse.cpp - the pattern view's mouse: a click places the cursor, a drag spans the
// selection from the clicked cell, SHIFT extends the selection from its opposite corner, and a
// drag past the widget's edge keeps scrolling
#include "basetypes/conditionlist.h"
#include "display/keycodes.h"
#include "oikit/ndevent.h"
#include "oikit/ndstockcursors.h"
#include "oikit/ndtrackdelay.h"
#include "panelcore/fwblocker.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/patternedit.h"

namespace {

// The repetition while the mouse rests outside the widget: after 400 ms, every 100 ms.
constexpr NDTrackDelay kPatternDragRepeat{400, 100, 1, 1000};

}  // namespace

// One drag: the fixed corner, the corner that follows the mouse, and the spans kept fixed.
struct PatternEdit::Drag {
  long anchorVector = 0;
  long anchorDigit = 0;
  long cornerVector = 0;
  long cornerDigit = 0;
  bool vectorsFixed = false;
  bool digitsFixed = false;
};

void PatternEdit::NfyMouseClick(NDEventRec* event) {
  ConditionList conditions;
  FWBlocker blocker("PatternEdit::NfyMouseClick", conditions);
  int result = blocker.Block();
  NDPoint16 at{};
  QueryUserEventLoc(&at);
  if (result == 0 && mDs) {
    if (!HasFocus()) result = ResetSelectionOutside(at, conditions);
    SegmentEdit::NfyMouseClick(event);
    SetFocus();
  }
  if (result == 0 && event->button == 1 && !IsMouseHandled() && mDs) {
    MouseHandled();
    result = TrackSelection(at, event->modifiers, conditions);
  }
  ShowGridFailure(result, conditions);
}

int PatternEdit::ResetSelectionOutside(NDPoint16 at, ConditionList& conditions) {
  long vector = 0, digit = 0;
  if (int result = ConvertWgtPntToDigit(at, vector, digit, conditions, CLIP_SHOWN)) return result;
  GridManager* grid = GetManager();
  return grid && !IsInSelection(vector, digit) ? grid->ResetSelection(conditions) : 0;
}

// The first event of a drag: SHIFT extends the selection (or spans one from the cursor); any
// other click outside the selection drops it; the cursor goes to the clicked cell, which
// anchors the drag.
int PatternEdit::StartDrag(long vector, long digit, int modifiers, Drag& drag, ConditionList& conditions) {
  drag = Drag{vector, digit, vector - 1, digit - 1};
  const DataFormat format = GetDataFormat();
  if (!IsInSelection(vector, digit)) {
    if (modifiers == kGridExtendModifiers) {
      drag.cornerVector = vector;
      drag.cornerDigit = digit;
      UseCursor(NDStockCursor(nd_cursor::kDragFree));
      if (mSelection) {
        const long startVector = mSelection->GetStartVector(), endVector = mSelection->GetEndVector();
        const long startDigit = mSelection->GetStartDigit(format), endDigit = mSelection->GetEndDigit(format);
        if (startVector < vector) {
          drag.anchorVector = startVector;
          if (vector < endVector) {
            drag.cornerVector = endVector;
            drag.vectorsFixed = true;
            UseCursor(NDStockCursor(nd_cursor::kDragAcross));
          }
        } else {
          drag.anchorVector = endVector;
        }
        if (endDigit < digit && digit < startDigit) {
          drag.anchorDigit = startDigit;
          drag.cornerDigit = endDigit;
          drag.digitsFixed = true;
          UseCursor(NDStockCursor(nd_cursor::kDragAlong));
        } else {
          drag.anchorDigit = digit >= startDigit ? endDigit : startDigit;
        }
      } else {
        drag.anchorVector = mCursorVector;
        drag.anchorDigit = mCursorDigit;
      }
      const int result = SetSelection(drag.anchorVector, drag.anchorDigit, drag.cornerVector, drag.cornerDigit, conditions);
      CursorOn();
      return result;
    }
    GridManager* grid = GetManager();
    if (int result = grid ? grid->ResetSelection(conditions) : 0) {
      CursorOn();
      return result;
    }
  }
  mCursorVector = vector;
  mCursorDigit = digit;
  const int result = TellCursorMoved(conditions);
  CursorOn();
  return result;
}

// Follows the held button: the corner under the mouse (only along the span not fixed) spans the
// selection from the anchor and is scrolled into view.
int PatternEdit::FollowDrag(NDPoint16 at, Drag& drag, ConditionList& conditions) {
  NDSetTrackDelay(kPatternDragRepeat);
  CursorOff();
  long vector = 0, digit = 0;
  if (int result = ConvertWgtPntToDigit(at, vector, digit, conditions, CLIP_SEGMENT)) return result;
  if (drag.vectorsFixed) vector = drag.cornerVector;
  if (drag.digitsFixed) digit = drag.cornerDigit;
  if (vector == drag.cornerVector && digit == drag.cornerDigit) return 0;
  drag.cornerVector = vector;
  drag.cornerDigit = digit;
  if (!drag.vectorsFixed && !drag.digitsFixed) UseCursor(NDStockCursor(nd_cursor::kDragFree));
  if (int result = SetSelection(drag.anchorVector, drag.anchorDigit, vector, digit, conditions)) return result;
  return ScrollDigitVisible(vector, digit, conditions);
}

int PatternEdit::TrackSelection(NDPoint16 at, int modifiers, ConditionList& conditions) {
  CursorOff();
  long vector = 0, digit = 0;
  int result = ConvertWgtPntToDigit(at, vector, digit, conditions, CLIP_SHOWN);
  Drag drag;
  if (result == 0) result = StartDrag(vector, digit, modifiers, drag, conditions);
  // After a failure the drag is only waited out.
  NDEvent::TrackDownBegin(this);
  while (NDEvent::TrackDown(&at))
    if (result == 0) result = FollowDrag(at, drag, conditions);
  UseCursor(nullptr);
  NDEvent::TrackDownEnd();
  if (result != 0) return result;
  const DataFormat format = GetDataFormat();
  GridManager* grid = GetManager();
  if (mSelection && grid && mSelection->GetStartVector() == mSelection->GetEndVector() &&
      mSelection->GetStartDigit(format) == mSelection->GetEndDigit(format))
    result = grid->ResetSelection(conditions);
  CursorOn();
  return result;
}
