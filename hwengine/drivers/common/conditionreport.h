// conditionreport.h - the drivers' own condition arguments: voltages and measured numbers
#pragma once

#include "basetypes/conditionlistloader.h"
#include "basetypes/conditionreport.h"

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
