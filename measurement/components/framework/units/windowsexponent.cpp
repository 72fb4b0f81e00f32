// windowsexponent.cpp - number texts with the exponent digits of the Windows C library
#include <cstddef>
#include <string>

#include "qzframework/qzUnits.h"

std::string WithWindowsExponent(std::string printed) {
  const std::size_t e = printed.find_first_of("eE");
  if (e == std::string::npos || e + 2 >= printed.size()) return printed;
  // The digits after the exponent's sign, up to whatever follows the number.
  const std::size_t end = printed.find_first_not_of("0123456789", e + 2);
  const std::size_t digits = (end == std::string::npos ? printed.size() : end) - (e + 2);
  if (digits < 3) printed.insert(e + 2, 3 - digits, '0');
  return printed;
}
