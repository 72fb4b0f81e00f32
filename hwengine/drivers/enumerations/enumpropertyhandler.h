// enumpropertyhandler.h - the handler that accepts only the listed names of an enumerated property
#pragma once

#include "drivers/shared/onepropertyhandler.h"

struct EnumValueRow;

// Accepts a new value only when it is one of the table's names (or, as an unsigned value, one
// of its values); anything else refuses the transaction with FW_ERR_UNDEFINED_PROPERTY. Level
// 0, checking while the system's error checks are on:
//   new EnumPropertyHandler(".FAB_CMD", kFabricationCommands)
class EnumPropertyHandler : public OnePropertyHandler {
public:
  // The property is found among the own anchors.
  EnumPropertyHandler(const char* propertyName, const EnumValueRow* table);

  ExState Validate(ConditionList& conditions) override;

  Property* GetBoundProperty() const { return property_; }

private:
  const EnumValueRow* table_;
};
