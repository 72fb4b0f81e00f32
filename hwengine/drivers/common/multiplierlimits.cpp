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
  if (const ExState found = GetPropertiesAtPin(*this,
                                               {{"MIN_MUX", &minMux_},
                                                {"MAX_MUX", &maxMux_},
                                                {"SMUX", &systemMux_},
                                                {"MAX_MUX_DEGRADED", &degraded_}},
                                               conditions);
      found >= 2)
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

ExState MultiplierLimitProperty::AnswerBound(PropertyBound bound, DataParcel& value,
                                             ConditionList&) {
  switch (bound) {
    case PropertyBound::kHighLimit:
      return Answer(value, RoundedRatio(HighestMux(), NewNumber(systemMux_)));
    case PropertyBound::kLowLimit:
      return Answer(value, RoundedRatio(NewNumber(minMux_), NewNumber(systemMux_)));
    case PropertyBound::kHighMax:
      return Answer(value, RoundedMuxMult(static_cast<float>(HighestMux())));
    case PropertyBound::kLowMax:
      break;
  }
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

ExState TrigMuxMultLimitProperty::AnswerBound(PropertyBound bound, DataParcel& value,
                                              ConditionList& conditions) {
  switch (bound) {
    case PropertyBound::kHighLimit:
      return Answer(value, std::min<double>(RoundedMuxMult(static_cast<float>(ClockRatio())),
                                            kHighestTriggerMux));
    case PropertyBound::kLowLimit:
      return Answer(value, std::max<double>(RoundedRatio(ClockRatio(), kTriggerDividerRange),
                                            kLowestTriggerMux));
    case PropertyBound::kHighMax:
    case PropertyBound::kLowMax:
      break;
  }
  return StoredBound(bound, value, conditions);
}
