// powerrounding.h - rounding multiplier factors to the nearest power of two
#pragma once

// The power of two nearest to x; halfway (3 times a power of two) goes up: 5 gives 4, 6 and
// 7 give 8. 0 (and anything not above 0) gives 0.
float RoundedMuxMult(float x);
unsigned long RoundToPowerOfTwo(unsigned long x);
