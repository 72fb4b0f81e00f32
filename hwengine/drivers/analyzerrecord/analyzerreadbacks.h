// analyzerreadbacks.h - the analyzer's actual receive delay and its degraded multiplexer limit
#pragma once

#include "hwengine/objectmodel/simpleparameterproperties.h"

// "REC_DEL_ACT": the delay the front end reports (register 41196 of the pin) plus the receive
// delay and the sweep delay being set.
class RdPropR231xActDelay : public PinReadOnlySimpleParameterProperty {
public:
  RdPropR231xActDelay(const char* name, int dataType, const void* resetValue,
                      const char* attribute, int semanticType, unsigned short categoryFlags);

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* delay_ = nullptr;       // REC_DEL_VALUE
  Property* sweepDelay_ = nullptr;  // REC_DEL_SWEEP_DER
};

// "MAX_MUX_DEGRADED": the table value, except on an R2396A module, which has no degraded
// multiplexer limit (0).
class RdPropR2322MaxMuxDegraded : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  void Reset() override;
};
