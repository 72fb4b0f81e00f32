// enumparameterdrivers.cpp - single-register drivers that write an enumerated value's code
#include "drivers/enumerations/enumparameterdrivers.h"

#include "basetypes/dataitem.h"
#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

template <class Register>
ExState EnumParameterHardwareDriver<Register>::MapEnum(DataItem& out, ConditionList& conditions) {
  return LookupEnumValue(out, this->GetBoundProperty()->NewValue().s(), table_, conditions);
}

template class EnumParameterHardwareDriver<NoPinSingleParameterHardwareDriver>;
template class EnumParameterHardwareDriver<PinSingleParameterHardwareDriver>;
