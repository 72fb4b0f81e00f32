// faultcontainment.h - a part of a thread's work whose exception becomes a condition
#pragma once

#include <exception>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstring.h"

// Runs part() and answers its state; an exception that leaves it becomes the condition of the
// token, with the exception's text as its one argument, and the state 2. For the work of a
// thread that nobody joins, where an exception would end the program.
//   worst = std::max(worst, ContainFault("MEAS_RUN_FAULT", conditions, [&] { return Step(); }));
template <typename Part>
ExState ContainFault(const char* token, ConditionList& conditions, Part part) {
  try {
    return part();
  } catch (const std::exception& fault) {
    return ReportCondition(conditions, token, Dstring(fault.what()));
  } catch (...) {
    return ReportCondition(conditions, token, Dstring("unknown exception"));
  }
}
