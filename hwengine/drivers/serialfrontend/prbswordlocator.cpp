// prbswordlocator.cpp - finding a word's bit position by stepping or through checkpoints
#include "hwengine/drivers/prbswordlocator.h"

#include "drivers/serialfrontend/prbscheckpoints.h"

namespace {

constexpr std::uint32_t kCheckpointExponent = 31;

}  // namespace

PrbsWordLocator::PrbsWordLocator(std::uint32_t exponent, std::uint32_t startWord)
    : PrbsShiftRegister(exponent, startWord), checkpoints_(SharedPrbsCheckpoints()) {}

PrbsWordLocator::~PrbsWordLocator() = default;
PrbsWordLocator::PrbsWordLocator(const PrbsWordLocator&) = default;
PrbsWordLocator& PrbsWordLocator::operator=(const PrbsWordLocator&) = default;

bool PrbsWordLocator::HasCheckpoints() const {
  return checkpoints_ && !checkpoints_->positions.empty();
}

std::uint32_t PrbsWordLocator::FindWordPosition(std::uint32_t word) {
  return Exponent() == kCheckpointExponent ? FindByCheckpoints(word) : FindByStepping(word);
}

std::uint32_t PrbsWordLocator::FindByStepping(std::uint32_t word) {
  const std::uint32_t n = Exponent();
  const std::uint32_t shift = 32 - n;
  const std::uint32_t target = static_cast<std::uint32_t>(std::uint64_t{word} << shift);
  const std::uint32_t compareMask = static_cast<std::uint32_t>(std::uint64_t{0xFFFFFFFFu} << shift);
  const std::uint32_t end = static_cast<std::uint32_t>((std::uint64_t{1} << n) - 1);
  // The first n-1 start bits are consumed before the search; the window starts empty after them.
  std::uint32_t scratch = 0;
  if (n > 0) Advance(n - 1, scratch);
  std::uint32_t window = 0;
  for (std::uint32_t count = 0; count < end; ++count) {
    window = (window >> 1) | (Step() << 31);
    if ((window & compareMask) == target) return count;
  }
  return end;
}

// The word is placed at the start of a second generator, which then runs until its window meets
// a checkpoint: the word lies as many bits before that checkpoint as were run.
std::uint32_t PrbsWordLocator::FindByCheckpoints(std::uint32_t word) const {
  if (!HasCheckpoints()) return 0;
  const PrbsCheckpoints& table = *checkpoints_;
  PrbsShiftRegister follower(kCheckpointExponent, 0x80000000u | word);
  std::uint32_t window = 0;
  follower.Advance(kCheckpointExponent, window);
  const std::uint32_t period = static_cast<std::uint32_t>((std::uint64_t{1} << table.exponent) - 1);
  for (std::uint32_t i = 0; i < table.step; ++i) {
    const auto found = table.positions.find(window);
    if (found != table.positions.end())
      return found->second != 0 || i == 0 ? found->second - i : period - i;
    follower.Advance(1, window);
  }
  return 0;
}
