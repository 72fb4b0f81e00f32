// detectword.h - the analyzer's search for the 48-bit word it synchronises on
#pragma once

#include <cstdint>
#include <functional>

// What the search found: the word at offset, how often it occurs, and its statistics.
struct LumiDetectWord {
  std::uint64_t word = 0;         // 48 bits, the pattern's bit at offset in bit 47
  std::uint64_t offset = 0;
  std::uint64_t occurrences = 0;  // the word's repeats per pattern period, 1 when unique
  std::uint64_t evaluated = 0;    // candidate words counted
  std::uint64_t passed = 0;       // bit positions passed
  unsigned long elapsedMs = 0;
  unsigned long budgetMs = 0;
  bool earlyStop = false;
  bool timedOut = false;          // the search ran past the time-out
};

// Searches the cyclic pattern of length bits (packed first bit first) for the 48-bit word
// that occurs least often, trying start positions in ascending order and skipping positions
// where an earlier candidate was seen again. A unique word ends the search; otherwise it
// stops once the elapsed time reaches 100 ms for every extra occurrence of the best word so
// far, or (timedOut) when it reaches timeoutMs first. A pattern of at most 47 bits has no
// search: its word is its first 48 bits, repeated. clockMs gives a millisecond tick count.
// An empty pattern gives an empty result with occurrences 0.
LumiDetectWord FindLumiDetectWord(const std::uint8_t* bits, std::uint64_t length,
                                  unsigned long timeoutMs,
                                  const std::function<unsigned long()>& clockMs);

// The word as the analyzer's four detect-word numbers: bits 47-32, bits 31-0, then the
// masks 0xFFFF and 0xFFFFFFFF.
void LumiDetectWordNumbers(std::uint64_t word, unsigned long numbers[4]);
