// document.cpp - loading an opened compound file's tree
#include "document.h"

#include <chrono>


namespace cfb {

// Reads into a local pointer first, so a failed load leaves the tree, generation and changed flag
// as they were.
HRESULT Document::Load() {
  std::shared_ptr<Entry> loaded;
  HRESULT result = backing->Load(loaded);
  if (FAILED(result)) return result;
  root = std::move(loaded);
  ++generation;
  changed = false;
  return S_OK;
}

std::uint64_t FileTimeNow() {
  constexpr std::uint64_t kUnixEpochIn1601 = 116444736000000000ull;
  // One second after the Unix epoch is 1000000000 ns, which adds 10000000 intervals.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return kUnixEpochIn1601 +
         static_cast<std::uint64_t>(
             std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100);
}

}  // namespace cfb
