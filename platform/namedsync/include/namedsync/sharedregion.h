// sharedregion.h - a named shared-memory region that several processes map
#pragma once

#include <cstddef>
#include <string>

namespace namedsync {

// Statuses of the named objects: 0 success, 9 an object could not be made, 15 a time-out,
// 17 any other failure.
enum : int { kOk = 0, kNoResources = 9, kTimeout = 15, kFailed = 17 };

// A region of shared memory found by name: the first process creates it zero-filled, later
// ones open the same bytes. It lives until the last process holding it closes it (a process
// that dies lets go of it as well). Names are private to the user: the operating-system name
// carries the user id and $VYRKESSNAMEDSYNC (a namespace tests set), and the object has mode 0600.
//   namedsync::SharedRegion region;
//   bool existed = false;
//   if (region.Open("counters", 4096, &existed) == namedsync::kOk) { ... region.Address() ... }
class SharedRegion {
 public:
  SharedRegion() = default;
  SharedRegion(const SharedRegion&) = delete;
  SharedRegion& operator=(const SharedRegion&) = delete;
  ~SharedRegion();

  // Creates or opens the region; existed tells which. An existing region smaller than size
  // gives 17. The creator fills the region through prepare(address, context) before any other
  // process can see it.
  int Open(const std::string& name, std::size_t size, bool* existed,
           void (*prepare)(void* address, const void* context) = nullptr, const void* context = nullptr);
  // Unmaps the region; the last holder removes its name. A process forked from the opener only
  // unmaps: the hold it inherited is the opener's.
  void Close();

  void* Address() const { return address_; }
  std::size_t Size() const { return size_; }
  // The path of the region's file, for tools that look at it from outside.
  const std::string& Path() const { return path_; }

 private:
  int Create(std::size_t size, void (*prepare)(void*, const void*), const void* context);
  int Attach(std::size_t size);
  bool StillNamed() const;

  std::string path_;
  std::string osName_;
  int fd_ = -1;
  int opener_ = 0;  // process id
  void* address_ = nullptr;
  std::size_t size_ = 0;
};

// The operating-system name of a named object of this user.
std::string OsObjectName(const std::string& name);

}  // namespace namedsync
