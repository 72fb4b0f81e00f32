// clientlock.cpp - lock, unlock and block of an application, and the hold of admitted commands
#include "rigmodel/clientlock.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "basetypes/dstring.h"
#include "sessions/meta/owncopy.h"

namespace {

constexpr int kAnotherClient = -19;  // ERR_ANOTHER_CLIENT_USES_APPL
constexpr int kSameClient = -22;     // ERR_SAME_CLIENT_BLOCKED_APPL

// A number of the calling thread that no other thread of the process ever gets, unlike the
// system's thread ids, which a new thread may inherit from one that has ended while it still
// held a block.
std::uint64_t ThisThread() {
  static std::atomic<std::uint64_t> next{1};
  thread_local const std::uint64_t self = next++;
  return self;
}

constexpr std::uint64_t kNoThread = 0;

// Set while the calling thread runs commands under a lock of its own (ClientLock::NoWaitScope).
thread_local int noWaitDepth = 0;

}  // namespace

ClientLock::NoWaitScope::NoWaitScope() { ++noWaitDepth; }

ClientLock::NoWaitScope::~NoWaitScope() { --noWaitDepth; }

// Everything lives under one guard. The hold is a record of the thread that owns it and
// why: for its running command (the thread's hold flag) and/or from BLOCk to UNLock.
struct ClientLock::Fields {
  std::mutex guard;
  std::condition_variable changed;  // the hold was given up or a block ended
  unsigned state = FREE;
  unsigned savedState = FREE;
  Dstring holder;
  Dstring savedHolder;
  int holderClient = -1;
  int holderTag = 0;
  std::uint64_t holdOwner = kNoThread;
  bool accessHold = false;         // taken by CheckAccess for the owner's running command
  bool blockHold = false;          // taken by Block until the block ends
  unsigned long blocksEnded = 0;   // counts ended blocks, so that waiters see the end

  bool Matches(const Dstring& handle, int tag) const {
    return holder == handle && (holderTag == 0 || holderTag == tag);
  }
  bool TagsClash(int tag) const { return holderTag != 0 && holderTag != tag; }
  bool OwnsHold() const { return holdOwner == ThisThread(); }
  bool HoldAvailable() const { return holdOwner == kNoThread || OwnsHold(); }

  void Hold(const Dstring& handle, int client, int tag) {
    holder = OwnCopy(handle);
    holderClient = client;
    holderTag = tag;
    savedHolder = "";
    savedState = FREE;
  }

  // A nested lock or block of the holder: keeps the holder and the state in force to return to.
  void Nest(int tag) {
    savedHolder = holder;
    holderTag = tag;
    savedState = state;
  }

  void Reset() {
    state = FREE;
    savedState = FREE;
    holder = "";
    savedHolder = "";
    holderClient = -1;
    holderTag = 0;
  }

  void DropHoldWhenUnused() {
    if (accessHold || blockHold) return;
    holdOwner = kNoThread;
    changed.notify_all();
  }

  // A block is over and its hold goes, whichever thread ends it.
  void EndBlock() {
    ++blocksEnded;
    blockHold = false;
    DropHoldWhenUnused();
    changed.notify_all();
  }

  // Back to the initial state, ending a block in force.
  void Release() {
    const bool wasBlocked = state == BLOCKED;
    Reset();
    if (wasBlocked) EndBlock();
  }

  // Lock and Block by another handle wait until the block in force ends; 0 when it ended, or
  // the refusal when the wait could never end because this thread holds the hold itself.
  int AwaitBlockEnd(std::unique_lock<std::mutex>& lock, int client) {
    if (client == holderClient || (OwnsHold() && blockHold)) return kSameClient;
    if (OwnsHold()) return kAnotherClient;  // the blocker waits for this thread's command
    if (noWaitDepth > 0) return kAnotherClient;
    const unsigned long ending = blocksEnded;
    changed.wait(lock, [&] { return blocksEnded != ending; });
    return 0;
  }

  // Takes the hold for the block just recorded; gives up when the block ends first.
  void TakeBlockHold(std::unique_lock<std::mutex>& lock) {
    const unsigned long ending = blocksEnded;
    changed.wait(lock, [&] { return HoldAvailable() || blocksEnded != ending; });
    if (blocksEnded != ending) return;
    holdOwner = ThisThread();
    blockHold = true;
  }

  void TakeAccessHold(std::unique_lock<std::mutex>& lock) {
    if (OwnsHold() && accessHold) return;
    changed.wait(lock, [&] { return HoldAvailable(); });
    holdOwner = ThisThread();
    accessHold = true;
  }
};

ClientLock::ClientLock() : fields_(std::make_unique<Fields>()) {}

ClientLock::~ClientLock() = default;

int ClientLock::CheckAccess(int client, int tag, const Dstring& handle) {
  Fields& f = *fields_;
  std::unique_lock<std::mutex> lock(f.guard);
  switch (f.state) {
    case LOCKED:
      if (!f.Matches(handle, tag)) return kAnotherClient;
      break;
    case BLOCKED:
      if (f.holder != handle) {
        if (client == f.holderClient) return kSameClient;  // would wait for itself
        if (noWaitDepth > 0) return kAnotherClient;
        break;  // waits for the blocker's hold below
      }
      if (f.TagsClash(tag)) return kAnotherClient;
      return 0;  // the blocking thread holds already
    default:
      f.Hold(handle, client, tag);
      break;
  }
  f.TakeAccessHold(lock);
  return 0;
}

int ClientLock::Lock(int client, int tag, const Dstring& handle) {
  Fields& f = *fields_;
  std::unique_lock<std::mutex> lock(f.guard);
  for (;;) {
    switch (f.state) {
      case LOCKED:
        if (!f.Matches(handle, tag)) return kAnotherClient;
        f.Nest(tag);
        return 1;
      case BLOCKED:
        if (f.holder != handle) {
          if (const int refused = f.AwaitBlockEnd(lock, client)) return refused;
          continue;
        }
        if (f.TagsClash(tag)) return kAnotherClient;
        f.Nest(tag);
        return 1;
      default:
        f.Hold(handle, client, tag);
        f.state = LOCKED;
        return 1;
    }
  }
}

int ClientLock::Unlock(int client, int tag, const Dstring& handle) {
  Fields& f = *fields_;
  std::lock_guard<std::mutex> lock(f.guard);
  const bool wasBlocked = f.state == BLOCKED;
  if (f.state == FREE) {
    f.Hold(handle, client, 0);
    return 1;
  }
  if (f.holder != handle || f.holderTag != tag) return kAnotherClient;
  if (tag != 0) {
    // A nested lock returns to what it saved.
    f.holder = f.savedHolder;
    f.state = f.savedState;
    f.savedHolder = "";
    f.savedState = FREE;
    f.holderTag = 0;
  } else {
    f.Reset();
  }
  if (wasBlocked && f.state != BLOCKED) {
    // The unlocking thread's own command hold goes with its block.
    if (f.OwnsHold()) f.accessHold = false;
    f.EndBlock();
  }
  return 1;
}

int ClientLock::Block(int client, int tag, const Dstring& handle) {
  Fields& f = *fields_;
  std::unique_lock<std::mutex> lock(f.guard);
  for (;;) {
    switch (f.state) {
      case LOCKED:
        if (!f.Matches(handle, tag)) return kAnotherClient;
        f.state = BLOCKED;
        f.holderTag = tag;
        f.savedHolder = OwnCopy(handle);
        f.savedState = LOCKED;
        f.TakeBlockHold(lock);
        return 1;
      case BLOCKED:
        if (f.holder != handle) {
          if (const int refused = f.AwaitBlockEnd(lock, client)) return refused;
          continue;
        }
        if (f.TagsClash(tag)) return kAnotherClient;
        // A nested block keeps the one hold.
        f.Nest(tag);
        return 1;
      default:
        f.Hold(handle, client, tag);
        f.state = BLOCKED;
        f.TakeBlockHold(lock);
        return 1;
    }
  }
}

void ClientLock::ReleaseByName(const Dstring& handle) {
  Fields& f = *fields_;
  std::lock_guard<std::mutex> lock(f.guard);
  if (f.holder == handle) f.Release();
}

void ClientLock::ReleaseByClient(int client) {
  Fields& f = *fields_;
  std::lock_guard<std::mutex> lock(f.guard);
  if (f.state != FREE && f.holderClient == client) f.Release();
}

void ClientLock::ReleaseAll() {
  Fields& f = *fields_;
  std::lock_guard<std::mutex> lock(f.guard);
  if (f.state != FREE) f.Release();
}

void ClientLock::ReleaseHold() {
  Fields& f = *fields_;
  std::lock_guard<std::mutex> lock(f.guard);
  if (!f.OwnsHold() || !f.accessHold) return;
  f.accessHold = false;
  f.DropHoldWhenUnused();
}

Dstring ClientLock::Holder() const {
  std::lock_guard<std::mutex> lock(fields_->guard);
  return OwnCopy(fields_->holder);
}

unsigned ClientLock::State() const {
  std::lock_guard<std::mutex> lock(fields_->guard);
  return fields_->state;
}
