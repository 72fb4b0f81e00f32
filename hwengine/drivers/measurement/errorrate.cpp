// errorrate.cpp - one analyzer connector's compared bits and errors as "ERROR_RATE" answers them
#include "drivers/measurement/errorrate.h"

#include <cstdint>

#include "basetypes/dataparcel.h"
#include "drivers/measurement/measurementresults.h"
#include "drivers/shared/driverhelpers.h"
#include "drivers/shared/moduleaccess.h"
#include "hwengine/drivers/simulateddut.h"

namespace {

// The error-rate modes: errors on zeros, on ones; any other counts all errors.
constexpr unsigned long kZerosFailed = 0;
// Modes 0 and 1 pick one counter each; a mode without a constant of its own falls through to the
// sum in GetCurrentValue.
constexpr unsigned long kOnesFailed = 1;

// Splits a 64-bit count into two items, high word first, since an unsigned long may hold just 32
// bits. A count of 0x100000002 gives the items 1 and 2.
void AppendWords(std::uint64_t count, DataParcel& value) {
  value.append(DataItem(static_cast<unsigned long>(count >> 32)));
  value.append(DataItem(static_cast<unsigned long>(count & 0xFFFFFFFFu)));
}

}  // namespace

// The base class links first, and a state of 2 or more from it ends the link. The four property
// lookups are not checked, so those pointers may stay null; the pin is required, and its lookup
// decides the result.
ExState RdPropR2322ErrRate::Link(ConditionList& conditions) {
  if (const ExState linked = PinDependentCalParcelProperty::Link(conditions); linked >= 2)
    return linked;
  runStop_ = FindPropertyAtPin("RUN_STOP");
  period_ = FindPropertyAtPin("PERIOD");
  gamux_ = FindPropertyAtPin("GAMUX");
  rateMode_ = FindPropertyAtPin("ERR_RATE_MODE");
  return GetPin(pin_, conditions);
}

ExState RdPropR2322ErrRate::GetCurrentValue(DataParcel& value, ConditionList& conditions) {
  ModuleAccess module;
  if (const ExState found = module.Find(*this, conditions); found >= 2) return found;
  // With a module present the base class reads the value; the rest of the method serves the
  // simulation.
  if (!module.IsOffline()) return PinDependentCalParcelProperty::GetCurrentValue(value, conditions);
  simulateddut::Counts counts;
  // The result is not checked: for a pin that no cable feeds the call leaves counts as
  // constructed, and the four items are still appended.
  OfflineModelCounts(*pin_, runStop_, period_, gamux_, counts);
  const unsigned long mode = NewWhole(rateMode_);
  // With 3 errors on zeros and 5 on ones, mode 0 gives 3, mode 1 gives 5 and mode 2 gives 8.
  const std::uint64_t errors = mode == kZerosFailed  ? counts.errorsOnZeros
                               : mode == kOnesFailed ? counts.errorsOnOnes
                                                     : counts.errorsOnZeros + counts.errorsOnOnes;
  AppendWords(counts.compared, value);
  AppendWords(errors, value);
  return 0;
}
