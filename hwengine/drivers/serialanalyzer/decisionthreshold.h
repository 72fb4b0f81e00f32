// decisionthreshold.h - the analyzer's decision threshold taken from the DC level, and its sampling delay sweep
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// Switching the automatic zero/one threshold off sets "KESS_THRESHOLD" to the DC level the
// analyzer measures, limited to its input window; a failed read still sets it and refuses.
class PropHdlrVoltZothAuto : public PropertyHandler {
public:
  PropHdlrVoltZothAuto() : PropertyHandler(2) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The DC level: read from the module, or one simulation step's generator levels offline.
  ExState MeasureLevel(float& level, ConditionList& conditions);

  Property* high_ = nullptr;  // KESS_INP_RANGE
  Property* low_ = nullptr;   // LUMI_INPUT_RANGE_LOW
  Property* automatic_ = nullptr;
  Property* threshold_ = nullptr;
};

// The sampling delay sweep "LUMI_REC_DEL_SWEEP" within one period of 620 MHz either way (not
// below 0 in the low frequency range) becomes "REC_DEL_SWEEP_DER"; a switch of the frequency
// range pulls the sweep into the new range instead of refusing it.
class PropHdlrDelSweep : public PropertyHandler {
public:
  PropHdlrDelSweep() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* sweep_ = nullptr;
  Property* lowFrequency_ = nullptr;  // FREQUENCY_LOW
  Property* derived_ = nullptr;       // REC_DEL_SWEEP_DER
};
