// prbsshiftregister.cpp - forward and backward steps of the PRBS shift register
#include "prbs/prbsshiftregister.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint32_t kMaxExponent = 31;

// Feedback taps by exponent: register bit b stands for the term x^(b+1) of the polynomial. The
// registers up to 4 bits have no taps and only shift.
constexpr std::uint32_t Bits(std::initializer_list<int> bits) {
  std::uint32_t mask = 0;
  for (int bit : bits) mask |= 1u << bit;
  return mask;
}

constexpr std::array<std::uint32_t, kMaxExponent + 1> kFeedbackTaps = {
    0, 0, 0, 0, 0,
    Bits({0, 1, 3, 4}),    Bits({1, 2, 4, 5}),    Bits({5, 6}),          Bits({1, 2, 6, 7}),
    Bits({4, 8}),          Bits({6, 9}),          Bits({8, 10}),         Bits({4, 7, 8, 11}),
    Bits({8, 9, 11, 12}),  Bits({8, 10, 12, 13}), Bits({13, 14}),        Bits({0, 6, 9, 15}),
    Bits({1, 2, 15, 16}),  Bits({1, 4, 14, 17}),  Bits({6, 7, 17, 18}),  Bits({2, 3, 18, 19}),
    Bits({4, 5, 19, 20}),  Bits({3, 4, 20, 21}),  Bits({17, 22}),        Bits({3, 4, 22, 23}),
    Bits({8, 9, 23, 24}),  Bits({10, 11, 24, 25}), Bits({2, 3, 25, 26}), Bits({3, 4, 26, 27}),
    Bits({21, 22, 27, 28}), Bits({13, 14, 28, 29}), Bits({27, 30})};

constexpr std::uint32_t AllOrNone(std::uint32_t bit) { return bit ? 0xFFFFFFFFu : 0u; }

// Shifts kept in 64 bits, so that an exponent of 0 shifts by 32 without overflow.
constexpr std::uint32_t WindowShift(std::uint32_t exponent) { return 32 - exponent; }

}  // namespace

PrbsShiftRegister::PrbsShiftRegister(std::uint32_t exponent, std::uint32_t startWord)
    : PrbsShiftRegister(exponent, startWord, kFeedbackTaps[std::min(exponent, kMaxExponent)]) {}

PrbsShiftRegister::PrbsShiftRegister(std::uint32_t exponent, std::uint32_t startWord,
                                     std::uint32_t taps)
    : exponent_(std::min(exponent, kMaxExponent)),
      feedbackMask_(~taps | 0x80000000u),
      register_(startWord),
      startBits_(startWord),
      pendingStartBits_(exponent_),
      topBit_(startWord & 0x80000000u) {}

std::uint32_t PrbsShiftRegister::Step() {
  std::uint32_t bit;
  if (pendingStartBits_ > 0) {
    bit = startBits_ & 1u;
    startBits_ >>= 1;
    --pendingStartBits_;
  } else {
    bit = register_ & 1u;
  }
  const std::uint32_t shifted = (register_ >> 1) | topBit_;
  register_ = ((shifted ^ AllOrNone(bit)) & ~feedbackMask_) | (shifted & feedbackMask_);
  return bit;
}

void PrbsShiftRegister::Advance(std::uint32_t count, std::uint32_t& word) {
  const std::uint32_t shift = WindowShift(exponent_);
  std::uint32_t window = static_cast<std::uint32_t>(std::uint64_t{word} << shift);
  for (std::uint32_t i = 0; i < count; ++i) window = (window >> 1) | (Step() << 31);
  word = static_cast<std::uint32_t>(std::uint64_t{window} >> shift);
}

void PrbsShiftRegister::StepBack(std::uint32_t count, std::uint32_t& word) {
  if (pendingStartBits_ > 0) {
    // Emit the start word so that the register stands where the sequence continues it, then
    // return to the state before it.
    const std::uint32_t pending = pendingStartBits_;
    std::uint32_t scratch = 0;
    Advance(pending, scratch);
    StepBack(pending, scratch);
  }
  const std::uint32_t taps = ~feedbackMask_;
  const std::uint32_t highestTap = taps == 0 ? 0 : 0x80000000u >> __builtin_clz(taps);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t bit = ((topBit_ != 0) != ((register_ & highestTap) != 0)) ? 1u : 0u;
    const std::uint32_t unfed = ((register_ ^ AllOrNone(bit)) & taps) | (register_ & feedbackMask_);
    register_ = (unfed << 1) | bit;
    word = (word << 1) | bit;
  }
}
