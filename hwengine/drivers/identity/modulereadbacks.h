// modulereadbacks.h - properties read back from a module: memory size, minimum period, settings
#pragma once

#include "hwengine/objectmodel/property.h"
#include "hwengine/objectmodel/readonlyproperty.h"
#include "hwengine/objectmodel/simpleparameterproperties.h"

// The size of the data memory behind the pin (register 32771); an offline module answers the
// size of its instrument type.
class RdPropR23XXaRamSize : public PinReadOnlySimpleParameterProperty {
public:
  RdPropR23XXaRamSize(const char* name, int dataType, const void* resetValue, const char* attribute,
                      int semanticType, unsigned short categoryFlags);

  // Sets the offline value by the type of the pin's instrument.
  ExState Link(ConditionList& conditions) override;
};

// The offline data memory size of a module type.
unsigned long OfflineDataMemorySize(const Dstring& instrumentType);

// The minimum period of a front end, read once at link from the module's maximum rate
// (register 12): 1 / rate. A 13500 front end that cannot reach 1e-10 s becomes a 7000 one
// ("FRONTEND_SPEED" and "BOARD_SPEED" at the pin).
class PropRdReadMinPer : public ReadOnlyProperty {
public:
  using ReadOnlyProperty::ReadOnlyProperty;

  ExState Link(ConditionList& conditions) override;
};

// A setting whose value can also be read back from its register (command 400 after the pin
// selection): a forced read takes the module's value as new and current value.
//   new ForceOptionSimpleProperty("STATE", DIuintT, &zero, "", 0, 0x0100, 0xA100)
// A property named "CSTATE" is read at the pin of its second anchor.
class ForceOptionSimpleProperty : public Property {
public:
  ForceOptionSimpleProperty(const char* name, int dataType, const void* resetValue,
                            const char* attribute, int semanticType, unsigned short categoryFlags,
                            unsigned long reg);

  ExState GetCurrentValueForced(DataParcel& value, ConditionList& conditions) override;

  unsigned long GetRegister() const { return register_; }

private:
  unsigned long register_;
};

// A setting that every read takes from its register (41233); forcing is not offered.
class AlwaysReadFromModuleSimpleProperty : public Property {
public:
  AlwaysReadFromModuleSimpleProperty(const char* name, int dataType, const void* resetValue,
                                     const char* attribute, int semanticType,
                                     unsigned short categoryFlags, unsigned long reg);

  ExState GetCurrentValue(DataParcel& value, ConditionList& conditions) override;
  ExState GetCurrentValueForced(DataParcel& value, ConditionList& conditions) override {
    return Property::GetCurrentValueForced(value, conditions);
  }

private:
  unsigned long register_;
};

// The read-back: appends the value read from the register at the property's pin and makes it
// the new and current value (the current value, without any access, offline). The result is
// that of the set; a refused set commits nothing.
ExState ReadBackFromModule(Property& property, unsigned long reg, DataParcel& value,
                           ConditionList& conditions);
