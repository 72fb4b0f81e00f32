// zerorun.h - the zero run of the zero substitution patterns, written into packed pattern bits
#pragma once

#include <cstdint>
#include <vector>

// Packed bits (first bit in the most significant place) of a pattern of length bits whose
// first run of n zeros begins at runStart: the zeros after that run are extended to a run of
// zeroRun zeros (wrapping from the last bit to bit 0), followed by a one. False, bits
// untouched, when it cannot be done: an empty pattern, no run of n zeros (runStart -1), or a
// zero run shorter than n.
bool ExtendZeroRun(std::vector<std::uint8_t>& bits, std::uint64_t length, int n,
                   std::uint64_t zeroRun, std::int64_t runStart);
