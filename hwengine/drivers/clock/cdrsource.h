// cdrsource.h - the R2357A clock module's clock and data recovery source rows
#pragma once

#include <vector>

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/pinbound.h"
#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/propertyhandler.h"

class PropertyAnchor;

// "CDR_LIST": the pins of the system that can serve the clock module as CDR source, as a
// channel list expression in name order. The list is built at the first read and kept; that
// read also makes its first pin the default "CDR_CURRENT". Set values are kept as for any
// property.
class RdPropR2357ACdrList : public Property {
public:
  using Property::Property;

  // Writes the list expression into item 0.
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  // Collects the first anchor of every "CDR_AVA" of the system whose reset value is not 0.
  ExState Link(ConditionList& conditions) override;

  const std::vector<PropertyAnchor*>& GetCdrAnchors() const { return cdrAnchors_; }

private:
  Property* self_ = nullptr;
  Property* current_ = nullptr;  // CDR_CURRENT
  Dstring expression_;
  std::vector<PropertyAnchor*> cdrAnchors_;
};

// "EXT_FREQ_DIRECT": the frequency at the clock module's external clock input, in Hz.
class RdPropR2357aExtFreqDirect : public PinBound<Property> {
public:
  using PinBound::PinBound;

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};

// The handler of "CDR_CURRENT", the selected CDR source: in CDR clock mode it switches the
// analyzers' clock source to the selected pin, and it refuses a source that cannot recover the
// clock. It runs in the pass before the clock-mode handler, also when only "CLK_GEN" changed.
class PropHdlrCdrCurrent : public PropertyHandler {
public:
  PropHdlrCdrCurrent() : PropertyHandler(1) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // Overwrites each CDR pin's clock source: 2 for the selected pin, 1 for the others.
  void SwitchClockSources(const Dstring& selected) const;

  Property* current_ = nullptr;         // CDR_CURRENT
  Property* list_ = nullptr;            // CDR_LIST
  Property* clockGenerator_ = nullptr;  // CLK_GEN
  Property* integerPart_ = nullptr;     // MCLK_INT_PART
};
