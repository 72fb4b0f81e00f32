// patternaccel.cpp - the pattern view's copy and paste shortcuts (the kit's standard key lists),
// taken while the view holds the focus
#include "basetypes/conditionlist.h"
#include "oikit/ndresources.h"
#include "oikit/ndstdkeys.h"
#include "segments/editor/gridcolumns.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/patternedit.h"

void PatternEdit::NfyKeyAccel(NDEventRec* event) {
  SegmentEdit::NfyKeyAccel(event);
  GridManager* grid = GetManager();
  if (IsKeyHandled() || !grid || !HasFocus()) return;
  if (NDStdKeyList(nd_stdkeys::kCopy).MatchEvent(*event)) {
    KeyHandled();
    RunGridCommand("PatternEdit::NfyKeyAccel", [grid](ConditionList& c) { return grid->ModifyCopy(c); });
  } else if (NDStdKeyList(nd_stdkeys::kPaste).MatchEvent(*event)) {
    KeyHandled();
    RunGridCommand("PatternEdit::NfyKeyAccel", [grid](ConditionList& c) { return grid->ModifyPaste(c); });
  }
}
