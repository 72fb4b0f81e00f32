// qzScientific.h - numbers of delimited-text exports and logs in the "%1.6E" form with the
// three-digit exponent that the files have always carried ("2.000000E-008")
#pragma once

#include <string>

// The decimal point is that of the calling thread's locale.
std::string QzScientific(double value);
