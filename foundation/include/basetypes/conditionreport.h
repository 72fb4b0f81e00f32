// conditionreport.h - one catalogue condition with its arguments, in one call
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/exstate.h"

// A plain argument goes to the loader as it is. Callers with arguments of their own kind (a
// number with a unit, say) declare an AddArgument overload for it beside the kind; Report finds
// it where it is instantiated.
template <class T>
void AddArgument(ConditionListLoader& loader, const T& value) {
  loader.ConditionArgument(value);
}

// Adds the token with the arguments in order and answers `result`, so that a refusal reads as
// one statement:
//   return Report(conditions, 2, "FW_ERR_WRONG_MAIN_DEL", mainDelay);
template <class... Args>
ExState Report(ConditionList& conditions, ExState result, const char* token,
               const Args&... arguments) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  (AddArgument(loader, arguments), ...);
  loader.ConditionDone();
  return result;
}
