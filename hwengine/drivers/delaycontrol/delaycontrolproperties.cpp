// delaycontrolproperties.cpp - the computed sensitivity and deviation of a pin's delay control
#include "hwengine/drivers/delaycontrolproperties.h"

#include <cmath>

#include "basetypes/dataparcel.h"
#include "drivers/shared/driverhelpers.h"

namespace {

constexpr const char* kSensitivityRow = "DelCtrl_SENSitivity";

ExState AppendFloat(DataParcel& value, float number) {
  value.append(DataItem(number));
  return 0;
}

}  // namespace

DelCtrlSensitivityProperty::DelCtrlSensitivityProperty(const char* name, int dataType,
                                                       const void* resetValue,
                                                       const char* attribute, int semanticType,
                                                       unsigned short categoryFlags,
                                                       float maximum)
    : ComputedLimits(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      maximum_(maximum) {}

ExState DelCtrlSensitivityProperty::Link(ConditionList& conditions) {
  return GetPropertyAtPin(kSensitivityRow, sensitivity_, conditions);
}

ExState DelCtrlSensitivityProperty::GetCurrentValue(DataParcel& value, ConditionList&) {
  value.append(sensitivity_ != nullptr ? sensitivity_->NewValue() : NewValue());
  return 0;
}

ExState DelCtrlSensitivityProperty::AnswerBound(PropertyBound bound, DataParcel& value,
                                                ConditionList&) {
  const bool high = bound == PropertyBound::kHighLimit || bound == PropertyBound::kHighMax;
  return AppendFloat(value, high ? maximum_ : 0.0f);
}

DelCtrlDeviationLimitProperty::DelCtrlDeviationLimitProperty(const char* name, int dataType,
                                                             const void* resetValue,
                                                             const char* attribute,
                                                             int semanticType,
                                                             unsigned short categoryFlags,
                                                             float range)
    : ComputedLimits(name, dataType, resetValue, attribute, semanticType, categoryFlags),
      range_(range) {}

ExState DelCtrlDeviationLimitProperty::Link(ConditionList& conditions) {
  return GetPropertyAtPin(kSensitivityRow, sensitivity_, conditions);
}

ExState DelCtrlDeviationLimitProperty::GetCurrentValue(DataParcel& value,
                                                       ConditionList& conditions) {
  if (sensitivity_ == nullptr) return ReadOnlyProperty::GetCurrentValue(value, conditions);
  DataParcel sensitivity;
  if (const ExState read = sensitivity_->GetNewValue(sensitivity, conditions); read >= 2)
    return read;
  DataParcel highest;
  const ExState result = sensitivity_->GetHMax(highest, conditions);
  if (result >= 2) return result;
  const double s = sensitivity.length() > 0 ? ClockNumber(sensitivity[0]) : 0.0;
  const double maximum = highest.length() > 0 ? ClockNumber(highest[0]) : 0.0;
  // A sensitivity without a maximum has no range to scale into.
  const double deviation = maximum > 0.0 && std::isfinite(maximum) ? s * range_ / maximum : 0.0;
  AppendFloat(value, static_cast<float>(deviation));
  return result;
}

ExState DelCtrlDeviationLimitProperty::HalfDeviation(float sign, DataParcel& value,
                                                     ConditionList& conditions) {
  DataParcel deviation;
  const ExState result = GetCurrentValue(deviation, conditions);
  if (result >= 2) return result;
  const double d = deviation.length() > 0 ? ClockNumber(deviation[0]) : 0.0;
  AppendFloat(value, static_cast<float>(sign * d / 2));
  return result;
}

ExState DelCtrlDeviationLimitProperty::AnswerBound(PropertyBound bound, DataParcel& value,
                                                   ConditionList& conditions) {
  switch (bound) {
    case PropertyBound::kHighLimit:
      return HalfDeviation(1.0f, value, conditions);
    case PropertyBound::kLowLimit:
      return HalfDeviation(-1.0f, value, conditions);
    case PropertyBound::kHighMax:
      return AppendFloat(value, range_ / 2);
    case PropertyBound::kLowMax:
      break;
  }
  return AppendFloat(value, -range_ / 2);
}
