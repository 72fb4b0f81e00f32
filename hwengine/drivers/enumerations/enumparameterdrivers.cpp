// enumparameterdrivers.cpp - single-register drivers that write an enumerated value's code
#include "drivers/enumerations/enumparameterdrivers.h"

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

NoPinEnumParameterHardwareDriver::NoPinEnumParameterHardwareDriver(const Dstring& propertyName,
                                                                   unsigned long reg,
                                                                   const EnumValueRow* table,
                                                                   int checkMode)
    : NoPinSingleParameterHardwareDriver(propertyName, reg, checkMode), table_(table) {}

ExState NoPinEnumParameterHardwareDriver::MapEnum(DataItem& out, ConditionList& conditions) {
  return LookupEnumValue(out, GetBoundProperty()->NewValue().s(), table_, conditions);
}

PinEnumParameterHardwareDriver::PinEnumParameterHardwareDriver(const Dstring& propertyName,
                                                               unsigned long reg,
                                                               const EnumValueRow* table,
                                                               int checkMode)
    : PinSingleParameterHardwareDriver(propertyName, reg, checkMode), table_(table) {}

ExState PinEnumParameterHardwareDriver::MapEnum(DataItem& out, ConditionList& conditions) {
  return LookupEnumValue(out, GetBoundProperty()->NewValue().s(), table_, conditions);
}
