// namedmutex.cpp - a recursive robust mutex in a small named region
#include "namedsync/namedmutex.h"

#include "objectkind.h"
#include "robustlock.h"

#include <cerrno>
#include <new>

namespace namedsync {

// Keeps one robust recursive pthread mutex in a named region, initialised by the creating process
// before others can map it. Locking and unlocking work directly on that shared mutex and give 17
// while no region is open.
struct MutexState {
  pthread_mutex_t mutex;
};

namespace {

void PrepareMutex(void* address, const void*) { InitRobustMutex(&(new (address) MutexState)->mutex, true); }

}  // namespace

MutexState* NamedMutex::State() const { return static_cast<MutexState*>(region_.Address()); }

int NamedMutex::Open(const std::string& name, bool* existed) {
  const int result = region_.Open(KindName("mutex.", name), sizeof(MutexState), existed, PrepareMutex);
  return result == kOk ? kOk : kNoResources;
}

int NamedMutex::Lock(long timeoutMs, bool* abandoned) {
  if (State() == nullptr) return kFailed;
  const timespec deadline = DeadlineAfter(timeoutMs);
  return LockRobust(&State()->mutex, timeoutMs > 0 ? &deadline : nullptr, abandoned);
}

int NamedMutex::Unlock() {
  if (State() == nullptr) return kFailed;
  return pthread_mutex_unlock(&State()->mutex) == 0 ? kOk : kFailed;
}

void NamedMutex::Close() {
  // A recursive mutex needs one unlock per lock; the loop ends at the first refusal, which comes
  // at once when the calling thread holds nothing. This must precede the unmapping, because the
  // mutex lives in the region.
  if (State() != nullptr)
    while (pthread_mutex_unlock(&State()->mutex) == 0) {
    }
  region_.Close();
}

}  // namespace namedsync
