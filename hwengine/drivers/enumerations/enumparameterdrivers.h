// enumparameterdrivers.h - single-register drivers that write an enumerated value's code
#pragma once

#include "hwengine/objectmodel/singleparameterdrivers.h"

struct EnumValueRow;

// A register that takes the code of the property's value name; a name missing from the table
// gives FW_ERR_UNDEFINED_PROPERTY with the name, 2. Unsigned values are written as they are.
// `Register` is the single-parameter driver of a module-wide or of a per-pin register.
template <class Register>
class EnumParameterHardwareDriver : public Register {
public:
  EnumParameterHardwareDriver(const Dstring& propertyName, unsigned long reg,
                              const EnumValueRow* table, int checkMode)
      : Register(propertyName, reg, checkMode), table_(table) {}

  ExState MapEnum(DataItem& out, ConditionList& conditions) override;

private:
  const EnumValueRow* table_;
};

extern template class EnumParameterHardwareDriver<NoPinSingleParameterHardwareDriver>;
extern template class EnumParameterHardwareDriver<PinSingleParameterHardwareDriver>;

// A module-wide register.
using NoPinEnumParameterHardwareDriver =
    EnumParameterHardwareDriver<NoPinSingleParameterHardwareDriver>;
// A per-pin register (the pin is selected through register 127 first):
//   new PinEnumParameterHardwareDriver("DATA_MODE", 282, kDataModes, 0)
using PinEnumParameterHardwareDriver = EnumParameterHardwareDriver<PinSingleParameterHardwareDriver>;
