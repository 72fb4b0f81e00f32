// nr3text.h - numbers in the response exponent form (1.5E+3, 0.0E+0, -1.0E-3)
#pragma once

class Dstring;

// Appends value with 12 digits after the point before trailing zeros are cut
// (3.333333333333E-1), the exponent signed and without leading zeros.
void AppendDoubleNr3(Dstring& text, double value);
// The same with 6 digits, for single-precision values.
void AppendFloatNr3(Dstring& text, float value);
