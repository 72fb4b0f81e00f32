// patternbits.h - cyclic bit copies and the roll-out length of the sequencer's patterns
#pragma once

#include <cstdint>
#include <vector>

#include "basetypes/exstate.h"

class ConditionList;

// Bits are packed first bit first, in the most significant place of each byte.
bool PatternBit(const std::uint8_t* bits, std::uint64_t index);

// count bits of the cyclic bit string source (period bits long) from bit start on: bit i of
// the result is bit (start + i) mod period of the source. The unused bits of the last byte are
// 0. An empty period gives count zero bits.
std::vector<std::uint8_t> CyclicBits(const std::uint8_t* source, std::uint64_t period,
                                     std::uint64_t start, std::uint64_t count);

// The length in words to which a pattern of patternWords words is rolled out for a data
// multiplexer of factor multiplexer: their least common multiple. An empty pattern, a length
// beyond 32 bits or above limit (half the limit when alternating) adds the roll-out overflow
// condition and returns 2. A factor below 1 (a failed read) counts as 1.
ExState LumiRollOutLength(std::uint64_t patternWords, long multiplexer, std::uint64_t limit,
                          bool alternating, std::uint64_t& length, ConditionList& conditions);
