// enumpropertyhandler.cpp - the handler that accepts only an enumeration's listed names
#include "drivers/enumerations/enumpropertyhandler.h"

#include "hwengine/objectmodel/enumtables.h"
#include "hwengine/objectmodel/property.h"

EnumPropertyHandler::EnumPropertyHandler(const Dstring& propertyName, const EnumValueRow* table)
    : PropertyHandler(0), propertyName_(propertyName), table_(table) {
  SetCheckMode(kCheckWhenErrorCheckOn);
}

ExState EnumPropertyHandler::Link(ConditionList& conditions) {
  return GetProperty(propertyName_, property_, conditions);
}

ExState EnumPropertyHandler::Validate(ConditionList& conditions) {
  if (property_ == nullptr) return StartupError(conditions, propertyName_);
  return CheckEnumValue(property_->NewValue(), table_, conditions);
}
