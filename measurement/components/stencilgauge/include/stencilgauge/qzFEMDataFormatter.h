// qzFEMDataFormatter.h - the fast eye-mask values as the views write them: a number in its unit
// kind ("%.*g %s", engineering prefixes for seconds, volts and watts, unit intervals, dBm and
// percent), and the unit kinds of thresholds in the chosen threshold units
#pragma once

#include <cstdint>
#include <string>

#include "qzframework/qzMeasSetupBase.h"
#include "stencilgauge/qzFEMEnums.h"

struct CqzFEMConversionContext;

namespace NqzFEMFormat {

// Unit kinds: 0 unit intervals, 1 seconds, 2/6/9 volts, 3/7/10 watts, 4/8/11 dBm, 5 none (a
// ratio), 12/13/14 percent; a negative kind is the context's timing unit; any other writes "@".
constexpr std::int32_t kRatio = 5;

// "%.*g %s" of the value divided by its kind's divisor, with digits significant digits; a value
// with a prefixed unit keeps at least its whole digits ("900 mV" with one digit).
std::string Text(double value, std::int32_t kind, const CqzFEMConversionContext& context, int digits);
// The kind of an absolute threshold in units (volts 2, watts 3, dBm 4); other units are passed
// through unchanged.
std::int32_t AbsoluteKind(std::int32_t units);
// The kind of a threshold entered in the input type in units (absolute 6/7/8, offset 9/10/11,
// percentage 12/13/14), -1 for units outside volts, watts and dBm.
std::int32_t EnteredKind(std::int32_t inputType, std::int32_t units);
// A power in watts as dBm, -90 when it is not positive; any other units leave the value.
double InUnits(double value, std::int32_t units);

}  // namespace NqzFEMFormat
