// storelock.h - lock file that serialises writers of the registry store
#pragma once

#include <filesystem>

namespace registry::detail {

// Holds the store's lock file for one operation: shared for readers, exclusive for writers.
// Every operation opens the file afresh, so the lock also separates threads of one process.
class StoreLock {
 public:
  StoreLock(const std::filesystem::path& root, bool exclusive);
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace registry::detail
