// processids.cpp - the table of this process's pointers behind the region's 32-bit words
#include "processids.h"

#include <mutex>
#include <vector>

namespace lanlink {

namespace {

struct IdSlot {
  const void* pointer;
  IdKind kind;
};

std::mutex idsGuard;

// Slot id - 1; freed slots are used again. A pointer registered twice of the same kind keeps its id.
std::vector<IdSlot>& IdSlots() {
  static std::vector<IdSlot>* slots = new std::vector<IdSlot>;
  return *slots;
}

}  // namespace

std::uint32_t IdOf(const void* pointer, IdKind kind) {
  if (pointer == nullptr) return 0;
  std::lock_guard hold(idsGuard);
  std::vector<IdSlot>& slots = IdSlots();
  std::size_t freeSlot = slots.size();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (slots[i].pointer == pointer && slots[i].kind == kind) return static_cast<std::uint32_t>(i + 1);
    if (slots[i].pointer == nullptr && freeSlot == slots.size()) freeSlot = i;
  }
  if (freeSlot == slots.size()) slots.push_back({});
  slots[freeSlot] = {pointer, kind};
  return static_cast<std::uint32_t>(freeSlot + 1);
}

void* PointerOf(std::uint32_t id, IdKind kind) {
  std::lock_guard hold(idsGuard);
  const std::vector<IdSlot>& slots = IdSlots();
  if (id == 0 || id > slots.size() || slots[id - 1].kind != kind) return nullptr;
  return const_cast<void*>(slots[id - 1].pointer);
}

void ForgetId(std::uint32_t id) {
  std::lock_guard hold(idsGuard);
  std::vector<IdSlot>& slots = IdSlots();
  if (id != 0 && id <= slots.size()) slots[id - 1] = {};
}

}  // namespace lanlink
