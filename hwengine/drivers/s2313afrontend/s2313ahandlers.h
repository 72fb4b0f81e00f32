// s2313ahandlers.h - the S2313A front end's amplitude, offset, attenuator and single-ended checks
#pragma once

#include "drivers/shared/externalattenuator.h"
#include "hwengine/objectmodel/propertyhandler.h"

class Property;
class S2313aCapabilityProperty;

// Amplitude and offset of one S2313A pin against what the front end offers and the window
// its capability block gives, behind the pin's external attenuator.
class PropHdlrS2313aAmplOffset : public PropertyHandler {
public:
  PropHdlrS2313aAmplOffset() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  float Attenuation() const;

  Property* amplitude_ = nullptr;
  Property* offset_ = nullptr;
  S2313aCapabilityProperty* amplitudeAvailable_ = nullptr;
  S2313aCapabilityProperty* offsetAvailable_ = nullptr;
  Property* offsetEnable_ = nullptr;
  Property* attenuator_ = nullptr;
};

// "OUT_EXTERNAL_ATTENUATOR" of 0 dB to 120 dB.
using PropHdlrS2313aExtAttenuator = ExternalAttenuatorHandler;

// "SINGLE_ENDED_MODE_ENABLE": only where the front end offers it, and never together with
// an enabled offset.
class PropHdlrS2313aSE_Mode : public PropertyHandler {
public:
  PropHdlrS2313aSE_Mode() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  S2313aCapabilityProperty* available_ = nullptr;
  Property* mode_ = nullptr;
};
