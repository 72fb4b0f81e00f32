// expecteddata.h - the analyzer's expected data for single-bit and block error detection
#pragma once

#include <cstdint>
#include <vector>

// The expected data of a pattern of patternBits bits held in words words: one word of
// wordBits bits (at least 2) per pattern word, every word the filler bits 1, 0 except for
// count selected pattern bits from address on, whose word carries the pattern bit in its
// first two bits. address counts in the pattern before it was rotated to start at the detect
// word's offset. Selected bits run on cyclically; more than patternBits of them change
// nothing further. The result holds ceil(words * wordBits / 8) bytes.
std::vector<std::uint8_t> BuildLumiExpectedData(const std::uint8_t* pattern,
                                                std::uint64_t patternBits, std::uint64_t words,
                                                unsigned wordBits, std::uint64_t address,
                                                std::uint64_t count, std::uint64_t offset);
