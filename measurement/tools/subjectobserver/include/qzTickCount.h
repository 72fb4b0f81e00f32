// qzTickCount.h - a 32-bit millisecond tick count that wraps, a test clock in its place, and a
// period timer on it
#pragma once

#include <cstdint>

namespace NqzTools {

// Milliseconds of the steady clock, wrapping after 2^32.
std::uint32_t GetTickCount();
// Puts a clock in place of the steady one (tests); null restores it.
using TickSource = std::uint32_t (*)();
void SetTickSource(TickSource source);

// Due once the ticks since its start (across a wrap) reach its period.
class CqzPollTimer {
 public:
  // Starts from the current tick.
  void Start(std::uint32_t period);
  // When due, the start moves to the current tick less the excess over the period.
  bool IsDue();

 private:
  std::uint32_t period_ = 0;
  std::uint32_t start_ = 0;
};

}  // namespace NqzTools
