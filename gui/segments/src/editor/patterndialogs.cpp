// patterndialogs.cpp - the pattern view's commands that open a dialog of their own: the coding
// conversion and the segment's properties
#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "segments/dataconvwin.h"
#include "segments/editor/patternedit.h"

int PatternEdit::EditCoding(ConditionList& conditions) {
  if (!mDs) return 0;
  FWBlocker blocker("PatternEdit::EditCoding", conditions);
  if (int result = blocker.Block()) return result;
  DataConvDataConvWin::LoadProcess(mDs);
  return 0;
}
