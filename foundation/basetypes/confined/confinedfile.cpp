// confinedfile.cpp - reading, listing and appending to client-named files beneath their folder
#include "basetypes/confinedfile.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

#include "confinedwalk.h"

namespace {

// The opened entry as a stream when it is a regular file. It was opened without waiting (a
// FIFO planted under the name would hold the server), which the stream no longer needs.
Confined RegularStream(OwnedDescriptor& entry, const char* mode, std::FILE*& file) {
  struct stat status{};
  if (fstat(entry.Get(), &status) != 0) return Confined::kFailed;
  if (!S_ISREG(status.st_mode)) {
    errno = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
    return Confined::kFailed;
  }
  const int flags = fcntl(entry.Get(), F_GETFL);
  if (flags < 0 || fcntl(entry.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return Confined::kFailed;
  file = fdopen(entry.Get(), mode);
  if (file == nullptr) return Confined::kFailed;
  entry.Release();
  return Confined::kOpened;
}

}  // namespace

Confined OpenConfinedRead(const std::string& directory, const std::string& name, std::FILE*& file) {
  std::vector<std::string> parts;
  if (!ConfinedParts(name, parts)) return Confined::kRefused;
  OwnedDescriptor entry;
  const Confined opened = OpenParts(directory, parts, O_RDONLY | O_NONBLOCK, entry);
  return opened == Confined::kOpened ? RegularStream(entry, "r", file) : opened;
}

Confined OpenConfinedListing(const std::string& directory, const std::string& name, DIR*& listing) {
  std::vector<std::string> parts;
  if (!name.empty() && !ConfinedParts(name, parts)) return Confined::kRefused;
  OwnedDescriptor entry;
  const Confined opened = OpenParts(directory, parts, O_RDONLY | O_DIRECTORY, entry);
  if (opened != Confined::kOpened) return opened;
  listing = fdopendir(entry.Get());
  if (listing == nullptr) return Confined::kFailed;
  entry.Release();
  return Confined::kOpened;
}

Confined StatConfined(const std::string& directory, const std::string& name, struct stat& status) {
  if (name.empty()) return stat(directory.c_str(), &status) == 0 ? Confined::kOpened : Confined::kFailed;
  OwnedDescriptor holder;
  std::string last;
  const Confined opened = OpenHolder(directory, name, holder, last);
  if (opened != Confined::kOpened) return opened;
  if (fstatat(holder.Get(), last.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return Confined::kFailed;
  return S_ISLNK(status.st_mode) ? Confined::kRefused : Confined::kOpened;
}

Confined OpenConfinedAppend(const std::string& directory, const std::string& name, std::FILE*& file) {
  OwnedDescriptor holder;
  std::string last;
  const Confined opened = OpenHolder(directory, name, holder, last);
  if (opened != Confined::kOpened) return opened;
  // O_NOFOLLOW with O_CREAT: a link at the name, dangling or not, is refused, never created through.
  OwnedDescriptor entry(openat(holder.Get(), last.c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
  if (entry.Get() < 0) return errno == ELOOP ? Confined::kRefused : Confined::kFailed;
  return RegularStream(entry, "a", file);
}
