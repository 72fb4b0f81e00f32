// crossingwindow.cpp - the crossing point of a generator output within a fixed window
#include "drivers/generatorlevels/crossingwindow.h"

#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"

ExState CrossingWindowHandler::Link(ConditionList& conditions) {
  return GetProperty("CROSsing", crossing_, conditions);
}

ExState CrossingWindowHandler::Validate(ConditionList& conditions) {
  const float crossing = NewFloat(crossing_);
  if (InRange(crossing, lowest_, highest_)) return 0;
  return Report(conditions, 2, "FW_ERR_XPOINT_OUT_OFF_RANGE", crossing, GetShortPinName(),
                lowest_, highest_);
}
