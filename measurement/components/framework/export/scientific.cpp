// scientific.cpp - "%1.6E" with exponents of at least three digits
#include "qzframework/qzScientific.h"

#include <cstdio>
#include <cstring>

std::string QzScientific(double value) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%1.6E", value);
  if (length <= 0) return std::string();
  std::string formatted(text, std::size_t(length));
  // "E+08" becomes "E+008"; infinities and NaN carry no exponent.
  const std::size_t e = formatted.rfind('E');
  if (e != std::string::npos && e + 2 < formatted.size() && (formatted[e + 1] == '+' || formatted[e + 1] == '-') &&
      formatted.size() - (e + 2) == 2)
    formatted.insert(e + 2, 1, '0');
  return formatted;
}
