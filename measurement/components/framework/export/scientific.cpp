// scientific.cpp - "%1.6E" with exponents of at least three digits, written without printf's
// parsing of a format (exports write millions of cells) and with the locale's decimal point
#include "qzframework/qzScientific.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>

char QzDecimalPoint() { return *std::localeconv()->decimal_point; }

std::string QzScientific(double value) { return QzScientific(value, QzDecimalPoint()); }

std::string QzScientific(double value, char decimalPoint) {
  char text[64];
  if (!std::isfinite(value)) {
    const int length = std::snprintf(text, sizeof text, "%1.6E", value);
    return std::string(text, length > 0 ? std::size_t(length) : 0);
  }
  char* end = std::to_chars(text, text + 32, value, std::chars_format::scientific, 6).ptr;
  // "2.000000e-08": the mantissa's point, the exponent's letter and at least three digits.
  char* e = end - 4;
  while (*e != 'e') --e;
  for (char* c = text; c != e; ++c)
    if (*c == '.') *c = decimalPoint;
  *e = 'E';
  const std::ptrdiff_t digits = end - (e + 2);
  if (digits < 3) {
    char* exponent = e + 2;
    const std::ptrdiff_t pad = 3 - digits;
    for (char* c = end - 1; c >= exponent; --c) c[pad] = *c;
    for (std::ptrdiff_t k = 0; k < pad; ++k) exponent[k] = '0';
    end += pad;
  }
  return std::string(text, end);
}
