// gensweepdelay.cpp - the generator clock output's delay sweep, in periods and in seconds
#include "drivers/serialfrontend/gensweepdelay.h"

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

ExState PropHdlrGenSweepDel::Link(ConditionList& conditions) {
  SetCheckMode(kCheckAlways);
  if (const ExState found = GetProperty("GEN_DEL_SWEEP", sweep_, conditions); found >= 2)
    return found;
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"PERIOD", &period_},
                                                {"GAMUX", &multiplexer_},
                                                {"GEN_DEL_SWEEP_DERIVED", &derived_},
                                                {"MCLK_PER", &masterClockPeriod_}},
                                               conditions);
      found >= 2)
    return found;
  AnchorPropertyPair(period_, sweep_);
  AnchorPropertyPair(multiplexer_, sweep_);
  return 0;
}

ExState PropHdlrGenSweepDel::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  const float sweep = NewFloat(sweep_);
  if (GetErrorCheckFlag() != 0 && !InRange(sweep, 0, 1))
    return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", Measured{0, "ui", 3},
                  Measured{1, "ui", 3}, Measured{sweep, "ui", 3}, pinName);
  // A multiplexer factor of 0 counts as 1.
  const double cycle = NewNumber(period_) / MuxFactor(multiplexer_);
  const double seconds = cycle * sweep;
  if (seconds <= kLongestSerialSweep) {
    OverWriteItem(derived_, DataItem(static_cast<float>(seconds)));
    masterClockPeriod_->MarkChanged();
    return 0;
  }
  return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", Measured{0, "ui", 4},
                Measured{kLongestSerialSweep / cycle, "ui", 4}, Measured{sweep, "ui", 4}, pinName);
}
