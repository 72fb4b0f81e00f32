// exponenttext.cpp - numbers in exponent form with a fixed least number of exponent digits
#include <cstdio>

#include "qzframework/qzExponentText.h"

namespace NqzUnits {

std::string ExponentText(double value, int precision, int exponentDigits) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%1.*e", precision, value);
  std::string text = buffer;
  const std::size_t e = text.find('e');
  if (e == std::string::npos || e + 2 >= text.size()) return text;  // inf, nan
  const std::size_t first = e + 2;  // after the sign
  std::size_t zeros = 0;
  while (first + zeros + 1 < text.size() && text[first + zeros] == '0') ++zeros;
  text.erase(first, zeros);
  const std::size_t digits = text.size() - first;
  if (digits < std::size_t(exponentDigits)) text.insert(first, std::size_t(exponentDigits) - digits, '0');
  return text;
}

}  // namespace NqzUnits
