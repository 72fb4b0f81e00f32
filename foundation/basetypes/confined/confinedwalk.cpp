// confinedwalk.cpp - opening a relative name beneath a folder descriptor without following links
#include "confinedwalk.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#include <sys/syscall.h>
#endif

namespace {

// Whether the entry that an open with O_NOFOLLOW could not take is a link: a folder part that
// is a link gives ENOTDIR with O_DIRECTORY, a last part ELOOP.
bool RefusedAsLink(int folder, const std::string& part, int error) {
  if (error == ELOOP) return true;
  struct stat status{};
  return error == ENOTDIR && fstatat(folder, part.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
         S_ISLNK(status.st_mode);
}

OwnedDescriptor Failed(int error, bool linked, bool& refused) {
  refused = linked;
  errno = error;
  return OwnedDescriptor();
}

#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
// openat2 kept beneath folder, no link followed; -1 with errno ENOSYS when the kernel lacks
// it, as well as when it could not answer for certain (EAGAIN after a rename on the way).
int OpenAt2(int folder, const std::string& relative, int flags) {
  open_how how{};
  how.flags = static_cast<unsigned long long>((flags | O_CLOEXEC) & ~O_NOFOLLOW);
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  const long descriptor = syscall(SYS_openat2, folder, relative.c_str(), &how, sizeof how);
  if (descriptor < 0 && (errno == EAGAIN || errno == E2BIG || errno == EPERM)) errno = ENOSYS;
  return static_cast<int>(descriptor);
}
#else
int OpenAt2(int, const std::string&, int) {
  errno = ENOSYS;
  return -1;
}
#endif

}  // namespace

bool ConfinedParts(const std::string& name, std::vector<std::string>& parts) {
  parts.clear();
  if (name.empty() || name[0] == '/' || name.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string part = name.substr(start, end - start);
    if (part == "..") return false;
    if (!part.empty() && part != ".") parts.push_back(part);
    start = end + 1;
  }
  return true;
}

OwnedDescriptor& OwnedDescriptor::operator=(OwnedDescriptor&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.Release();
  }
  return *this;
}

OwnedDescriptor::~OwnedDescriptor() {
  if (descriptor_ >= 0) close(descriptor_);
}

int OwnedDescriptor::Release() {
  const int descriptor = descriptor_;
  descriptor_ = -1;
  return descriptor;
}

OwnedDescriptor OpenBeneath(int folder, const std::vector<std::string>& parts, int flags, bool& refused) {
  refused = false;
  std::string relative = ".";
  for (const std::string& part : parts) relative += "/" + part;
  const int descriptor = OpenAt2(folder, relative, flags);
  if (descriptor >= 0) return OwnedDescriptor(descriptor);
  if (errno != ENOSYS) return Failed(errno, errno == ELOOP || errno == EXDEV, refused);
  return WalkBeneath(folder, parts, flags, refused);
}

OwnedDescriptor WalkBeneath(int folder, const std::vector<std::string>& parts, int flags, bool& refused) {
  refused = false;
  if (parts.empty()) {
    const int descriptor = openat(folder, ".", flags | O_CLOEXEC);
    return descriptor >= 0 ? OwnedDescriptor(descriptor) : Failed(errno, false, refused);
  }
  OwnedDescriptor held;
  int at = folder;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    OwnedDescriptor next(openat(at, parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (next.Get() < 0) {
      const int error = errno;
      return Failed(error, RefusedAsLink(at, parts[i], error), refused);
    }
    held = std::move(next);
    at = held.Get();
  }
  const int descriptor = openat(at, parts.back().c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
  if (descriptor >= 0) return OwnedDescriptor(descriptor);
  const int error = errno;
  return Failed(error, RefusedAsLink(at, parts.back(), error), refused);
}

Confined OpenParts(const std::string& directory, const std::vector<std::string>& parts, int flags,
                   OwnedDescriptor& entry) {
  const OwnedDescriptor root(open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (root.Get() < 0) return Confined::kFailed;
  bool refused = false;
  entry = OpenBeneath(root.Get(), parts, flags, refused);
  if (entry.Get() >= 0) return Confined::kOpened;
  return refused ? Confined::kRefused : Confined::kFailed;
}

Confined OpenHolder(const std::string& directory, const std::string& name, OwnedDescriptor& holder,
                    std::string& last) {
  std::vector<std::string> parts;
  if (!ConfinedParts(name, parts)) return Confined::kRefused;
  if (parts.empty()) {
    errno = EISDIR;
    return Confined::kFailed;
  }
  last = parts.back();
  parts.pop_back();
  return OpenParts(directory, parts, O_RDONLY | O_DIRECTORY, holder);
}
