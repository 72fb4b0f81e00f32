// qzMeasSetupValue.h - the boolean of a setup property as it crosses the COM boundary
#pragma once

#include "com/variant.h"

// Built from a VARIANT_BOOL (any nonzero value is true) or a bool; gives either form back, true
// as VARIANT_TRUE (-1).
class CqzMeasSetupValue {
 public:
  constexpr CqzMeasSetupValue(VARIANT_BOOL value) : value_(value != VARIANT_FALSE) {}
  constexpr CqzMeasSetupValue(bool value) : value_(value) {}
  constexpr operator bool() const { return value_; }
  constexpr VARIANT_BOOL ToVariantBool() const { return value_ ? VARIANT_TRUE : VARIANT_FALSE; }

 private:
  bool value_;
};
