// qzExponentText.h - numbers with their exponent written in a given least number of digits, as
// the Windows C library prints three ("1.00e-006") or a reader wants one ("1.00e-6")
#pragma once

#include <string>

namespace NqzUnits {

// A printed number's exponent with its leading zeros dropped and then padded to at least
// `exponentDigits` digits; text after the number is kept: ("4E+09", 3) gives "4E+009",
// ("1.00e-06 s", 1) "1.00e-6 s". A text without exponent comes back unchanged.
std::string WithExponentDigits(std::string printed, int exponentDigits);
// `value` in "%1.*e" form at `precision` with WithExponentDigits.
std::string ExponentText(double value, int precision, int exponentDigits);

}  // namespace NqzUnits
