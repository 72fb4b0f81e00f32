// enumpropertyhandler.h - the handler that accepts only the listed names of an enumerated property
#pragma once

#include "basetypes/dstring.h"
#include "hwengine/objectmodel/propertyhandler.h"

struct EnumValueRow;

// Accepts a new value only when it is one of the table's names (or, as an unsigned value, one
// of its values); anything else refuses the transaction with FW_ERR_UNDEFINED_PROPERTY. Level
// 0, checking while the system's error checks are on:
//   new EnumPropertyHandler(".FAB_CMD", kFabricationCommands)
class EnumPropertyHandler : public PropertyHandler {
public:
  EnumPropertyHandler(const Dstring& propertyName, const EnumValueRow* table);

  // Finds the property among the own anchors.
  ExState Link(ConditionList& conditions) override;
  ExState Validate(ConditionList& conditions) override;

  Property* GetBoundProperty() const { return property_; }

private:
  Dstring propertyName_;
  const EnumValueRow* table_;
  Property* property_ = nullptr;
};
