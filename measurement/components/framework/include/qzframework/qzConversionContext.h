// qzConversionContext.h - how an eye component displays values: digits, relative delays, the
// unit interval and the display unit, with the scale and unit text of a value
#pragma once

#include <cstdint>
#include <string>

// Display unit types: 0 unit intervals, 1 seconds, 2 volts, 3 watts, 4 dBm.
struct CqzConversionContext {
  std::int32_t precision = 0;  // digits after the point
  std::uint8_t relativeDelay = 0;
  std::uint8_t absolute = 0;
  double unitInterval = 0;  // seconds
  std::int32_t unitType = 0;

  // True when the relative flag is set or the absolute flag is clear.
  bool IsRelativeDelay() const { return relativeDelay != 0 || absolute == 0; }
  // 0 for x = 0 or NaN, else floor(log10(|x|) / 3) within -8 ... 8.
  static int EngineeringIndex(double x);
  // The divisor of x for display in type (a negative type: the context's): the unit interval
  // for 0, 10^(3i) of x's engineering index for seconds, volts and watts, else 1.
  double GetScale(double x, std::int32_t type) const;
  // "UI", "ps", "mV", "kW", "dBm"; "@" for an unknown type.
  std::string GetUnitText(double x, std::int32_t type) const;

  bool operator==(const CqzConversionContext&) const = default;
};
