// conditionreport.h - one condition with its arguments, in one call, for the common handlers
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/exstate.h"

// A voltage argument: the number with the unit "V" at precision 4.
struct Volts {
  double value;
};

// A number with its unit and precision.
struct Measured {
  double value;
  const char* unit;
  int precision;
};

inline void AddArgument(ConditionListLoader& loader, Volts volts) {
  loader.ConditionArgument(volts.value, "V", 4);
}
inline void AddArgument(ConditionListLoader& loader, Measured measured) {
  loader.ConditionArgument(measured.value, measured.unit, measured.precision);
}
template <class T>
void AddArgument(ConditionListLoader& loader, const T& value) {
  loader.ConditionArgument(value);
}

// Adds the token with the arguments in order and answers `result`:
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
