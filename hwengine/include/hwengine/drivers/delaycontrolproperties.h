// delaycontrolproperties.h - the computed sensitivity and deviation of a pin's delay control
#pragma once

#include "hwengine/objectmodel/computedlimits.h"
#include "hwengine/objectmodel/readonlyproperty.h"

// "DelCtrl_SENSitivity": the output delay per volt of control input. A query answers the
// value set in the open transaction; the limits and maxima are 0 and the front end's highest
// sensitivity, whatever limits were stored. Front ends build it with their maximum:
//   new DelCtrlSensitivityProperty(name, type, reset, attribute, semantic, flags, 4.4e-10f);
class DelCtrlSensitivityProperty : public ComputedLimits<Property> {
public:
  static constexpr float kR2316bMaximum = 5.5e-10f;

  DelCtrlSensitivityProperty(const char* name, int dataType, const void* resetValue,
                             const char* attribute, int semanticType,
                             unsigned short categoryFlags, float maximum = kR2316bMaximum);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Finds "DelCtrl_SENSitivity" at the pin.
  ExState Link(ConditionList& conditions) override;

protected:
  ExState AnswerBound(PropertyBound bound, DataParcel& value, ConditionList& conditions) override;

private:
  Property* sensitivity_ = nullptr;
  float maximum_;
};

// "DelCtrl_DEViation": the delay range the control input sweeps, sensitivity × range / the
// sensitivity's high maximum; its limits are half of it either way and its maxima half the
// range. A front end whose sensitivity has no maximum (0) answers 0 throughout.
//   new DelCtrlDeviationLimitProperty(name, type, reset, attribute, semantic, flags, 2.2e-10f);
class DelCtrlDeviationLimitProperty : public ComputedLimits<ReadOnlyProperty> {
public:
  static constexpr float kR2316bRange = 5.5e-10f;

  DelCtrlDeviationLimitProperty(const char* name, int dataType, const void* resetValue,
                                const char* attribute, int semanticType,
                                unsigned short categoryFlags, float range = kR2316bRange);

  int GetKind() const override { return kKindLimit; }
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState Link(ConditionList& conditions) override;

protected:
  ExState AnswerBound(PropertyBound bound, DataParcel& value, ConditionList& conditions) override;

private:
  // Half the current value, signed; the state of the current value.
  ExState HalfDeviation(float sign, DataParcel& value, ConditionList& conditions);

  Property* sensitivity_ = nullptr;
  float range_;
};
