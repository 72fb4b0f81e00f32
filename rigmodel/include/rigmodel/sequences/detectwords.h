// detectwords.h - bit operations of the analyzers' 48-bit detect words
#pragma once

#include <cstddef>

// Bit strings are byte arrays read most significant bit first: bit i is bit 7 - (i mod 8) of
// byte i / 8. A detect word is 48 value bits and 48 mask bits (6 bytes each); a mask bit 0
// is not compared.
inline constexpr unsigned kDetectWordBits = 48;

// The smallest bit position other than 0 at which the word occurs in the circular pattern of
// patternBits bits (only where both masks are set), or 0 when it occurs nowhere else before
// patternBits; 0 at once with skip set. The pattern is not written to: the search works on
// its own copy with the word appended behind the pattern's last bit.
unsigned FindWordRepeat(const unsigned char* wordValue, const unsigned char* wordMask,
                        const unsigned char* patternValue, const unsigned char* patternMask,
                        unsigned patternBits, bool skip);
// equal := 1 and 0 when the first six bytes of the pattern equal the word's, else equal := 0
// and the word's first repeat in the pattern.
unsigned CompareDetectWords(const unsigned char* wordValue, const unsigned char* wordMask,
                            const unsigned char* patternValue, const unsigned char* patternMask,
                            unsigned patternBits, int& equal, bool skip);
// n + 1 bits from the first bit on; the first becomes bit n of the result, the last bit 0.
unsigned BitsToNumber(const unsigned char* bits, unsigned first, unsigned top);
void SetBit(unsigned char* bits, std::size_t index, bool value);
