// pagebuffer.h - bytes in pages of their own, grown in place and given back when emptied
#pragma once

#include <cstddef>

// Holds a long program message outside the heap. Growing moves the pages instead of copying
// the bytes, so a message never needs its old and its new buffer at once; emptying gives the
// pages straight back to the system, whichever thread grew them, so that no malloc arena of a
// session thread keeps what its client's long lines took.
//   PageBuffer text;
//   if (!text.Reserve(1 << 20)) return Refuse();
//   text.Append(bytes, count);  // count fits the capacity
class PageBuffer {
public:
  PageBuffer() = default;
  ~PageBuffer() { Release(); }
  PageBuffer(const PageBuffer&) = delete;
  PageBuffer& operator=(const PageBuffer&) = delete;

  // Room for at least capacity bytes, the bytes held kept; false, nothing changed, when the
  // system has no room.
  bool Reserve(std::size_t capacity);
  // Within the capacity reserved.
  void Append(const char* bytes, std::size_t count);
  const char* Data() const { return data_; }
  std::size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // Empties the buffer and gives its pages back.
  void Release();

private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;
};
