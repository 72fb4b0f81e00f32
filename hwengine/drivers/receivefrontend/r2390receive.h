// r2390receive.h - the receive front end's delay sweep availability, termination and thresholds
#pragma once

#include "drivers/shared/onepropertyhandler.h"
#include "drivers/shared/receivernetwork.h"
#include "hwengine/objectmodel/propertyhandler.h"
#include "hwengine/objectmodel/readonlyproperty.h"

class Property;

// "REC_DEL_SWEEP_AVA": 1 while one channel period (the system period times the multiplexer
// rounded to a power of two) lasts no more than 48 ns, else 0.
class RdPropR2390aDelSweepAva : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;
  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;

private:
  Property* period_ = nullptr;
  Property* multiplexer_ = nullptr;  // SMUX
};

// Shows a change of period, frequency or multiplexer as a change of "REC_DEL_SWEEP_AVA".
class PropHdlrR2390aDelSweepAva : public PropertyHandler {
public:
  PropHdlrR2390aDelSweepAva() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* available_ = nullptr;
};

// Derives the comparator threshold "KESS_LOTHRESHOLD" from the threshold and the termination
// network (serial resistor and termination form a divider unless "TERM_CONFIG" is set) and,
// with error checking on, checks termination voltage, resistors, threshold and input range.
class PropHdlrR2394aRecKessTerm : public PropertyHandler {
public:
  PropHdlrR2394aRecKessTerm() : PropertyHandler(0) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  // The checks against the input window [low, high] seen at the pin.
  ExState CheckSettings(float low, float high, ConditionList& conditions) const;

  ReceiverRows rows_;
  Property* lowThreshold_ = nullptr;
};

// "KESS_LOTHRESHOLD" within -2.1 V to 4.1 V.
class PropHdlrR2394aRecKessHiLoThres : public OnePropertyHandler {
public:
  PropHdlrR2394aRecKessHiLoThres() : OnePropertyHandler("KESS_LOTHRESHOLD") {}

  ExState Validate(ConditionList& conditions) override;
};
