// qzScientific.h - numbers of delimited-text exports and logs in the "%1.6E" form with the
// three-digit exponent that the files have always carried ("2.000000E-008")
#pragma once

#include <string>

// The decimal point of the calling thread's locale.
char QzDecimalPoint();
// With the calling thread's decimal point, or with the one given (a writer of many numbers asks
// for it once).
std::string QzScientific(double value);
std::string QzScientific(double value, char decimalPoint);
