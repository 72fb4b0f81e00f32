// clipboard.h - the clipboard of a client host and the process-wide registry of clipboards
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "basetypes/dstring.h"

// A copied rectangle of states in packed form (one packed row per trace), with its shape and
// the coding of the segment it came from. Every segment editor created for a client of one
// host holds a reference to that host's clipboard; the registry serialises the clipboards'
// use by the editors of different applications, which run on different worker threads.
//   std::lock_guard<std::mutex> hold(ClipboardLock());
//   if (clipboard.Full()) ... clipboard.Width() ...
class CClipboard {
public:
  explicit CClipboard(std::uint64_t hostKey) : hostKey_(hostKey) {}
  virtual ~CClipboard();
  CClipboard(const CClipboard&) = delete;
  CClipboard& operator=(const CClipboard&) = delete;

  bool Full() const { return full_; }
  const std::vector<unsigned char>& Data() const { return data_; }
  std::uint32_t Width() const { return width_; }
  std::uint32_t Length() const { return length_; }
  std::uint64_t Size() const { return data_.size(); }
  const Dstring& Coding() const { return coding_; }
  // Replaces the whole content.
  void Take(std::vector<unsigned char>&& data, std::uint32_t width, std::uint32_t length,
            const Dstring& coding);
  // A new shape for the content: the data is cut or padded with zeros to size bytes.
  void Reshape(std::uint32_t width, std::uint32_t length, std::uint64_t size);

private:
  friend CClipboard* AcquireClipboard(std::uint64_t hostKey);
  friend void ReleaseClipboard(CClipboard* clipboard);

  std::uint64_t hostKey_;
  int references_ = 1;
  bool full_ = false;
  std::vector<unsigned char> data_;
  std::uint32_t width_ = 0;
  std::uint32_t length_ = 0;
  Dstring coding_;
  CClipboard* next_ = nullptr;
};

// The one lock of the registry and of every clipboard in it.
std::mutex& ClipboardLock();
// The host's clipboard with one more reference, or a new empty one appended to the registry.
CClipboard* AcquireClipboard(std::uint64_t hostKey);
// One reference less; the last one unlinks and destroys the clipboard with its data.
void ReleaseClipboard(CClipboard* clipboard);
// A key that no IPv4 host has, for a client inside the server's process: each call a new one.
std::uint64_t PrivateClipboardKey();
