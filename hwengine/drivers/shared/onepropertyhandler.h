// onepropertyhandler.h - base of the handlers that check one property, bound by name
#pragma once

#include "hwengine/objectmodel/propertyhandler.h"

class Property;

// A handler of one property, bound by name in Link; the subclass checks or derives its new
// value in Validate.
//   PropHdlrMclkDivFac() : OnePropertyHandler("MCLK_DIV_FAC") {}
class OnePropertyHandler : public PropertyHandler {
public:
  // How Link binds the property: among the handler's own properties, required
  // (FW_SYSTEM_STARTUP_ERR and 2 without it) or optional, or optional at the handler's pin.
  // Without an optional property `property_` stays null.
  enum class Binding { kRequired, kOptional, kOptionalAtPin };

  ExState Link(ConditionList& conditions) override;

protected:
  explicit OnePropertyHandler(const char* name, int level = 0, Binding binding = Binding::kRequired)
      : PropertyHandler(level), name_(name), binding_(binding) {}

  const char* PropertyName() const { return name_; }

  Property* property_ = nullptr;

private:
  const char* name_;
  Binding binding_;
};
