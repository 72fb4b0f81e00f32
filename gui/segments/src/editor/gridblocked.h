// gridblocked.h - a grid step run under a firmware block named after its caller
#pragma once

#include "panelcore/fwblocker.h"

// The block's failure at once, else the step's result.
template <class Step>
int RunGridBlocked(const char* caller, ConditionList& conditions, Step step) {
  FWBlocker blocker(caller, conditions);
  if (int result = blocker.Block()) return result;
  return step();
}
