// engineeringnotation.h - number text with an exponent that is a multiple of three
#pragma once

class Dstring;

// value with a unit prefix: 12345.678, "Hz", 0 gives "12.34568KHz" and
// 0.00015, "s", 0 gives "150us". precision is the number of digits after
// the point before the shift (0: six). Beyond the prefixes f..T the exponent
// is written out: 1e18, "V" gives "1E18V".
Dstring EngineeringNotation(double value, const char* unit, int precision);
