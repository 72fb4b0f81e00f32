// prbsshiftregister.h - the PRBS generator: a shift register run both ways
#pragma once

#include <cstdint>

// An n-bit linear feedback shift register (n = 0..31) primed with a start word: it first emits
// the start word's low n bits, least significant first, then continues the sequence that follows
// them. Bit 31 of the start word is fed into bit 31 of the register at every step. The feedback
// taps are the register's own for each n, or the caller's: register bit b for the term x^(b+1).
//
//   PrbsShiftRegister generator(7, 0xFFFFFF80);
//   std::uint32_t word = 0;
//   generator.Advance(20, word);  // word holds the last 7 of the 20 emitted bits
class PrbsShiftRegister {
 public:
  PrbsShiftRegister(std::uint32_t exponent, std::uint32_t startWord);
  PrbsShiftRegister(std::uint32_t exponent, std::uint32_t startWord, std::uint32_t taps);

  std::uint32_t Exponent() const { return exponent_; }

  // Runs `count` bits; `word` receives the n-bit window of the last n emitted bits, the bit
  // emitted last in bit n-1.
  void Advance(std::uint32_t count, std::uint32_t& word);
  // Runs `count` bits backwards; the bits stepped over are shifted into `word`, the last in bit 0.
  void StepBack(std::uint32_t count, std::uint32_t& word);
  // One forward step; returns the emitted bit.
  std::uint32_t Step();

 private:
  std::uint32_t exponent_;
  std::uint32_t feedbackMask_;  // the bits outside the mask are the feedback taps
  std::uint32_t register_;
  std::uint32_t startBits_;
  std::uint32_t pendingStartBits_;
  std::uint32_t topBit_;
};
