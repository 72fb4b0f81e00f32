// eventqueue.h - a session's queue of service requests and interrupts for its handler thread
#pragma once

#include <cstdint>

namespace lanbridge {

struct D488Session;

enum D488Event : std::uint8_t { kServiceRequestEvent = 1, kStoppedEvent = 128 };

// lanlink's callbacks, with the session record as argument.
void ServiceRequestCallback(void* session);
void InterruptCallback(int condition, void* session);

// Queues the event when its bit (event 1 << n: mask bit n) is set and fewer than 8 wait.
void QueueEvent(D488Session* session, std::uint8_t event);
// The next event, or 128 once the queue is stopped.
std::uint8_t WaitEvent(D488Session* session);
// Starts delivery (an empty queue) and stops it (waking a waiting thread).
void StartQueue(D488Session* session);
void StopQueue(D488Session* session);

}  // namespace lanbridge
