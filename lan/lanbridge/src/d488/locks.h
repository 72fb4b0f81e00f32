// locks.h - the cross-process locks: queued waiters, nested holds, transfer and user locks
#pragma once

#include <cstdint>

namespace lanbridge {

struct D488Lock;
struct D488Waiter;
struct D488Session;
struct D488Device;

enum LockMode : std::uint8_t { kTransferMode = 1, kUserMode = 2 };
// Acquisition results.
enum LockResult : int { kAcquired = 0, kLockTimedOut = 1, kLockFailed = 2, kLockBusy = 10 };

// flags in: mode bits of a holder that make the call fail at once (10); out: the holder's bits.
int AcquireLock(D488Lock* lock, D488Waiter* waiter, long timeoutMs, int* flags, std::uint8_t mode);
// 0 released, 1 still held (nested), 2 not the owner.
int ReleaseLock(D488Lock* lock, D488Waiter* waiter);
// 0 free, 1 held by this waiter, 2 by another.
int QueryLock(const D488Lock* lock, const D488Waiter* waiter);
// Takes the waiter out of the lock's queue (under the guard).
void Unqueue(D488Lock* lock, const D488Waiter* waiter);
// Releases every hold of the waiter on the lock.
void ReleaseAll(D488Lock* lock, D488Waiter* waiter);

// The lock result as a library status: 0, 15, 11 or 18.
int LockStatus(int result);
// Flags for acquisitions from request flags: wait behind a user lock with bit 0, else fail.
int AcquireFlags(int requestFlags);

// Serialises a transfer: the session mutex, then the interface lock (device sessions also wait
// for a free instrument lock). A library status; with 0 both stay held until TransferUnlock.
int TransferLock(D488Device* device, D488Session* session, long timeoutMs, int requestFlags);
// Gives back the session's transfer lock; nothing when the session holds none.
void TransferUnlock(D488Device* device, D488Session* session);

}  // namespace lanbridge
