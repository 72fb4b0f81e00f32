// errstateones.cpp - the error navigation of the error memory: its errors are its 1 bits, found
// with the instrument's pattern search from the cursor
#include <algorithm>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "resultviews/errstategrid.h"
#include "segments/dataformat.h"
#include "segments/editor/segmentedit.h"
#include "segments/vyrsegmentds.h"

bool ErrStateGridManager::OnesAreErrors() {
  Dstring name;
  ConditionList conditions;
  GetSegmentName(0, 0, name, conditions);
  return std::string(name.c_str()).rfind("Analyzer/ErrMem.", 0) == 0;
}

int ErrStateGridManager::FindOne(FindDirection direction, long fromVector, long fromTrace, long& vector, long& trace,
                                 ConditionList& conditions) {
  vector = trace = -1;
  SegmentEdit* edit = GetEdit();
  if (!edit || !edit->GetDs()) return 0;
  return edit->GetDs()->FindPattern(vector, trace, fromVector, fromTrace, Dstring("1"), DATA_FORMAT_BIN, direction,
                                    VT_VECTORS, conditions);
}

int ErrStateGridManager::FindOneBounds(ConditionList& conditions) {
  mFirstOneVector = mFirstOneTrace = mLastOneVector = mLastOneTrace = -1;
  SegmentEdit* edit = GetEdit();
  if (!edit || !edit->GetDs() || !OnesAreErrors()) return 0;
  FWBlocker blocker("ErrStateGridManager::FindOneBounds", conditions);
  if (int result = blocker.Block()) return result;
  long vector = -1, trace = -1;
  if (int result = FindOne(FIND_FIRST, 0, 0, vector, trace, conditions); result != 0 || vector < 0) return result;
  mFirstOneVector = mLastOneVector = vector;
  mFirstOneTrace = mLastOneTrace = trace;
  long length = 0;
  if (int result = edit->GetDs()->GetLength(length, conditions, 0)) return result;
  // The 1 before the memory's last position, then the one after it, which may be the last
  // position itself.
  if (int result = FindOne(FIND_PREVIOUS, length - 1, 0, vector, trace, conditions)) return result;
  if (vector >= 0) {
    mLastOneVector = vector;
    mLastOneTrace = trace;
  }
  if (FindOne(FIND_NEXT, mLastOneVector, mLastOneTrace, vector, trace, conditions) == 0 && vector >= 0) {
    mLastOneVector = vector;
    mLastOneTrace = trace;
  }
  return 0;
}

int ErrStateGridManager::CursorOrder(long vector, long trace) {
  long cursorVector = -1, cursorDigit = -1;
  SegmentEdit* edit = GetEdit();
  if (!edit || !edit->GetVectorTrace(cursorVector, cursorDigit)) return -1;
  const long digit = trace / std::max(1L, TracesPerDigit(GetDataFormat(0)));
  if (cursorVector != vector) return cursorVector > vector ? 1 : -1;
  // Digits count from the right: a lower digit stands later.
  if (cursorDigit != digit) return cursorDigit < digit ? 1 : -1;
  return 0;
}

unsigned ErrStateGridManager::CanMoveToError(ERR_DIR direction) {
  if (!OnesAreErrors()) return SegmentGridManager::CanMoveToError(direction);
  switch (direction) {
    case ERR_FIRST: return mFirstOneVector >= 0;
    case ERR_PREVIOUS: return mFirstOneVector >= 0 && CursorOrder(mFirstOneVector, mFirstOneTrace) > 0;
    case ERR_NEXT: return mLastOneVector >= 0 && CursorOrder(mLastOneVector, mLastOneTrace) < 0;
  }
  return 0;
}

int ErrStateGridManager::MoveToError(ERR_DIR direction, ConditionList& conditions) {
  if (!OnesAreErrors()) return SegmentGridManager::MoveToError(direction, conditions);
  SegmentEdit* edit = GetEdit();
  if (!edit) return 0;
  FWBlocker blocker("ErrStateGridManager::MoveToError", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ResetSelection(conditions)) return result;
  const long tracesPerDigit = std::max(1L, TracesPerDigit(GetDataFormat(0)));
  long vector = mFirstOneVector, trace = mFirstOneTrace;
  if (direction != ERR_FIRST) {
    long cursorVector = 0, cursorDigit = 0;
    edit->GetVectorTrace(cursorVector, cursorDigit);
    if (int result = FindOne(direction == ERR_NEXT ? FIND_NEXT : FIND_PREVIOUS, cursorVector,
                             cursorDigit * tracesPerDigit, vector, trace, conditions))
      return result;
  }
  if (vector < 0 || trace < 0) return 0;
  return edit->GoToVectorTrace(vector, trace / tracesPerDigit, conditions);
}
