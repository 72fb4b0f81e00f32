// s2313ahandlers.cpp - the S2313A front end's amplitude, offset, attenuator and single-ended checks
#include "drivers/s2313afrontend/s2313ahandlers.h"

#include <cmath>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "drivers/common/channelstate.h"
#include "drivers/common/conditionreport.h"
#include "drivers/s2313afrontend/s2313acapabilities.h"
#include "drivers/shared/driverhelpers.h"
#include "hwengine/objectmodel/property.h"

namespace {

constexpr float kNoOffset = 1.1920929e-7f;

// The capability property of that name at the item's pin; FW_SYSTEM_STARTUP_ERR and null
// when there is none of that class.
S2313aCapabilityProperty* FindCapability(const AnchoredItem& item, const char* name,
                                         ConditionList& conditions) {
  auto* capability = dynamic_cast<S2313aCapabilityProperty*>(item.FindPropertyAtPin(name));
  if (capability == nullptr) StartupError(conditions, name);
  return capability;
}

}  // namespace

ExState PropHdlrS2313aAmplOffset::Link(ConditionList& conditions) {
  if (const ExState found =
          GetOwnProperties(*this, {{"AMPLITUDE", &amplitude_}, {"OFFSET", &offset_}}, conditions);
      found >= 2)
    return found;
  amplitudeAvailable_ = FindCapability(*this, "AMPLITUDE_AVAILABLE", conditions);
  offsetAvailable_ = FindCapability(*this, "OFFSET_AVAIL", conditions);
  offsetEnable_ = FindPropertyAtPin("OFFSET_ENABLE");
  attenuator_ = FindPropertyAtPin("OUT_EXTERNAL_ATTENUATOR");
  if (attenuator_ != nullptr) {
    AnchorPropertyPair(attenuator_, amplitude_);
    AnchorPropertyPair(attenuator_, offset_);
  }
  if (offsetEnable_ != nullptr) AnchorPropertyPair(offsetEnable_, offset_);
  return amplitudeAvailable_ == nullptr || offsetAvailable_ == nullptr ? 2 : 0;
}

float PropHdlrS2313aAmplOffset::Attenuation() const {
  return attenuator_ != nullptr ? NewFloat(attenuator_) : 0.0f;
}

ExState PropHdlrS2313aAmplOffset::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  const float amplitude = NewFloat(amplitude_);
  const float offset = NewFloat(offset_);
  const bool checking = GetErrorCheckFlag() == 1;
  if (!amplitudeAvailable_->IsAvailable() && amplitude != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Amplitude", pinName);
  float lowest = 0;
  float highest = 0;
  // The limits follow this pin's own attenuator.
  amplitudeAvailable_->Limits(Attenuation(), lowest, highest);
  if (checking && !InRange(amplitude, lowest, highest) &&
      !(HeldUnchanged(amplitude_) && HeldUnchanged(attenuator_)))
    return Report(conditions, 2, "FW_ERR_AMP_RANGE", Volts{amplitude}, Volts{lowest},
                  Volts{highest}, pinName);
  const unsigned long enabled = offsetEnable_ != nullptr ? NewUnsigned(*offsetEnable_) : 0;
  if (!offsetAvailable_->IsAvailable() && enabled != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Offset Enable",
                  pinName);
  if (!offsetAvailable_->IsAvailable() && std::fabs(offset) > kNoOffset)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Offset", pinName);
  offsetAvailable_->Limits(Attenuation(), lowest, highest);
  if (checking && enabled == 1 && !InRange(offset, lowest, highest) &&
      !(HeldUnchanged(offset_) && HeldUnchanged(attenuator_) && HeldUnchanged(offsetEnable_)))
    return Report(conditions, 2, "FW_ERR_OFFS_RANGE", offset, lowest, highest, pinName);
  return 0;
}

ExState PropHdlrS2313aSE_Mode::Link(ConditionList& conditions) {
  mode_ = FindProperty("SINGLE_ENDED_MODE_ENABLE");
  if (mode_ == nullptr) StartupError(conditions, "SINGLE_ENDED_MODE_ENABLE");
  available_ = FindCapability(*this, "SINGLE_ENDED_AVAILABLE", conditions);
  Property* amplitude = FindPropertyAtPin("AMPLITUDE");
  if (amplitude != nullptr && mode_ != nullptr) AnchorPropertyPair(amplitude, mode_);
  return available_ == nullptr || mode_ == nullptr ? 2 : 0;
}

ExState PropHdlrS2313aSE_Mode::Validate(ConditionList& conditions) {
  const Dstring pinName = GetShortPinName();
  const unsigned long mode = NewUnsigned(*mode_);
  if (!available_->IsAvailable() && mode != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE", "Single Ended Mode",
                  pinName);
  const Property* offsetEnable = FindPropertyAtPin("OFFSET_ENABLE");
  if (mode != 0 && offsetEnable != nullptr && NewUnsigned(*offsetEnable) != 0)
    return Report(conditions, 2, "FW_ERR_INVALID_PARAMETER_FOR_THIS_FE",
                  "Combination of Offset and Single Ended Mode not allowed", pinName);
  return 0;
}
