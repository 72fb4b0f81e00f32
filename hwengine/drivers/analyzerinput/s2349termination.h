// s2349termination.h - the input termination of the S2349A analyzer front ends
#pragma once

#include "drivers/analyzerinput/kesstermination.h"

// The S2349A input: its window runs 2 V from a freely chosen lower edge to its upper edge
// "KESS_INP_RANGE"; the handler keeps both edges 2 V apart, derives the comparator threshold
// and, with error checks on, checks factor, termination voltage, resistors, threshold and the
// upper edge (0 V to 3 V). On the serial tester a threshold set by hand ends the automatic
// threshold, except while a setting is recalled.
class PropHdlrS2349aRecKESSTerm : public KessTerminationHandler {
public:
  PropHdlrS2349aRecKESSTerm() : KessTerminationHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The window's edges after one of them was set; [low, high].
  void KeepEdgesApart(double& low, double& high);
  ExState CheckSettings(double low, double high, double thresholdLow, double thresholdHigh,
                        ConditionList& conditions) const;
  void EndAutomaticThreshold();

  Property* rangeLow_ = nullptr;       // LUMI_INPUT_RANGE_LOW
  Property* autoThreshold_ = nullptr;  // LUMI_VOLT_ZOTHRESHOLD_AUTO, serial tester only
};
