// prbswordlocator.h - position of an n-bit word in the serial tester's PRBS sequences
#pragma once

#include "prbs/prbsshiftregister.h"

#include <cstdint>
#include <memory>

struct PrbsCheckpoints;

// A PRBS generator that also tells where an n-bit word occurs in its sequence. The 2^31-1
// sequence is answered from the process's checkpoint table, read from the firmware server's
// permutation file by the first locator that finds the table empty; shorter ones by stepping.
//
//   PrbsWordLocator locator(7, 0xFFFFFFFFu << 7);
//   std::uint32_t position = locator.FindWordPosition(word);
class PrbsWordLocator : public PrbsShiftRegister {
 public:
  PrbsWordLocator(std::uint32_t exponent, std::uint32_t startWord);
  ~PrbsWordLocator();
  PrbsWordLocator(const PrbsWordLocator&);
  PrbsWordLocator& operator=(const PrbsWordLocator&);

  // Bit position of `word`; 2^n-1 when stepping does not meet it, 0 when a 31-bit word meets no
  // checkpoint (also without the table).
  std::uint32_t FindWordPosition(std::uint32_t word);
  // Whether the checkpoint table was available when this locator was built.
  bool HasCheckpoints() const;

 private:
  std::uint32_t FindByStepping(std::uint32_t word);
  std::uint32_t FindByCheckpoints(std::uint32_t word) const;

  std::shared_ptr<const PrbsCheckpoints> checkpoints_;
};
