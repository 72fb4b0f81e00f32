// loopediting.h - what the sequence editor's loop cells and the loop grid's loop panels do
// alike: a new loop or a loop's properties through the loop dialog, and a loop drawn or moved
// by dragging across the cells of the loop levels
#pragma once

#include <functional>
#include <vector>

class ConditionList;
class NDCursor;
class NDWgt;
class CSequence;
struct NDPoint16;

namespace loopediting {

// The pointer while a loop is dragged: the cursor "seqedit.CursLoop"; null (the arrow) without it.
const NDCursor* LoopCursor();

// One loop level at one block: where a loop menu or a drag acts.
struct LoopSpot {
  unsigned long block = 0;
  unsigned long level = 0;
};

// The loop dialog for a new loop at the spot (endless on the highest level, else 2 iterations);
// the loop set on OK, the trigger mode checked when it has a trigger; 0 after Cancel.
int NewLoop(CSequence& sequence, LoopSpot spot, ConditionList& conditions);

// The loop dialog for the spot's loop; the edited loop replaces it. A refused edit is shown and
// the old loop set again, whose failure is the result.
int EditLoop(CSequence& sequence, LoopSpot spot, ConditionList& conditions);

// Where the two editors part when the instrument refuses a step of a drag.
struct DragRules {
  bool lockEndsDrag;           // another client's lock ends the drag at once
  bool refusedFirstLoopEnds;   // a refused loop with no earlier one to put back ends the drag
  bool writeAfterFailure;      // a changed sequence is written even when a step failed
};

// The loop drag from the spot over the spots the pointer passed in turn: the loop is spanned
// from its fixed end (the spot's block, or the loop's other end) to each spot; a refused loop is
// replaced by the one before it. The model writes nothing during the drag and the sequence once
// at its end; redraw runs after each loop set. -20 when the spot lies inside a loop.
int DragLoop(CSequence& sequence, LoopSpot from, const std::vector<LoopSpot>& over, const DragRules& rules,
             const std::function<int(ConditionList&)>& redraw, ConditionList& conditions);
// The same while the pointer moves: next gives each spot the pointer reaches and false at the
// button's release, so that every step shows at once.
int DragLoop(CSequence& sequence, LoopSpot from, const std::function<bool(LoopSpot&)>& next, const DragRules& rules,
             const std::function<int(ConditionList&)>& redraw, ConditionList& conditions);
// The same while the button pressed on cell is down over grid, the pointer the loop cursor
// meanwhile: spotAt names the spot under a point of the grid (false where none), and each new
// spot the pointer reaches spans the loop at once; the release ends the drag.
int DragLoopByPointer(CSequence& sequence, LoopSpot from, NDWgt& cell, NDWgt* grid,
                      const std::function<bool(NDPoint16&, LoopSpot&)>& spotAt, const DragRules& rules,
                      const std::function<int(ConditionList&)>& redraw, ConditionList& conditions);

}  // namespace loopediting
