// corecondition.cpp - the conditions of a handle on the layer's semaphores
#include "coreinternal.h"

#include "drvrcore/checkedos.h"

#include <algorithm>

namespace {

// The semaphore on which this thread waits for a notice, made at its first wait.
class OwnSemaphore {
 public:
  ~OwnSemaphore() {
    if (semaphore_ != nullptr) CoreCloseSemaphore(semaphore_);
  }
  InetSemaphore* Get() {
    if (semaphore_ == nullptr) {
      int status = DRV_OK;
      semaphore_ = CoreCreateSemaphore(0, &status);
    }
    return semaphore_;
  }

 private:
  InetSemaphore* semaphore_ = nullptr;
};

thread_local OwnSemaphore own;

}  // namespace

bool CoreCondition::WaitFor(std::unique_lock<CoreMutex>& held, long timeoutMs) {
  InetSemaphore* mine = own.Get();
  if (mine == nullptr) {
    // Without a semaphore the caller looks again at once.
    held.unlock();
    std::this_thread::yield();
    held.lock();
    return true;
  }
  waiters_.push_back(mine);
  held.unlock();
  const int status = CoreWaitSemaphore(mine, timeoutMs);
  held.lock();
  if (status == DRV_OK) return true;
  // Not notified in time: leave the list, or take the notice that came meanwhile.
  const auto entry = std::find(waiters_.begin(), waiters_.end(), mine);
  if (entry != waiters_.end()) {
    waiters_.erase(entry);
    return false;
  }
  CoreWaitSemaphore(mine, 0);
  return true;
}

void CoreCondition::notify_all() {
  for (InetSemaphore* waiter : waiters_) CoreReleaseSemaphore(waiter, 1);
  waiters_.clear();
}
