// qzExponentText.h - a number in "%1.*e" form with its exponent written in a given least number
// of digits: 1 drops leading zeros ("1.00e-6"), 3 pads them ("1.00e-006")
#pragma once

#include <string>

namespace NqzUnits {

std::string ExponentText(double value, int precision, int exponentDigits);

}  // namespace NqzUnits
