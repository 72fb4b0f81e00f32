// exponenttext.cpp - numbers in exponent form with a fixed least number of exponent digits
#include <cstdio>

#include "qzframework/qzExponentText.h"

namespace NqzUnits {

std::string WithExponentDigits(std::string printed, int exponentDigits) {
  const std::size_t e = printed.find_first_of("eE");
  if (e == std::string::npos || e + 2 >= printed.size()) return printed;  // inf, nan
  const std::size_t first = e + 2;  // after the sign
  const std::size_t end = printed.find_first_not_of("0123456789", first);
  std::size_t digits = (end == std::string::npos ? printed.size() : end) - first;
  std::size_t zeros = 0;
  while (zeros + 1 < digits && printed[first + zeros] == '0') ++zeros;
  printed.erase(first, zeros);
  digits -= zeros;
  if (digits < std::size_t(exponentDigits)) printed.insert(first, std::size_t(exponentDigits) - digits, '0');
  return printed;
}

std::string ExponentText(double value, int precision, int exponentDigits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%1.*e", precision, value);
  return WithExponentDigits(buffer, exponentDigits);
}

}  // namespace NqzUnits
