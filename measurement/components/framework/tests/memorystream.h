// memorystream.h - a memory stream whose whole content a test reads and writes
#pragma once

#include <cstdint>
#include <vector>

#include "com/stream.h"

struct MemoryStream {
  MemoryStream() { CreateStreamOnMemory(stream.Receive()); }
  void Rewind() { stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_SET, nullptr); }
  // The whole content; the stream is left at its start.
  std::vector<std::uint8_t> Bytes() {
    ULARGE_INTEGER end{};
    stream->Seek(LARGE_INTEGER{0}, STREAM_SEEK_END, &end);
    std::vector<std::uint8_t> bytes(std::size_t(end.QuadPart));
    Rewind();
    com::ReadAll(stream.Get(), bytes.data(), ULONG(bytes.size()));
    Rewind();
    return bytes;
  }
  // Replaces the content; the stream is left at its start.
  void Set(const std::vector<std::uint8_t>& bytes) {
    stream->SetSize(ULARGE_INTEGER{0});
    Rewind();
    com::WriteAll(stream.Get(), bytes.data(), ULONG(bytes.size()));
    Rewind();
  }
  IStream* Get() { return stream.Get(); }

  com::ComPtr<IStream> stream;
};
