// stripedcount.h - a count that threads on many processors change often without sharing a cache line
#pragma once

#include <atomic>
#include <cstddef>

// The slot of the calling thread: threads take slots round-robin in the order they first ask,
// so that up to StripedCountSlots threads each have one of their own.
inline constexpr std::size_t StripedCountSlots = 64;
std::size_t StripedCountSlotOfThisThread() noexcept;

// A sum that many threads change on every request and that is read seldom (a byte total, the
// entries into a gate). Each thread adds to a slot on a cache line of its own, so that the
// threads' changes do not bounce one line between their processors; a read adds the slots up.
// An unsigned T wraps as one counter of T would: the sum is the wrapped total.
//   StripedCount<std::uint32_t> sent;
//   sent.Add(bytes);          // any thread
//   std::uint32_t total = sent.Sum();
template <typename T>
class StripedCount {
public:
  void Add(T change, std::memory_order order = std::memory_order_relaxed) noexcept {
    slots_[StripedCountSlotOfThisThread()].value.fetch_add(change, order);
  }
  // Only the thread that added may take back, so that no slot goes below what its threads hold.
  void Subtract(T change, std::memory_order order = std::memory_order_relaxed) noexcept {
    slots_[StripedCountSlotOfThisThread()].value.fetch_sub(change, order);
  }
  T Sum(std::memory_order order = std::memory_order_relaxed) const noexcept {
    T sum = 0;
    for (const Slot& slot : slots_) sum += slot.value.load(order);
    return sum;
  }

private:
  // Two lines a slot: processors fetch lines in adjacent pairs.
  struct alignas(128) Slot {
    std::atomic<T> value{0};
  };
  Slot slots_[StripedCountSlots];
};
