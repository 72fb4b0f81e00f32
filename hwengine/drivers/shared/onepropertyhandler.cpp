// onepropertyhandler.cpp - base of the handlers that check one property, bound by name
#include "drivers/shared/onepropertyhandler.h"

#include "basetypes/dstring.h"

ExState OnePropertyHandler::Link(ConditionList& conditions) {
  return GetProperty(name_, property_, conditions);
}
