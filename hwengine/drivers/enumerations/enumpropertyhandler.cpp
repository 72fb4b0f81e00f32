// enumpropertyhandler.cpp - the handler that accepts only an enumeration's listed names
#include "drivers/enumerations/enumpropertyhandler.h"

#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

EnumPropertyHandler::EnumPropertyHandler(const char* propertyName, const EnumValueRow* table)
    : OnePropertyHandler(propertyName), table_(table) {
  SetCheckMode(kCheckWhenErrorCheckOn);
}

ExState EnumPropertyHandler::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, PropertyName());
  return CheckEnumValue(property_->NewValue(), table_, conditions);
}
