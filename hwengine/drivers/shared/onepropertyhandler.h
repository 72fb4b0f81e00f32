// onepropertyhandler.h - base of the handlers that check one property, bound by name
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// A handler of one property: Link binds it by name (FW_SYSTEM_STARTUP_ERR and 2 without it);
// the subclass checks its new value in Validate.
//   PropHdlrMclkDivFac() : OnePropertyHandler("MCLK_DIV_FAC") {}
class OnePropertyHandler : public PropertyHandler {
public:
  ExState Link(ConditionList& conditions) override;

protected:
  explicit OnePropertyHandler(const char* name, int level = 0)
      : PropertyHandler(level), name_(name) {}

  Property* property_ = nullptr;

private:
  const char* name_;
};
