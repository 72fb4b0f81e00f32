// cdrsource.cpp - the R2357A clock module's clock and data recovery source rows
#include "drivers/clock/cdrsource.h"

ExState PropHdlrCdrCurrent::Link(ConditionList& conditions) {
  Property* current = nullptr;
  return GetProperty("CDR_CURRENT", current, conditions);
}

ExState PropHdlrCdrCurrent::Validate(ConditionList&) { return 0; }
