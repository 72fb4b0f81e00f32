// lumifrequency.h - the serial tester's rate test, frequency property and clock output read-back
#pragma once

#include "hwengine/drivers/lumifrequency.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"

// "FREQUENCY_TEST": checks a candidate rate as the module's rate handler would, changing
// nothing; only while error checking is on.
class PropHdlrLumiFrequencyTest : public PropertyHandler {
public:
  PropHdlrLumiFrequencyTest() : PropertyHandler(2) {}

  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

private:
  Property* test_ = nullptr;
  const PropHdlrLumiFrequency* rate_ = nullptr;
};

// "FREQUENCY" of a serial tester module's data outputs or input: the rate handler keeps it
// consistent with "PERIOD".
class PropertyLumiSysFrequency : public Property {
public:
  using Property::Property;
};

// "FREQUENCY" of the generator's clock and reference connectors: module register 37131;
// offline the bit rate 1 / "PERIOD".
class RdPropR2346LumiFrequency : public NoPinReadOnlySimpleParameterProperty {
public:
  RdPropR2346LumiFrequency(const char* name, int dataType, const void* resetValue,
                           const char* attribute, int semanticType, unsigned short categoryFlags);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
};
