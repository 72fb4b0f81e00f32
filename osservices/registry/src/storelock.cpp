// storelock.cpp - lock file that serialises writers of the registry store
#include "storelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace registry::detail {

StoreLock::StoreLock(const std::filesystem::path& root, bool exclusive) {
  std::error_code error;
  std::filesystem::create_directories(root, error);
  if (error) return;
  int fd = open((root / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  int result;
  do {
    result = flock(fd, exclusive ? LOCK_EX : LOCK_SH);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    close(fd);
    return;
  }
  fd_ = fd;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) close(fd_);  // closing releases the lock
}

}  // namespace registry::detail
