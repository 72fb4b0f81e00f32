// stripedcount.h - a count that threads on many processors change without sharing a cache line
#pragma once

#include <atomic>
#include <cstddef>

// A sum that many threads change on every request and that is read seldom (a byte total, the
// entries into a gate). Each change goes to the slot its key picks, on a cache line of its own,
// so that threads that change it with different keys (a client's number, a socket) do not
// bounce one line between their processors; a read adds the slots up. An unsigned T wraps as
// one counter of T would: the sum is the wrapped total.
//   StripedCount<std::uint32_t> sent;
//   sent.Add(client, bytes);  // any thread
//   std::uint32_t total = sent.Sum();
template <typename T>
class StripedCount {
public:
  // Keys that differ in their lowest six bits have slots of their own.
  static constexpr std::size_t kSlots = 64;
  // A plain count orders nothing else.
  static constexpr std::memory_order kDefaultOrder = std::memory_order_relaxed;

  void Add(std::size_t key, T change, std::memory_order order = kDefaultOrder) noexcept {
    slots_[key % kSlots].value.fetch_add(change, order);
  }
  void Subtract(std::size_t key, T change, std::memory_order order = kDefaultOrder) noexcept {
    slots_[key % kSlots].value.fetch_sub(change, order);
  }
  T Sum(std::memory_order order = kDefaultOrder) const noexcept {
    T sum = 0;
    for (const Slot& slot : slots_) sum += slot.value.load(order);
    return sum;
  }

private:
  // Two lines a slot: processors fetch lines in adjacent pairs.
  struct alignas(128) Slot {
    std::atomic<T> value{0};
  };
  Slot slots_[kSlots];
};
