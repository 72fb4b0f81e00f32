// readonlyproperty.cpp - read-only properties refuse every value but their own
#include "hwengine/objectmodel/readonlyproperty.h"

#include "basetypes/conditionreport.h"
#include "basetypes/dataparcel.h"

ExState ReadOnlyProperty::SetNewValue(const DataParcel& value, ConditionList& conditions) {
  if (value.length() == 1) {
    DataItem untagged(value[0]);
    untagged.ClearTag();
    if (untagged == CurrentValue()) return 0;
  }
  return Report(conditions, 2, "FWFW_READ_ONLY_PROPERTY", ConditionPinName(), GetName());
}
