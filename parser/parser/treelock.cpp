// treelock.cpp - the process-wide command-tree lock and its message readers
#include "treelock.h"

#include <mutex>
#include <thread>

#include "recordlist.h"

namespace {

// Every message reader of the process.
using Readers = RecordList<MessageReader>;

}  // namespace

CommandTreeLock& TreeLock() {
  static CommandTreeLock lock;
  return lock;
}

// Sequentially consistent with the readers' flags: either a reader sees the
// change under way and backs off, or the change sees its flag and waits. The
// list stays locked while waiting, so no reader ends meanwhile; a reader
// never adds or ends a reader while it reads.
void CommandTreeLock::lock() {
  shared_.lock();
  writing_.store(true, std::memory_order_seq_cst);
  Readers& readers = Readers::Process();
  std::lock_guard<std::mutex> guard(readers.mutex);
  for (const MessageReader* reader : readers.all)
    while (reader->reading_.load(std::memory_order_seq_cst)) std::this_thread::yield();
}

void CommandTreeLock::unlock() {
  writing_.store(false, std::memory_order_seq_cst);
  shared_.unlock();
}

MessageReader::MessageReader() : lock_(TreeLock()) { Readers::Process().Add(this); }

MessageReader::~MessageReader() { Readers::Process().Remove(this); }

// The change holds the shared mutex exclusively until it is done: waiting for
// it there, then trying again, lets the next change in first at worst.
void MessageReader::WaitForChange() {
  do {
    reading_.store(false, std::memory_order_seq_cst);
    lock_.shared_.lock_shared();
    lock_.shared_.unlock_shared();
    reading_.store(true, std::memory_order_seq_cst);
  } while (lock_.writing_.load(std::memory_order_seq_cst));
}
