// eventqueue.cpp - events queued by lanlink's callbacks under the guard mutex and taken by the
// handler thread through the session's event semaphore
#include "eventqueue.h"

#include "bridgeprocess.h"
#include "d488records.h"
#include "wakeups.h"

#include "lanlink/l488.h"

#include <cstring>

namespace lanbridge {
namespace {

constexpr int kQueueLength = 8;

void Wake(D488Session* session) {
  WakeSemaphore(session->pid, session->eventSemaphore, EventSemaphoreName(session), kEventMaximum);
}

}  // namespace

void ServiceRequestCallback(void* session) { QueueEvent(static_cast<D488Session*>(session), kServiceRequestEvent); }

void InterruptCallback(int condition, void* session) {
  switch (condition) {
    case kL488ReceivedControl: QueueEvent(static_cast<D488Session*>(session), 4); break;
    case kL488LostControl: QueueEvent(static_cast<D488Session*>(session), 8); break;
    case kL488Triggered: QueueEvent(static_cast<D488Session*>(session), 16); break;
    case kL488InterfaceClear: QueueEvent(static_cast<D488Session*>(session), 2); break;
    default: break;
  }
}

void QueueEvent(D488Session* session, std::uint8_t event) {
  LockGuard();
  if ((session->mask & event) != 0 && session->queued < kQueueLength) {
    session->events[session->queued++] = event;
    Wake(session);
  }
  UnlockGuard();
}

std::uint8_t WaitEvent(D488Session* session) {
  if (session->stopped == 0) {
    session->waitMarker = 1;
    WaitSemaphore(session->eventSemaphore, 0);
  }
  session->waitMarker = 0;
  if (session->stopped != 0) return kStoppedEvent;
  LockGuard();
  const std::uint8_t event = session->events[0];
  if (session->queued > 0) {
    std::memmove(session->events, session->events + 1, kQueueLength - 1);
    session->events[kQueueLength - 1] = 0;
    --session->queued;
  }
  UnlockGuard();
  return event;
}

void StartQueue(D488Session* session) {
  LockGuard();
  session->queued = 0;
  session->stopped = 0;
  UnlockGuard();
}

void StopQueue(D488Session* session) {
  session->stopped = 1;
  Wake(session);
}

}  // namespace lanbridge
