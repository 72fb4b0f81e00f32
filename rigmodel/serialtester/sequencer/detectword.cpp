// detectword.cpp - the analyzer's search for the 48-bit word it synchronises on
#include "serialtester/sequencer/detectword.h"

#include <vector>

#include "basetypes/osthread.h"
#include "serialtester/patterns/patternbits.h"

namespace {

// Picks the 48-bit window of a cyclic pattern that recurs least often, since a word that occurs
// once marks the position without doubt. The search takes each start position in turn, counts the
// matches of its word over one period and keeps the best word so far, until it finds a unique one
// or runs out of time. The chosen word can then be split into numbers of 16 and 32 bits.
constexpr unsigned kWordBits = 48;
constexpr std::uint64_t kWordMask = (std::uint64_t{1} << kWordBits) - 1;
constexpr unsigned long kBudgetPerRepeatMs = 100;

// Reads around the end of the pattern, with the first bit ending up most significant; length must
// not be 0.
std::uint64_t WordAt(const std::uint8_t* bits, std::uint64_t length, std::uint64_t start) {
  std::uint64_t word = 0;
  std::uint64_t at = start % length;
  for (unsigned i = 0; i < kWordBits; ++i) {
    word = (word << 1) | (PatternBit(bits, at) ? 1u : 0u);
    if (++at == length) at = 0;
  }
  return word;
}

}  // namespace

LumiDetectWord FindLumiDetectWord(const std::uint8_t* bits, std::uint64_t length,
                                  unsigned long timeoutMs,
                                  const std::function<unsigned long()>& clockMs) {
  LumiDetectWord result;
  if (length == 0) return result;
  // Such a pattern repeats within its own word, so no search is made and position 0 is taken.
  if (length < kWordBits) {
    result.word = WordAt(bits, length, 0);
    result.occurrences = 1;
    return result;
  }
  const unsigned long start = clockMs();
  // Every candidate is compared against the period rounded up to whole bytes, as the
  // analyzer's compare memory holds it.
  const std::uint64_t span = (length + 7) / 8 * 8;
  std::vector<bool> seen(length, false);
  bool found = false;
  std::uint64_t bestExtra = 0;
  for (std::uint64_t p = 0; p < length; ++p) {
    result.passed = p + 1;
    // This position already matched an earlier candidate's word, so it is not evaluated again.
    if (seen[p]) continue;
    seen[p] = true;
    const std::uint64_t word = WordAt(bits, length, p);
    ++result.evaluated;
    std::uint64_t window = word;
    std::uint64_t next = (p + kWordBits) % length;  // the bit that enters the window
    std::uint64_t repeats = 0;
    // Since span is at least length, q also reaches p + length, where the word meets itself. Thus
    // repeats is at least 1 and the subtraction below cannot wrap.
    for (std::uint64_t q = p + 1; q <= p + span; ++q) {
      window = ((window << 1) | (PatternBit(bits, next) ? 1u : 0u)) & kWordMask;
      if (++next == length) next = 0;
      if (window != word) continue;
      ++repeats;
      if (q < length) seen[q] = true;
    }
    const std::uint64_t extra = repeats - 1;
    const unsigned long elapsed = PortableTimeDiff(start, clockMs());
    // The strict comparison keeps the earliest position among equals.
    if (!found || extra < bestExtra) {
      found = true;
      bestExtra = extra;
      result.offset = p;
      result.word = word;
    }
    result.elapsedMs = elapsed;
    if (extra == 0) {
      result.budgetMs = kBudgetPerRepeatMs;
      break;
    }
    // The fewer repeats the best word has, the less time is spent on a better one: 3 extra
    // occurrences allow 300 ms, 1 allows 100 ms.
    result.budgetMs = static_cast<unsigned long>(kBudgetPerRepeatMs * bestExtra);
    if (elapsed >= result.budgetMs) {
      result.earlyStop = true;
      break;
    }
    // Reached only while the budget still lasts, so timedOut means that the caller's limit was the
    // tighter one.
    if (elapsed >= timeoutMs) {
      result.earlyStop = true;
      result.timedOut = true;
      break;
    }
  }
  result.occurrences = bestExtra + 1;
  return result;
}

// The word 0x123456789ABC gives 0x1234 and 0x56789ABC; the last two numbers are full masks of the
// same widths.
void LumiDetectWordNumbers(std::uint64_t word, unsigned long numbers[4]) {
  numbers[0] = static_cast<unsigned long>((word >> 32) & 0xFFFFu);
  numbers[1] = static_cast<unsigned long>(word & 0xFFFFFFFFu);
  numbers[2] = 0xFFFFu;
  numbers[3] = 0xFFFFFFFFu;
}
