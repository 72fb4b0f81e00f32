// conditionreport.h - adds one condition with its arguments to a list in a single call
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/exstate.h"

// Adds the condition of the catalogue token with the arguments, in order; returns 2 so that a
// refusal reads as one statement:
//   return ReportCondition(conditions, "FW_ERR_CAPTURE_WIDTH", width, limit, pinName);
template <typename... Arguments>
ExState ReportCondition(ConditionList& conditions, const char* token,
                        const Arguments&... arguments) {
  ConditionListLoader loader(conditions);
  loader.ConditionToken(token);
  (loader.ConditionArgument(arguments), ...);
  loader.ConditionDone();
  return 2;
}
