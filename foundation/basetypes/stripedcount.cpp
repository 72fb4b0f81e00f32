// stripedcount.cpp - the slot each thread adds to in a striped count
#include "basetypes/stripedcount.h"

std::size_t StripedCountSlotOfThisThread() noexcept {
  static std::atomic<std::size_t> nextThread{0};
  thread_local const std::size_t slot = nextThread.fetch_add(1, std::memory_order_relaxed) % StripedCountSlots;
  return slot;
}
