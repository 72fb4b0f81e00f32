// outputdelaysweep.cpp - the output delay sweep values of the R2313 multiplexer module
#include "drivers/multiplexer/outputdelaysweep.h"

#include "basetypes/dataitem.h"
#include "hwengine/anchoreditem.h"

namespace {

constexpr float kStandardBase = 3e-12f;
constexpr float kStandardInternalClock = 1e-10f;
constexpr float kStandardExternalClock = -1e-10f;

}  // namespace

ExState PinDependentPropertyR2313OutpDelSwe::Link(ConditionList& conditions) {
  if (GetAnchorCount() == 0) return StartupError(conditions, kDeepFailure);
  base_ = kStandardBase;
  internalClock_ = kStandardInternalClock;
  externalClock_ = kStandardExternalClock;
  return 0;
}

DataItem PinDependentPropertyR2313OutpDelSwe::GetBaseValue() const { return DataItem(base_); }

DataItem PinDependentPropertyR2313OutpDelSwe::GetInternalClockValue() const {
  return DataItem(internalClock_);
}

DataItem PinDependentPropertyR2313OutpDelSwe::GetExternalClockValue() const {
  return DataItem(externalClock_);
}
