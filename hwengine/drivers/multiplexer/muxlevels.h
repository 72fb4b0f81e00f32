// muxlevels.h - amplitude, offset and external attenuator checks of the multiplexer front ends
#pragma once

#include "drivers/shared/externalattenuator.h"
#include "hwengine/objectmodel/propertyhandler.h"

class HardwareDriver;
class Property;
class RdPropR2313aAmplAvail;
class RdPropR2313aOffsAvail;

// Keeps amplitude and offset within what the front end offers behind its external
// attenuator; reports one condition for each of the two in one pass.
class PropHdlrR2313aAmplOffset : public PropertyHandler {
public:
  PropHdlrR2313aAmplOffset() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  ExState ValidateAmplitude(ConditionList& conditions) const;
  ExState ValidateOffset(ConditionList& conditions) const;

  Property* amplitude_ = nullptr;
  Property* offset_ = nullptr;
  RdPropR2313aAmplAvail* amplitudeAvailable_ = nullptr;
  RdPropR2313aOffsAvail* offsetAvailable_ = nullptr;
  Property* offsetEnable_ = nullptr;
  Property* attenuator_ = nullptr;
};

// Keeps the external attenuator within 0 to 120 dB.
using PropHdlrR2313aExtAttenuator = ExternalAttenuatorHandler;

// The framed register drivers of the multiplexer front end's levels.
HardwareDriver* MakeMuxLevelDriver();            // AMPLITUDE 137, OFFSET 138
HardwareDriver* MakeMuxAttenuatorDriver();       // OUT_EXTERNAL_ATTENUATOR 141
HardwareDriver* MakeMuxOffsetEnableDriver();     // OFFSET_ENABLE 140
