// treelock.h - the lock that keeps command-tree lookups apart from tree changes
#pragma once

#include <atomic>
#include <shared_mutex>

// Command trees, the op-code indexes and the format-building cursors are
// process-wide, so one lock guards them all: lookups hold it shared, and
// every change (building, registering, removing) holds it exclusively for
// the length of one operation. Application operations run without it, so an
// application may change the trees from inside a command.
class CommandTreeLock {
public:
  // Exclusive: waits for the shared holders and for every message reader.
  void lock();
  void unlock();
  // Shared, for lookups outside a program message.
  void lock_shared() { shared_.lock_shared(); }
  void unlock_shared() { shared_.unlock_shared(); }

private:
  friend class MessageReader;

  std::shared_mutex shared_;
  std::atomic<bool> writing_{false};  // true while a change holds the lock or waits for it
};

CommandTreeLock& TreeLock();

// The tree lock held shared by the program messages of one command context.
// It takes the lock by raising a flag of its own, which a change waits to see
// lowered, so that a message touches no memory the other threads' messages
// write: one fenced store to take it, one plain store to let go. A reader
// that finds a change under way lowers its flag and waits for the change.
class MessageReader {
public:
  MessageReader();  // listed for the changes to wait on
  ~MessageReader();
  MessageReader(const MessageReader&) = delete;
  MessageReader& operator=(const MessageReader&) = delete;

  void lock_shared() {
    reading_.store(true, std::memory_order_seq_cst);
    if (lock_.writing_.load(std::memory_order_seq_cst)) WaitForChange();
  }
  void unlock_shared() { reading_.store(false, std::memory_order_release); }

private:
  friend class CommandTreeLock;

  void WaitForChange();

  CommandTreeLock& lock_;
  std::atomic<bool> reading_{false};
};
