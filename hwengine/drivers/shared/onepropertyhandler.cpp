// onepropertyhandler.cpp - base of the handlers that check one property, bound by name
#include "drivers/shared/onepropertyhandler.h"

#include "basetypes/dstring.h"

ExState OnePropertyHandler::Link(ConditionList& conditions) {
  switch (binding_) {
    case Binding::kRequired:
      return GetProperty(name_, property_, conditions);
    case Binding::kOptional:
      property_ = FindProperty(name_);
      break;
    case Binding::kOptionalAtPin:
      property_ = FindPropertyAtPin(name_);
      break;
  }
  return 0;
}
