// patternerrors.cpp - the pattern view's navigation through the error marks of an error-marking
// segment: the first and last mark found once, then previous and next asked of the data source
#include <algorithm>
#include <string_view>

#include "basetypes/conditionlist.h"
#include "oikit/ndwaitcursor.h"
#include "panelcore/fwblocker.h"
#include "segments/dataformat.h"
#include "segments/editor/gridmanager.h"
#include "segments/editor/patternedit.h"
#include "segments/vyrsegmentds.h"

namespace {

// The characters of a binary digit that mark an error.
constexpr std::string_view kPatternErrorMarks = "GRKM";

}  // namespace

long PatternEdit::ErrorDigit(long trace) { return trace / std::max(1L, TracesPerDigit(GetDataFormat())); }

// Whether the cursor stands after (later vector, or same vector and lower digit) the mark.
bool PatternEdit::IsCursorAfter(long vector, long trace) {
  const long digit = ErrorDigit(trace);
  return mCursorVector > vector || (mCursorVector == vector && mCursorDigit < digit);
}

void PatternEdit::ForgetErrors() {
  mFirstErrorVector = mFirstErrorTrace = mLastErrorVector = mLastErrorTrace = -1;
}

int PatternEdit::InitMoveToError(ConditionList& conditions) {
  if (!mDs) return 0;
  FWBlocker blocker("PatternEdit::InitMoveToError", conditions);
  if (int result = blocker.Block()) return result;
  long vector = mCursorVector, trace = mCursorDigit;
  if (int result = mDs->GetFirstError(vector, trace, conditions); result != 0 || vector < 0 || trace < 0) {
    ForgetErrors();
    return result;
  }
  mFirstErrorVector = mLastErrorVector = vector;
  mFirstErrorTrace = mLastErrorTrace = trace;
  long length = 0;
  if (mDs->GetLength(length, conditions, 0) != 0) return 0;
  // The mark before the segment's last position, then the one after it, which may stand on
  // the very last position itself.
  vector = length - 1;
  trace = 0;
  if (int result = mDs->GetPrevError(vector, trace, conditions)) {
    ForgetErrors();
    return result;
  }
  mLastErrorVector = vector;
  mLastErrorTrace = trace;
  if (mDs->GetNextError(vector, trace, conditions) == 0 && vector >= 0 && trace >= 0) {
    mLastErrorVector = vector;
    mLastErrorTrace = trace;
  }
  return 0;
}

unsigned PatternEdit::CanMoveToError(ERR_DIR direction) {
  const bool first = mFirstErrorVector >= 0;
  switch (direction) {
    case ERR_FIRST: return first;
    case ERR_PREVIOUS: return first && IsCursorAfter(mFirstErrorVector, mFirstErrorTrace);
    case ERR_NEXT:
      return mLastErrorVector >= 0 && !IsCursorAfter(mLastErrorVector, mLastErrorTrace) &&
             !(mCursorVector == mLastErrorVector && mCursorDigit == ErrorDigit(mLastErrorTrace));
  }
  return 0;
}

int PatternEdit::MoveToError(ERR_DIR direction, ConditionList& conditions) {
  if (!mDs) return 0;
  NDWaitCursor wait;
  FWBlocker blocker("PatternEdit::MoveToError", conditions);
  if (int result = blocker.Block()) return result;
  if (GridManager* grid = GetManager())
    if (int result = grid->ResetSelection(conditions)) return result;
  long vector = mFirstErrorVector, trace = mFirstErrorTrace;
  if (direction != ERR_FIRST) {
    vector = mCursorVector;
    trace = mCursorDigit * std::max(1L, TracesPerDigit(GetDataFormat()));
    const int result = direction == ERR_NEXT ? mDs->GetNextError(vector, trace, conditions)
                                             : mDs->GetPrevError(vector, trace, conditions);
    if (result != 0) return result;
  }
  if (vector < 0 || trace < 0) return 0;
  return GoToVectorTrace(vector, ErrorDigit(trace), conditions);
}

int PatternEdit::IsErrorInVector(long vector, unsigned& found, ConditionList& conditions) {
  if (!mDs || !mBuffer) return 0;
  FWBlocker blocker("PatternEdit::IsErrorInVector", conditions);
  if (int result = blocker.Block()) return result;
  found = 0;
  long highest = 0;
  if (int result = HighestDigit(highest, conditions)) return result;
  int result = 0;
  for (long digit = 0; digit <= highest; ++digit) {
    char character = 0;
    ConditionList unread;
    result = mDs->GetDigit(mBuffer, vector, digit, GetDataFormat(), character, unread);
    if (result != 0) continue;
    if (kPatternErrorMarks.find(character) != std::string_view::npos) {
      found = 1;
      return 0;
    }
  }
  return result;
}
