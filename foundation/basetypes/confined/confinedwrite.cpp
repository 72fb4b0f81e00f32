// confinedwrite.cpp - a new client-named file written beside its name and moved into place
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "basetypes/confinedfile.h"
#include "confinedwalk.h"

namespace {

// Temporaries already there (another writer of the same name, one left by a crash, or one
// planted) are passed over: each is created exclusively, never opened.
constexpr unsigned kTemporaryAttempts = 64;

}  // namespace

ConfinedWrite::~ConfinedWrite() { Abandon(); }

std::string ConfinedWrite::TemporaryName(const std::string& last, unsigned attempt) {
  return "." + last + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
}

Confined ConfinedWrite::Open(const std::string& directory, const std::string& name, Former former) {
  Abandon();
  OwnedDescriptor holder;
  std::string last;
  const Confined opened = OpenHolder(directory, name, holder, last);
  if (opened != Confined::kOpened) return opened;
  struct stat status{};
  const bool exists = fstatat(holder.Get(), last.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
  if (exists && S_ISLNK(status.st_mode)) return Confined::kRefused;
  if (exists && S_ISDIR(status.st_mode)) {
    errno = EISDIR;
    return Confined::kFailed;
  }
  if (exists && !S_ISREG(status.st_mode)) return OpenInPlace(holder.Get(), last);
  if (exists && former == kKeepFormerAsBackup) {
    // The older backup goes first: renaming onto an existing file makes the file system start
    // writing the renamed file out before the rename returns. A folder of that name stays,
    // and the rename refuses it.
    const std::string backup = last + ".bak";
    unlinkat(holder.Get(), backup.c_str(), 0);
    if (renameat(holder.Get(), last.c_str(), holder.Get(), backup.c_str()) != 0) return Confined::kFailed;
  }
  for (unsigned attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    const std::string temporary = TemporaryName(last, attempt);
    OwnedDescriptor created(openat(holder.Get(), temporary.c_str(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (created.Get() < 0 && errno == EEXIST) continue;
    if (created.Get() < 0) return Confined::kFailed;
    stream_ = fdopen(created.Get(), "w");
    if (stream_ == nullptr) {
      const int error = errno;
      unlinkat(holder.Get(), temporary.c_str(), 0);
      errno = error;
      return Confined::kFailed;
    }
    created.Release();
    folder_ = holder.Release();
    last_ = last;
    temporary_ = temporary;
    return Confined::kOpened;
  }
  errno = EEXIST;
  return Confined::kFailed;
}

// A device or a FIFO under the name is the system's, put there by the installation: it is
// written in place, never replaced, and a FIFO without a reader is not waited for.
Confined ConfinedWrite::OpenInPlace(int holder, const std::string& last) {
  OwnedDescriptor special(openat(holder, last.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (special.Get() < 0) return errno == ELOOP ? Confined::kRefused : Confined::kFailed;
  struct stat status{};
  if (fstat(special.Get(), &status) != 0) return Confined::kFailed;
  if (S_ISREG(status.st_mode)) {  // a file swapped in meanwhile is no longer the special one
    errno = EBUSY;
    return Confined::kFailed;
  }
  const int flags = fcntl(special.Get(), F_GETFL);
  if (flags < 0 || fcntl(special.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Confined::kFailed;
  stream_ = fdopen(special.Get(), "w");
  if (stream_ == nullptr) return Confined::kFailed;
  special.Release();
  inPlace_ = true;
  return Confined::kOpened;
}

bool ConfinedWrite::Close() {
  if (stream_ == nullptr) return false;
  const bool written = std::fflush(stream_) == 0 && std::ferror(stream_) == 0;
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  return written && closed;
}

bool ConfinedWrite::Commit() {
  if (stream_ != nullptr) Close();
  if (inPlace_) {
    inPlace_ = false;
    return true;
  }
  if (folder_ < 0) return false;
  // renameat replaces whatever stands under the name, a link included, and follows nothing.
  const bool moved = renameat(folder_, temporary_.c_str(), folder_, last_.c_str()) == 0;
  const int error = errno;
  if (!moved) unlinkat(folder_, temporary_.c_str(), 0);
  close(folder_);
  folder_ = -1;
  errno = error;
  return moved;
}

void ConfinedWrite::Abandon() {
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  inPlace_ = false;
  if (folder_ < 0) return;
  unlinkat(folder_, temporary_.c_str(), 0);
  close(folder_);
  folder_ = -1;
}
