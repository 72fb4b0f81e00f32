// memstream.h - a memory stream owned by the test, rewound and measured on demand
#pragma once

#include <cstdint>
#include <vector>

#include "com/stream.h"

// Owns one in-memory stream for a test: the constructor creates it, the destructor releases it,
// and copying is barred because two owners would release it twice. Callers only borrow the
// pointer. Reading and writing share one position, which Bytes leaves at the start and Append at
// the end.
class MemStream {
 public:
  MemStream() { CreateStreamOnMemory(&stream_); }
  ~MemStream() { stream_->Release(); }
  MemStream(const MemStream&) = delete;
  MemStream& operator=(const MemStream&) = delete;

  IStream* get() const { return stream_; }
  operator IStream*() const { return stream_; }
  void Rewind() const { stream_->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr); }
  std::uint64_t Size() const {
    STATSTG stat{};
    stream_->Stat(&stat, STATFLAG_NONAME);
    return stat.cbSize.QuadPart;
  }
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> bytes(Size());
    Rewind();
    ULONG read = 0;
    stream_->Read(bytes.data(), ULONG(bytes.size()), &read);
    Rewind();
    return bytes;
  }
  void Append(const std::vector<std::uint8_t>& bytes) const {
    stream_->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, nullptr);
    ULONG written = 0;
    stream_->Write(bytes.data(), ULONG(bytes.size()), &written);
  }
  // Appends the source's bytes without their last dropped ones, then rewinds.
  void AppendCut(const MemStream& source, std::size_t dropped) const {
    std::vector<std::uint8_t> bytes = source.Bytes();
    // dropped must not exceed the source's size, as the unsigned difference would wrap to a huge
    // length. With 22 bytes and 3 dropped, 19 are appended.
    bytes.resize(bytes.size() - dropped);
    Append(bytes);
    Rewind();
  }

 private:
  IStream* stream_ = nullptr;
};
