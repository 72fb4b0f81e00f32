// onepropertydriver.cpp - base of the drivers that write one property, bound by name
#include "drivers/shared/onepropertydriver.h"

#include "basetypes/dstring.h"

ExState OnePropertyDriver::Link(ConditionList& conditions) {
  return GetProperty(name_, property_, conditions);
}
