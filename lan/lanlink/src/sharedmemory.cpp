// sharedmemory.cpp - mapping the named shared region and its header slots
#include "lanlink/sharedmemory.h"

#include "regionlayout.h"
#include "regionstate.h"

#include <mutex>

namespace lanlink {

namespace {

constexpr const char* kRegionName = "inet_SharedMemory_for_Zarv_Network_Driver_1997";
constexpr const char* kManagerMutexName = "Shared Memory Manager Mutex for LAN Instrument Driver";

// Guards mapping and unmapping within this process.
std::mutex regionChange;

void FormatNewRegion(void* base, const void*) { FormatRegion(base); }

}  // namespace

// Never destroyed: the unload hook still closes it after static objects are gone.
RegionState& Region() {
  static RegionState* state = new RegionState;
  return *state;
}

unsigned char* RegionBase() { return static_cast<unsigned char*>(Region().region.Address()); }

}  // namespace lanlink

using lanlink::Region;

// The creator formats the region before any other process can map it, so a process never finds
// the manager mutex in place and the heap not yet written.
void* inet_sharedMemInit(unsigned size, int* status) {
  if (status != nullptr) *status = 0;
  std::lock_guard hold(lanlink::regionChange);
  if (Region().region.Address() != nullptr) return Region().region.Address();
  if (size != lanlink::kRegionSize ||
      Region().region.Open(lanlink::kRegionName, size, nullptr, lanlink::FormatNewRegion) != namedsync::kOk) {
    if (status != nullptr) *status = 17;
    return nullptr;
  }
  if (Region().manager.Open(lanlink::kManagerMutexName) != namedsync::kOk) {
    Region().region.Close();
    if (status != nullptr) *status = 9;
    return nullptr;
  }
  return Region().region.Address();
}

unsigned inet_sharedMemSize() { return lanlink::kRegionSize; }

int inet_sharedMemClose() {
  std::lock_guard hold(lanlink::regionChange);
  Region().manager.Close();
  Region().region.Close();
  return 0;
}

void inet_shMemSavePtr(int slot, unsigned offset) {
  auto* header = reinterpret_cast<lanlink::RegionHeader*>(lanlink::RegionBase());
  if (header != nullptr && slot >= 0 && slot < lanlink::kSlotCount) header->slots[slot] = offset;
}

unsigned inet_shMemGetPtr(int slot) {
  auto* header = reinterpret_cast<lanlink::RegionHeader*>(lanlink::RegionBase());
  return header != nullptr && slot >= 0 && slot < lanlink::kSlotCount ? header->slots[slot] : 0;
}
