// externalattenuator.cpp - the range check of an output's external attenuator
#include "drivers/shared/externalattenuator.h"

#include "basetypes/dstring.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

// 120 dB, with the single-precision step above it that the front ends accept.
constexpr float kHighestAttenuation = 120.00019836425781f;

}  // namespace

ExState ExternalAttenuatorHandler::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return 0;
  const float x = NewFloat(property_);
  if (InRange(x, 0.0f, kHighestAttenuation) || HeldUnchanged(property_)) return 0;
  return Report(conditions, 2, "FW_ERR_GENERAL_RANGE_VIOLATION", Dstring("external attenuator"),
                static_cast<double>(x), 0.0, static_cast<double>(kHighestAttenuation),
                GetShortPinName());
}
