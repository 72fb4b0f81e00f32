// sharedregion.cpp - named shared memory over shm_open and mmap, removed by its last holder
#include "namedsync/sharedregion.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Every holder keeps a shared flock on the object; the kernel drops it when a holder dies. A
// closer that can take the lock exclusively is the last holder and removes the name. A creator
// fills the object under a private name and links it into place whole, so an opener never sees
// it half-made; an opener that finds the object removed under it starts again.

namespace namedsync {

namespace {

constexpr const char* kShmFolder = "/dev/shm";

bool SameFile(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return fstat(fd, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_ino == named.st_ino &&
         opened.st_dev == named.st_dev;
}

}  // namespace

std::string OsObjectName(const std::string& name) {
  std::string osName = "/vyr-" + std::to_string(getuid()) + "-";
  if (const char* space = std::getenv("VYRKESSNAMEDSYNC"); space != nullptr && *space != '\0')
    osName += std::string(space) + "-";
  for (char c : name) osName += c == '/' ? '_' : c;
  return osName;
}

SharedRegion::~SharedRegion() { Close(); }

int SharedRegion::Open(const std::string& name, std::size_t size, bool* existed,
                       void (*prepare)(void*, const void*), const void* context) {
  Close();
  if (name.empty() || size == 0) return kFailed;
  osName_ = OsObjectName(name);
  if (osName_.size() > 250) return kFailed;
  path_ = kShmFolder + osName_;
  for (int attempt = 0; attempt < 1000; ++attempt) {
    int result = Attach(size);
    if (result == kOk) {
      if (existed != nullptr) *existed = true;
      return kOk;
    }
    if (result != EAGAIN) return result;
    result = Create(size, prepare, context);
    if (result == kOk) {
      if (existed != nullptr) *existed = false;
      return kOk;
    }
    if (result != EAGAIN) return result;
  }
  return kFailed;
}

// kOk, EAGAIN when there is no object of the name (any more), or kFailed.
int SharedRegion::Attach(std::size_t size) {
  fd_ = shm_open(osName_.c_str(), O_RDWR, 0);
  if (fd_ < 0) return errno == ENOENT ? EAGAIN : kFailed;
  struct stat info {};
  if (flock(fd_, LOCK_SH) != 0 || !StillNamed() || fstat(fd_, &info) != 0) {
    const bool removed = fd_ >= 0 && !StillNamed();
    close(fd_);
    fd_ = -1;
    return removed ? EAGAIN : kFailed;
  }
  if (static_cast<std::size_t>(info.st_size) < size) {
    close(fd_);
    fd_ = -1;
    return kFailed;
  }
  address_ = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  if (address_ == MAP_FAILED) {
    address_ = nullptr;
    close(fd_);
    fd_ = -1;
    return kFailed;
  }
  size_ = size;
  opener_ = getpid();
  return kOk;
}

// kOk, EAGAIN when another process named its object first, or kNoResources.
int SharedRegion::Create(std::size_t size, void (*prepare)(void*, const void*), const void* context) {
  const std::string privateName = osName_ + ".new" + std::to_string(getpid());
  fd_ = shm_open(privateName.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  if (fd_ < 0) return kNoResources;
  const std::string privatePath = kShmFolder + privateName;
  void* address = MAP_FAILED;
  if (flock(fd_, LOCK_SH) == 0 && ftruncate(fd_, static_cast<off_t>(size)) == 0)
    address = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, 0);
  int result = kNoResources;
  if (address != MAP_FAILED) {
    if (prepare != nullptr) prepare(address, context);
    result = link(privatePath.c_str(), path_.c_str()) == 0 ? kOk : errno == EEXIST ? EAGAIN : kNoResources;
  }
  shm_unlink(privateName.c_str());
  if (result == kOk) {
    address_ = address;
    size_ = size;
    opener_ = getpid();
    return kOk;
  }
  if (address != MAP_FAILED) munmap(address, size);
  close(fd_);
  fd_ = -1;
  return result;
}

bool SharedRegion::StillNamed() const { return SameFile(fd_, path_); }

void SharedRegion::Close() {
  if (fd_ < 0) return;
  if (address_ != nullptr) munmap(address_, size_);
  // Holding the lock alone, no process can attach to this object before the name goes.
  if (opener_ == getpid() && flock(fd_, LOCK_EX | LOCK_NB) == 0 && StillNamed()) shm_unlink(osName_.c_str());
  close(fd_);
  fd_ = -1;
  address_ = nullptr;
  size_ = 0;
}

}  // namespace namedsync
