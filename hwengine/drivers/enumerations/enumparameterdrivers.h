// enumparameterdrivers.h - single-register drivers that write an enumerated value's code
#pragma once

#include "hwengine/objectmodel/singleparameterdrivers.h"

struct EnumValueRow;

// A module-wide register that takes the code of the property's value name; a name missing
// from the table gives FW_ERR_UNDEFINED_PROPERTY with the name, 2. Unsigned values are
// written as they are.
class NoPinEnumParameterHardwareDriver : public NoPinSingleParameterHardwareDriver {
public:
  NoPinEnumParameterHardwareDriver(const Dstring& propertyName, unsigned long reg,
                                   const EnumValueRow* table, int checkMode);

  ExState MapEnum(DataItem& out, ConditionList& conditions) override;

private:
  const EnumValueRow* table_;
};

// The same for a per-pin register (the pin is selected through register 127 first):
//   new PinEnumParameterHardwareDriver("DATA_MODE", 282, kDataModes, 0)
class PinEnumParameterHardwareDriver : public PinSingleParameterHardwareDriver {
public:
  PinEnumParameterHardwareDriver(const Dstring& propertyName, unsigned long reg,
                                 const EnumValueRow* table, int checkMode);

  ExState MapEnum(DataItem& out, ConditionList& conditions) override;

private:
  const EnumValueRow* table_;
};
