// locking.cpp - entering and leaving the driver, operation locks, driver actions, aborts, discards
#include "coreinternal.h"

namespace core {
namespace {

constexpr int kLockIndex[3] = {kInputLock, kOutputLock, kControlLock};

std::uint32_t CompletionBit(int op) {
  if (IsInputOperation(op)) return kInputDone;
  if (IsOutputOperation(op)) return kOutputDone;
  if (op >= opControl && op <= opSpollEnRead) return kControlDone;
  return 0;
}

void ReleaseLocks(CoreHandle* h, int locks, int op) {
  for (int i = 0; i < 3; ++i) {
    if ((locks & kLockIndex[i]) == 0) continue;
    if (h->operationOwner[i] != op) {
      CoreReportError(h, DRV_SYSTEM, op, 0, "MODULE_UNLOCK_OPERATION");
      continue;
    }
    h->operationOwner[i] = 0;
    h->state |= CompletionBit(op) & (i == 0 ? kInputDone : i == 1 ? kOutputDone : kControlDone);
  }
  h->changed.notify_all();
}

int LockOperations(CoreHandle* h, int locks, int op, Held& held) {
  int taken = 0;
  for (int i = 0; i < 3; ++i) {
    if ((locks & kLockIndex[i]) == 0) continue;
    while (h->operationOwner[i] != 0) {
      h->changed.wait(held);
      if (h->state & kRefuseEntry) {
        ReleaseLocks(h, taken, op);
        return StateStatus(h->state, false);
      }
    }
    h->operationOwner[i] = op;
    if (i == 0) h->inputThread = std::this_thread::get_id();
    taken |= kLockIndex[i];
  }
  return 0;
}

}  // namespace

int Enter(CoreHandle* h, int locks, int op, Held& held) {
  if (!CoreHandleIsLive(h)) return DRV_INVALID_HANDLE;
  held = Held(h->lock);
  // A session that starts from the connection callback uses the link once it is whole.
  while ((h->state & kOpening) && h->openerThread != std::this_thread::get_id()) h->changed.wait(held);
  while (h->state & kRefuseEntry) {
    if ((h->state & kResetting) == 0 || (h->state & (kClosed | kClosing | kEofTerminated)) != 0)
      return StateStatus(h->state, false);
    h->changed.wait(held);
  }
  ++h->useCount;
  const int status = LockOperations(h, locks, op, held);
  if (status != 0) {
    --h->useCount;
    h->changed.notify_all();
  }
  return status;
}

void Exit(CoreHandle* h, int locks, int op, Held& held) {
  if (!held.owns_lock()) held.lock();
  ReleaseLocks(h, locks, op);
  --h->useCount;
  if (h->deferred & kDisconnected) DisconnectDriver(h, false, held);
}

int StartAction(CoreHandle* h, std::uint32_t bits, std::uint32_t blocking, std::uint32_t refuse,
                bool noWait, Held& held) {
  bool waited = false;
  for (;;) {
    const std::uint32_t refused = h->state & refuse;
    if (refused != 0 && !(waited && refused == kClosing)) {
      h->changed.notify_all();
      return StateStatus(h->state, false);
    }
    if (noWait) return 0;
    if ((h->state & blocking) == 0) {
      h->state |= bits;
      return 0;
    }
    waited = true;
    h->changed.wait(held);
  }
}

void EndAction(CoreHandle* h, std::uint32_t bits) {
  h->state &= ~bits;
  h->changed.notify_all();
}

void OwnCompletion(std::thread::id& owner) { owner = std::this_thread::get_id(); }

void Complete(CoreHandle* h, std::thread::id& owner) {
  owner = std::thread::id();
  h->changed.notify_all();
}

void WaitForCompletion(CoreHandle* h, const std::thread::id& owner, Held& held) {
  while (owner != std::thread::id() && owner != std::this_thread::get_id()) h->changed.wait(held);
}

void AbortInput(CoreHandle* h, int code, bool wait, Held& held) {
  h->state |= kInputAborted;
  h->inputAbort = code;
  {
    std::lock_guard<CoreMutex> ring(h->ringLock);
    h->ringChanged.notify_all();
  }
  if (!wait) return;
  while (IsInputOperation(h->operationOwner[0]) && h->inputThread != std::this_thread::get_id())
    h->changed.wait(held);
}

void AbortOutput(CoreHandle* h, int code, bool wait, Held& held) {
  h->state |= kOutputAborted;
  h->outputAbort = code;
  if (h->ops != nullptr && h->ops->wakeWriter != nullptr) h->ops->wakeWriter(h);
  if (!wait) return;
  while (IsOutputOperation(h->operationOwner[1])) h->changed.wait(held);
}

int ClearAbortInput(CoreHandle* h) {
  if ((h->state & kInputAborted) == 0) return DRV_NOTHING_TO_DO;
  h->inputAbort = 0;
  h->state &= ~kInputAborted;
  return 0;
}

int ClearAbortOutput(CoreHandle* h) {
  if ((h->state & kOutputAborted) == 0) return DRV_NOTHING_TO_DO;
  h->outputAbort = 0;
  h->state &= ~kOutputAborted;
  return 0;
}

void DiscardInput(CoreHandle* h, bool drain, Held& held) {
  h->lastCode = LEX_NONE;
  h->secondCode = LEX_NONE;
  h->ungetFlags = 0;
  h->chunkLeft = 0;
  h->chunkSize = 0;
  bool wasFull;
  {
    std::unique_lock<CoreMutex> ring(h->ringLock);
    // A drain the reader still owed the transport is made now as well.
    wasFull = h->fill == h->ring.size() || h->drainOwed;
    h->drainOwed = false;
    h->readPos = h->writePos = h->fill = 0;
    if (drain) {
      // What the client sent before it saw the clear is dropped too: wait until it has been
      // quiet for seven polls of 0.1 s in a row (at most 100 polls).
      held.unlock();
      int quiet = 0;
      for (int poll = 0; poll < 100 && quiet < 7 && !h->peerClosed; ++poll) {
        const std::uint64_t before = h->bytesReceived;
        h->ringChanged.WaitFor(ring, 100);
        quiet = h->bytesReceived == before ? quiet + 1 : 0;
        wasFull = wasFull || h->fill == h->ring.size();
        h->readPos = h->writePos = h->fill = 0;
      }
      ring.unlock();
      held.lock();
    }
  }
  if (wasFull && h->ringDrained != nullptr) h->ringDrained(h);
}

void DiscardOutput(CoreHandle* h) {
  h->statusByte &= static_cast<std::uint8_t>(~16);
  h->outputFill = 0;
  h->lineEnd = 0;
  h->state &= ~kEomParsed;
}

}  // namespace core
