// dctracking.h - the tracking threshold of clock recovery kept inside the analyzer's input window, and the measured DC level
#pragma once

#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"

// With clock recovery on and DC tracking off, the user's tracking threshold must lie inside the
// input window; a measure request (a measure value above 9990) takes the DC level the analyzer
// reports as the threshold. A switch of clock recovery, or of the window, moves a threshold
// left outside to 1 V above the window's lower limit.
class PropHdlrLumiCdrDcTracking : public PropertyHandler {
public:
  PropHdlrLumiCdrDcTracking() : PropertyHandler(0) {}
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // Steps 3 on: the threshold against the window with tracking off and clock recovery on.
  ExState CheckAgainstWindow(float threshold, float low, float high, ConditionList& conditions);

  Property* clockRecovery_ = nullptr;  // S2349_LUMI_SENS1_FREQ_CDR
  Property* state_ = nullptr;
  Property* threshold_ = nullptr;
  Property* measure_ = nullptr;
  Property* low_ = nullptr;   // LUMI_INPUT_RANGE_LOW
  Property* high_ = nullptr;  // KESS_INP_RANGE
  Property* status_ = nullptr;  // S234x_LUMI_QUERY
};

// "LUMI_CDR_DC_TRACKING_MEASURE" reads as the DC level of the analyzer status; set above 9990
// it asks the tracking handler for a measurement.
class PropertyLumiCdrDcTrackingMeasure : public Property {
public:
  using Property::Property;
  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* status_ = nullptr;
};

// The DC level, item 7 of the analyzer status, as a float; the read's state.
ExState ReadLumiDcLevel(Property* status, float& level, ConditionList& conditions);
