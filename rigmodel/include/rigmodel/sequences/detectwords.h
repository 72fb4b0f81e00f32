// detectwords.h - bit operations of the analyzers' 48-bit detect words
#pragma once

#include <cstddef>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class STSegment;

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

// What the synchronisation check of one block hands over to make the detect word of one
// receiving connector: blockBits is the multiplexer factor times the symbol length, wordBits
// the bits of the segment the connector plays in the block.
struct DetectWordRequest {
  unsigned blockNumber = 0;
  unsigned blockBits = 0;
  unsigned wordBits = 0;
  bool hardwarePrbs = false;
  unsigned traceIndex = 0;
  unsigned portWidth = 1;
  int fillMode = 0;
  Dstring segmentName;
  STSegment* segment = nullptr;  // null for a state keyword
  Dstring stateText;
  bool skipUniqueness = false;
};

// The PRBS bits last generated (one byte per bit) and what they were made from; the same
// PRBS segment is usually met on many connectors and blocks.
struct PrbsCache {
  std::vector<unsigned char> bits;
  const STSegment* segment = nullptr;
  unsigned step = 0;
  // The segment's generation values, so that a changed or another segment at the same
  // address is not mistaken for the cached one.
  unsigned long degree = 0, marks = 0, zerosRun = 0, onesRun = 0;
  int kind = 0, logic = 0;
};

// The first `count` states of a trace (taken modulo the width) as value and care bits from
// bit 0 on: a one-bit coding "01" reads its bits, a two-bit coding translates each state
// through the segment's own coding text ("0", "1", any other character not compared); cared
// is the number of care bits. False, nothing written, for other codings or no traces.
bool ReadTraceBits(STSegment& segment, unsigned trace, unsigned count, unsigned char* value,
                   unsigned char* mask, unsigned& cared);
// Repeats the first `bits` value and care bits up to the detect word's 48.
void RepeatToWord(unsigned bits, unsigned char* value, unsigned char* mask);

// The detect word of one connector into its detect words parcel (four unsigned items: value
// bits 0-15 and 16-47, then mask bits likewise); counted := the bits that take part. A state
// keyword other than PAUSE, a word that recurs in the played pattern, a PRBS block length that
// is no multiple of the period, or no usable segment are refused (state 2, parcel untouched).
ExState MakeDetectWord(const DetectWordRequest& request, DataParcel& parcel, unsigned& counted,
                       PrbsCache& cache, ConditionList& conditions);
// The 48-bit word of a PRBS or PRWS segment played from bit start on every step-th bit, with a
// full mask; the result is a first repeat found in the marked or run-extended stream, else 0.
// The segment's degree must lie within 1 to 31.
unsigned PrbsDetectWord(const STSegment& segment, unsigned start, unsigned step,
                        unsigned char* wordValue, unsigned char* wordMask, PrbsCache& cache);
// The bits of the block that take part in an error-counting synchronisation; count is left
// as it is where no rule applies.
void CountSignificantBits(unsigned blockBits, bool hardwarePrbs, unsigned traceIndex,
                          STSegment* segment, const Dstring& stateText, unsigned& count);
