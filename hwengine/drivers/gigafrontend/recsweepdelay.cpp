// recsweepdelay.cpp - the receive delay-sweep handler of the receiver front ends
#include "hwengine/drivers/recsweepdelayhandler.h"

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/powerrounding.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLargestSweep = 1.0;  // unit intervals either way

}  // namespace

ExState PropHdlrR2319aRecSweepDel::Link(ConditionList& conditions) {
  if (const ExState found = GetProperty("REC_DEL_SWEEP", sweep_, conditions); found >= 2)
    return found;
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"PERIOD", &period_},
                                                {"FREQUENCY", &frequency_},
                                                {"GAMUX", &multiplexer_},
                                                {"REC_DEL_SWEEP_DER", &derivedDelay_},
                                                {"REC_DEL_ACT", &actualDelay_}},
                                               conditions);
      found >= 2)
    return found;
  for (Property* other : {period_, frequency_, multiplexer_}) AnchorPropertyPair(sweep_, other);
  SetCheckMode(kCheckAlways);
  return 0;
}

ExState PropHdlrR2319aRecSweepDel::Validate(ConditionList& conditions) {
  const double sweep = NewNumber(sweep_);
  if (const ExState checked = CheckSweepRange(sweep, conditions); checked >= 2) return checked;
  DeriveSweepDelay(NewNumber(period_) / RoundedMuxMult(static_cast<float>(NewNumber(multiplexer_))),
                   sweep);
  actualDelay_->MarkChanged();
  return 0;
}

ExState PropHdlrR2319aRecSweepDel::CheckSweepRange(double sweep, ConditionList& conditions) const {
  if ((sweep >= -kLargestSweep && sweep <= kLargestSweep) || GetErrorCheckFlag() == 0) return 0;
  return Report(conditions, 2, "FW_ERR_REC_DEL_SWEEP_RANGE", Measured{-kLargestSweep, "ui", 3},
                Measured{kLargestSweep, "ui", 3}, Measured{sweep, "ui", 3}, GetShortPinName());
}

void PropHdlrR2319aRecSweepDel::DeriveSweepDelay(double cycle, double sweep) {
  OverWriteItem(derivedDelay_, DataItem(static_cast<float>(cycle * sweep)));
}
