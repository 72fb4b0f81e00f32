// patternfamily.h - the serial tester's pattern types grouped into families with their exponent or slot
#pragma once

// Pattern families of "LUMI_PATTERN_SELECT".
enum LumiPatternFamily {
  kLumiNoPattern = 0,      // value -1
  kLumiPrbs = 1,           // PRBS 2^n-1, value n
  kLumiPrbn = 2,           // 2^n patterns, value n
  kLumiZeroSubstitution = 3,
  kLumiMarkDensity = 4,
  kLumiUserPattern = 5,    // value: user slot 1..12
  kLumiSequence = 6,       // value 0
};

struct LumiPolynomial {
  LumiPatternFamily family;
  long value;
};

// The family of a pattern type and its exponent (families 1 to 4) or user slot (family 5).
LumiPolynomial LumiPatternTypeToPolynomial(unsigned long patternType);

// Whether n is the exponent of a PRBS 2^n-1 pattern (7, 10, 11, 15, 23, 31).
bool IsLumiPrbsExponent(unsigned long n);
// Whether n is the exponent of a 2^n pattern (7, 10, 11, 13, 15, 23).
bool IsLumiPatternExponent(unsigned long n);
