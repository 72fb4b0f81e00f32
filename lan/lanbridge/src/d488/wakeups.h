// wakeups.h - the named semaphores of waiters and event queues, reached from any process
#pragma once

#include <cstdint>
#include <string>

namespace lanbridge {

// Maximum counts: a waiter's wake-up, a session's queued events.
constexpr long kWaiterMaximum = 1;
constexpr long kEventMaximum = 256;

struct D488Waiter;
struct D488Session;

// The names, from the record's offset and its owner's process id.
std::string WaiterSemaphoreName(const D488Waiter* waiter);
std::string EventSemaphoreName(const D488Session* session);

// Opens a semaphore for the owning process: its local id, or 0.
std::uint32_t OpenSemaphore(const std::string& name, long maximum);
void CloseSemaphore(std::uint32_t id);
// 0, 15 on time-out, 17 on failure; 0 ms waits without limit.
int WaitSemaphore(std::uint32_t id, long timeoutMs);
// Releases the semaphore of that name once: through the local id in the owning process, by
// name in any other.
void WakeSemaphore(std::uint32_t pid, std::uint32_t id, const std::string& name, long maximum);
// Lets go of the name of a semaphore whose process ended.
void ReleaseSemaphoreName(const std::string& name, long maximum);

}  // namespace lanbridge
