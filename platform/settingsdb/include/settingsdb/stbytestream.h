// stbytestream.h - pattern data of a segment, kept in fixed chunks
#pragma once

#include <cstdint>
#include <vector>

#include "basetypes/largebuffer.h"

// The byte stream of a segment's pattern data, with separate read and write
// positions. put overwrites from the write position and grows the stream past
// its end (a gap between the end and the write position reads as zero bytes);
// truncate cuts the stream. A writer that knows the final length reserves it
// first, so that the stream grows in place as it is written. The data lives in chunks of kChunkSize bytes so that
// streams above 1 GiB work and a save writes only the chunks that changed. Whole chunks live on
// huge pages, so that a large stream's memory is mapped quickly.
//   STByteStream& data = segment->GetByteStream();
//   data.setPointer(STByteStream::kWrite, rowOffset);
//   data.put(row, rowSize);
class STByteStream {
public:
  static constexpr int kWrite = 0;
  static constexpr int kRead = 1;
  static constexpr std::uint64_t kChunkSize = std::uint64_t{1} << 20;
  // No stream holds more bytes than this (4 GiB).
  static constexpr std::uint64_t kMaxLength = std::uint64_t{1} << 32;

  // Sets the write (kWrite) or read (kRead) position. Returns 0, or -1 without
  // a change when there is no room: a read position past the end, a write
  // position past kMaxLength, or an unknown kind.
  int setPointer(int kind, std::uint64_t position);
  // Copies up to count bytes from the read position into buffer and advances
  // it; returns the number of bytes copied.
  std::uint64_t get(void* buffer, std::uint64_t count);
  // Writes count bytes at the write position and advances it; returns count,
  // or -1 without a change when the stream would exceed kMaxLength.
  std::int64_t put(const void* data, std::uint64_t count);
  // Announces the length the stream is about to be written to, without
  // changing its contents, so that chunks grow to their final size at once.
  void reserve(std::uint64_t length);
  // Grows the stream with zero bytes to length when it is shorter, the positions kept, so that
  // a writer can have the memory of bytes it will overwrite taken ahead of its writes. Returns 0,
  // or -1 without a change when length exceeds kMaxLength.
  int extend(std::uint64_t length);
  // Empties the stream; both positions go to 0.
  void reset();
  // Cuts the stream to newLength bytes when it is longer; positions past the
  // new end move to it.
  void truncate(std::uint64_t newLength);
  std::uint64_t length() const { return length_; }

private:
  friend class RecordAccess;

  using Chunk = std::vector<unsigned char, LargeBufferAllocator<unsigned char>>;

  void GrowTo(std::uint64_t newLength);
  void Append(const unsigned char* data, std::uint64_t count);

  std::vector<Chunk> chunks_;
  std::vector<bool> dirty_;  // per chunk: changed since the last load or save
  std::uint64_t length_ = 0;
  std::uint64_t reserved_ = 0;  // the length announced by reserve
  std::uint64_t readPos_ = 0;
  std::uint64_t writePos_ = 0;
};
