// startdelaysweep.cpp - the receive delay sweep that keeps the start delay from going negative
#include "drivers/analyzerinput/startdelaysweep.h"

#include "basetypes/dataitem.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr double kLongCycle = 3e-9;          // s: from here the start delay is checked
constexpr double kStartDelaySlack = -1e-12;  // s

}  // namespace

ExState PropHdlrR2319bRecSweepDel::Link(ConditionList& conditions) {
  const ExState linked = PropHdlrR2319aRecSweepDel::Link(conditions);
  SetCheckMode(kCheckAlways);
  if (linked >= 2) return linked;
  Property* cycles = nullptr;
  Property* time = nullptr;
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"REC_DEL_VALUE", &delayValue_},
                                                {"REC_DEL_CYCLES", &cycles},
                                                {"REC_DEL_TIME", &time}},
                                               conditions);
      found >= 2)
    return found;
  for (Property* other : {delayValue_, cycles, time}) AnchorPropertyPair(sweep_, other);
  return 0;
}

ExState PropHdlrR2319bRecSweepDel::Validate(ConditionList& conditions) {
  const double sweep = NewNumber(sweep_);
  if (const ExState checked = CheckSweepRange(sweep, conditions); checked >= 2) return checked;
  const double cycle = NewNumber(period_) / MuxFactor(multiplexer_);
  DeriveSweepDelay(cycle, sweep);
  ExState result = 0;
  if (cycle > kLongCycle) {
    const double start = NewNumber(delayValue_) + cycle * sweep;
    if (start < kStartDelaySlack) {
      delayValue_->MarkChanged();
      result = Report(conditions, 2, "FW_ERR_NEGATIVE_START_DELAY", start, kLongCycle,
                      GetShortPinName());
    }
  }
  actualDelay_->MarkChanged();
  return result;
}
