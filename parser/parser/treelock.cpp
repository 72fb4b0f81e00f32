// treelock.cpp - the process-wide command-tree lock and its message readers
#include "treelock.h"

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Every message reader of the process; they come and go with threads, far
// more rarely than messages run.
struct Readers {
  std::mutex mutex;
  std::vector<const MessageReader*> all;
};

Readers& AllReaders() {
  static Readers* readers = new Readers;  // threads may end after static destruction
  return *readers;
}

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
  Readers& readers = AllReaders();
  std::lock_guard<std::mutex> guard(readers.mutex);
  for (const MessageReader* reader : readers.all)
    while (reader->reading_.load(std::memory_order_seq_cst)) std::this_thread::yield();
}

void CommandTreeLock::unlock() {
  writing_.store(false, std::memory_order_seq_cst);
  shared_.unlock();
}

MessageReader::MessageReader() : lock_(TreeLock()) {
  Readers& readers = AllReaders();
  std::lock_guard<std::mutex> guard(readers.mutex);
  readers.all.push_back(this);
}

MessageReader::~MessageReader() {
  Readers& readers = AllReaders();
  std::lock_guard<std::mutex> guard(readers.mutex);
  readers.all.erase(std::find(readers.all.begin(), readers.all.end(), this));
}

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
