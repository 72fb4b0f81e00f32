// r2316bsignal.cpp - crossing, polarity and signal-performance checks of the R2316B front-end family
#include "drivers/generatorlevels/r2316bsignal.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

// Whether a fixed use case of the pin locks a new value of the property.
bool LockedByR2316bUseCase(const AnchoredItem& item, const Property& property) {
  const Property* useCase = item.FindPropertyAtPin("R2316B_USE_CASE");
  return useCase != nullptr && NewUnsigned(*useCase) == 1 &&
         DataItemsDiffer(property.NewValue(), property.CurrentValue());
}

}  // namespace

ExState PropHdlrR2316bCrossing::Link(ConditionList& conditions) {
  if (const ExState found = CrossingWindowHandler::Link(conditions); found >= 2) return found;
  signalPerformance_ = FindPropertyAtPin("SIGNAL_PERFORMANCE");
  return 0;
}

ExState PropHdlrR2316bCrossing::Validate(ConditionList& conditions) {
  if (LockedByR2316bUseCase(*this, *crossing_))
    return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "crossing");
  if (signalPerformance_ != nullptr && WholeNumber(signalPerformance_->CurrentValue()) == 1 &&
      DataItemsDiffer(crossing_->NewValue(), crossing_->CurrentValue()))
    return Report(conditions, 2, "FWFW_SIGNAL_PERFORMANCE_HIGH", GetShortPinName(), "Crossing");
  return CrossingWindowHandler::Validate(conditions);
}

ExState PropHdlrR2316bPolarity::Validate(ConditionList& conditions) {
  if (LockedByR2316bUseCase(*this, *property_))
    return Report(conditions, 2, "FWFW_LOCKED_PROPERTY", "polarity");
  return 0;
}

ExState PropHdlrR2316bSignalPerf::Link(ConditionList&) {
  FindPropertiesAtPin(*this, {{"SIGNAL_PERFORMANCE", &signalPerformance_},
                              {"DELay", &delay_},
                              {"CYCLes", &cycles_},
                              {"TIME", &time_}});
  return 0;
}

ExState PropHdlrR2316bSignalPerf::Validate(ConditionList& conditions) {
  if (signalPerformance_ == nullptr || delay_ == nullptr || cycles_ == nullptr ||
      time_ == nullptr)
    return 0;
  if (signalPerformance_->NewValue() == signalPerformance_->CurrentValue()) return 0;
  for (Property* timing : {delay_, cycles_, time_}) timing->MarkChanged();
  if (NewUnsigned(*signalPerformance_) == 0) DeriveDelay(conditions);
  return 0;
}

void PropHdlrR2316bSignalPerf::DeriveDelay(ConditionList& conditions) {
  const Property* period = FindPropertyAtPin("PERIOD");
  const Property* multiplexer = FindPropertyAtPin("GAMUX");
  if (period == nullptr || multiplexer == nullptr) return;
  const double cyclePeriod = NewNumber(period) / MuxFactor(multiplexer);
  const float delay = static_cast<float>(NewNumber(cycles_) * cyclePeriod + NewNumber(time_));
  DataParcel value;
  value.append(DataItem(delay));
  // The new signal path is taken whatever the delay row makes of the value.
  delay_->SetNewValue(value, conditions);
}
