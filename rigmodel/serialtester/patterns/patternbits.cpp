// patternbits.cpp - cyclic bit copies and the roll-out length of the sequencer's patterns
#include "serialtester/patterns/patternbits.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "basetypes/conditionlistloader.h"

bool PatternBit(const std::uint8_t* bits, std::uint64_t index) {
  return ((bits[index / 8] >> (7 - index % 8)) & 1u) != 0;
}

std::vector<std::uint8_t> CyclicBits(const std::uint8_t* source, std::uint64_t period,
                                     std::uint64_t start, std::uint64_t count) {
  std::vector<std::uint8_t> out((count + 7) / 8, 0);
  if (period == 0 || count == 0) return out;
  // Bit by bit until the output repeats in whole bytes (lcm(period, 8) bits), then the bytes
  // written so far are copied forward in doubling blocks.
  const std::uint64_t byteCycle = std::lcm(period, std::uint64_t{8});
  const std::uint64_t slow = std::min(count, byteCycle);
  std::uint64_t from = start % period;
  for (std::uint64_t i = 0; i < slow; ++i) {
    if (PatternBit(source, from)) out[i / 8] |= static_cast<std::uint8_t>(0x80u >> (i % 8));
    if (++from == period) from = 0;
  }
  if (slow == count) return out;
  std::uint64_t done = byteCycle / 8;
  const std::uint64_t bytes = out.size();
  while (done < bytes) {
    const std::uint64_t copy = std::min(done, bytes - done);
    std::memcpy(out.data() + done, out.data(), copy);
    done += copy;
  }
  // The copies run past count in the last byte: clear the bits beyond it.
  if (count % 8 != 0) out.back() &= static_cast<std::uint8_t>(0xFFu << (8 - count % 8));
  return out;
}

ExState LumiRollOutLength(std::uint64_t patternWords, long multiplexer, std::uint64_t limit,
                          bool alternating, std::uint64_t& length, ConditionList& conditions) {
  const std::uint64_t m = multiplexer < 1 ? 1 : static_cast<std::uint64_t>(multiplexer);
  const auto overflow = [&](const char* token, std::uint64_t shownLimit) {
    return ReportCondition(conditions, token, static_cast<unsigned long>(patternWords),
                           static_cast<unsigned long>(m), static_cast<unsigned long>(shownLimit));
  };
  if (patternWords == 0) return overflow("LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW", limit);
  // Both factors fit 32 bits, so their product cannot wrap 64.
  const std::uint64_t lcm = patternWords / std::gcd(patternWords, m) * m;
  if (patternWords > 0xFFFFFFFFu || lcm > 0xFFFFFFFFu || lcm > limit)
    return overflow("LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW", limit);
  if (alternating && lcm > limit / 2)
    return overflow("LUMI_APP_WORKER_SEQ__ROLL_OUT_OVERFLOW_ALTERNATING", limit / 2);
  length = lcm;
  return 0;
}
