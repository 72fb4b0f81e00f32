// analyzerstates.h - the analyzer's clock-recovery ranges as text and its eye alignment state
#pragma once

#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/readonlyproperty.h"

class RdPropAnalyzerCDR;

// "S2349_LUMI_CDR_RANGE": the front end's clock-recovery ranges as one text, low and high of
// each range in turn, "%g" and comma-separated; empty without ranges.
class RdPropLumiAnalyzerCDR : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;
  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  RdPropAnalyzerCDR* ranges_ = nullptr;
};

// "LUMI_EYE_ALIGNMENT_STATUS": the module's eye alignment state as the serial tester
// application's code; offline always 4.
class PropertyEyeAlignmentStatus : public PinBound<Property> {
public:
  using PinBound::PinBound;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
