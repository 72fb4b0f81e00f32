// paramtext.h - the texts of a numeric parameter field: the value in its engineering unit, the
// unit prefix, the unit attributes read from and written to the instrument, and the value a
// commit sends
#pragma once
#include "basetypes/dstring.h"

class ConditionList;
struct UnitsData;

// The exponent the attributes hold while the instrument has not told one.
constexpr int kUnknownExponent = 9999;

// The SI prefix of a power of ten ("m" for -3, a blank for 0); an exponent that is no multiple
// of 3 takes the prefix of the multiple of 3 nearer to zero. Outside -14 to 11: a blank.
const char* UnitPrefix(int exponent);

// The value (in base units) scaled to 10^exponent and printed with precision digits (12 for the
// entry field, 8 for the display field) after the point:
// plainly when its decimal exponent is at most 3 in magnitude, else as "1.23456e4".
Dstring FormatValue(double value, int exponent, int precision);

// Reads an attribute answer ("V",-3,0,-3,0.1d) into units. Each item that does not read gets
// its default and the condition GUI_ATTR_QUERY_BAD_FORMAT; 0, or 1 after a bad item. An
// unknown exponent becomes the one nearest to 1 within the range, an unknown step 1.
int ReadUnitsAttributes(const Dstring& answer, UnitsData& units, ConditionList& conditions);

// The attribute text the instrument takes: ("V",-3,0,-3,0.100000d).
Dstring UnitsAttributesText(const UnitsData& units);

// The unit label: prefix and unit, empty while the exponent is unknown.
Dstring UnitLabelText(const UnitsData& units);

// The base-unit value of the typed text (no number reads as 0) moved by direction steps,
// printed with "%.12E".
Dstring EnteredValueText(const char* typed, int direction, const UnitsData& units);
