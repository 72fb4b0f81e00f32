// multiplierlimits.cpp - multiplexer factor properties whose limits follow other settings
#include "drivers/common/multiplierlimits.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/powerrounding.h"

namespace {

constexpr double kHighestTriggerMux = 16.0;
constexpr double kLowestTriggerMux = 1.0 / 1024.0;
constexpr double kTriggerDividerRange = 65536.0;

// The rounded quotient; a divisor of 0 gives 0 rather than an infinite limit.
double RoundedRatio(double dividend, double divisor) {
  if (divisor == 0.0) return 0.0;
  return RoundedMuxMult(static_cast<float>(dividend / divisor));
}

ExState Answer(DataParcel& value, double limit) {
  value.append(DataItem(limit));
  return 0;
}

}  // namespace

ExState MultiplierLimitProperty::Link(ConditionList& conditions) {
  const struct {
    const char* name;
    Property** property;
  } required[] = {{"MIN_MUX", &minMux_},
                  {"MAX_MUX", &maxMux_},
                  {"SMUX", &systemMux_},
                  {"MAX_MUX_DEGRADED", &degraded_}};
  for (const auto& entry : required)
    if (const ExState found = GetPropertyAtPin(entry.name, *entry.property, conditions); found >= 2)
      return found;
  recordMode_ = FindPropertyAtPin("KESS_REC_MODE");
  return 0;
}

double MultiplierLimitProperty::HighestMux() const {
  double highest = NewNumber(maxMux_);
  if (NewNumber(degraded_) != 0.0 && recordMode_ != nullptr &&
      recordMode_->NewValue().ValueType() == DIstringT &&
      (recordMode_->NewValue().s() == "ECAP" || recordMode_->NewValue().s() == "CCAP"))
    highest /= 2.0;
  return highest;
}

ExState MultiplierLimitProperty::GetHLim(DataParcel& value, ConditionList&) {
  return Answer(value, RoundedRatio(HighestMux(), NewNumber(systemMux_)));
}

ExState MultiplierLimitProperty::GetLLim(DataParcel& value, ConditionList&) {
  return Answer(value, RoundedRatio(NewNumber(minMux_), NewNumber(systemMux_)));
}

ExState MultiplierLimitProperty::GetHMax(DataParcel& value, ConditionList&) {
  return Answer(value, RoundedMuxMult(static_cast<float>(HighestMux())));
}

ExState MultiplierLimitProperty::GetLMax(DataParcel& value, ConditionList&) {
  const double systemHighest = systemMux_ != nullptr ? ClockNumber(systemMux_->HighLimit()) : 0.0;
  return Answer(value, RoundedRatio(NewNumber(minMux_), systemHighest));
}

ExState TrigMuxMultLimitProperty::Link(ConditionList& conditions) {
  if (const ExState found = GetPropertyAtPin("FREQUENCY", frequency_, conditions); found >= 2)
    return found;
  return GetPropertyAtPin("MCLK_PER", masterClockPeriod_, conditions);
}

double TrigMuxMultLimitProperty::ClockRatio() const {
  const double period = NewNumber(masterClockPeriod_);
  const double frequency = NewNumber(frequency_);
  if (period == 0.0 || frequency == 0.0) return 0.0;
  return (1.0 / period) / frequency;
}

ExState TrigMuxMultLimitProperty::GetHLim(DataParcel& value, ConditionList&) {
  return Answer(value,
                std::min<double>(RoundedMuxMult(static_cast<float>(ClockRatio())), kHighestTriggerMux));
}

ExState TrigMuxMultLimitProperty::GetLLim(DataParcel& value, ConditionList&) {
  return Answer(value, std::max<double>(RoundedRatio(ClockRatio(), kTriggerDividerRange),
                                        kLowestTriggerMux));
}
