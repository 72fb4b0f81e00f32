// timedwait.h - a condition wait with the layer's time-out rule and statuses
#pragma once

#include "inetos/drivercodes.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace inetos {

// Waits until ready() holds: 0, or 15 when the time-out (0 or less: none) ran out first.
template <class Ready>
int WaitUntil(std::condition_variable& changed, std::unique_lock<std::mutex>& hold, long timeoutMs, Ready ready) {
  if (timeoutMs <= 0) {
    changed.wait(hold, ready);
    return DRV_OK;
  }
  return changed.wait_for(hold, std::chrono::milliseconds(timeoutMs), ready) ? DRV_OK : DRV_TIMEOUT;
}

// Allocates a new object for a create call: the object, or none with status 9.
template <class Object>
Object* Create(int* status) {
  Object* object = new (std::nothrow) Object;
  if (status != nullptr) *status = object != nullptr ? DRV_OK : DRV_NO_RESOURCES;
  return object;
}

}  // namespace inetos
