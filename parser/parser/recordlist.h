// recordlist.h - the process-wide list of one kind of per-thread record
#pragma once

#include <algorithm>
#include <mutex>
#include <vector>

// Records that come and go with threads, far more rarely than messages run,
// listed so that another thread can look at all of them under the mutex.
template <class Record>
struct RecordList {
  std::mutex mutex;
  std::vector<const Record*> all;

  // Lists record for as long as it lives.
  void Add(const Record* record) {
    std::lock_guard<std::mutex> guard(mutex);
    all.push_back(record);
  }
  void Remove(const Record* record) {
    std::lock_guard<std::mutex> guard(mutex);
    all.erase(std::find(all.begin(), all.end(), record));
  }

  // The list of the process; threads may end after static destruction, so it never goes.
  static RecordList& Process() {
    static RecordList* list = new RecordList;
    return *list;
  }
};
