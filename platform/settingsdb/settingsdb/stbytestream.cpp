// stbytestream.cpp - pattern data of a segment, kept in fixed chunks
#include "settingsdb/stbytestream.h"

#include <algorithm>
#include <cstring>

int STByteStream::setPointer(int kind, std::uint64_t position) {
  if (kind == kRead && position <= length_) {
    readPos_ = position;
    return 0;
  }
  if (kind == kWrite && position <= kMaxLength) {
    writePos_ = position;
    return 0;
  }
  return -1;
}

std::uint64_t STByteStream::get(void* buffer, std::uint64_t count) {
  const std::uint64_t available = length_ - readPos_;
  const std::uint64_t total = std::min(count, available);
  auto* out = static_cast<unsigned char*>(buffer);
  for (std::uint64_t done = 0; done < total;) {
    const std::uint64_t chunk = readPos_ / kChunkSize;
    const std::uint64_t offset = readPos_ % kChunkSize;
    const std::uint64_t piece = std::min(total - done, kChunkSize - offset);
    std::memcpy(out + done, chunks_[chunk].data() + offset, piece);
    done += piece;
    readPos_ += piece;
  }
  return total;
}

void STByteStream::GrowTo(std::uint64_t newLength) {
  // New bytes are zero; every chunk that gets them has changed.
  const std::uint64_t chunkCount = (newLength + kChunkSize - 1) / kChunkSize;
  chunks_.resize(chunkCount);
  dirty_.resize(chunkCount, true);
  for (std::uint64_t chunk = length_ / kChunkSize; chunk < chunkCount; ++chunk) {
    const std::uint64_t size = std::min(kChunkSize, newLength - chunk * kChunkSize);
    if (chunks_[chunk].size() < size) {
      chunks_[chunk].resize(size, 0);
      dirty_[chunk] = true;
    }
  }
  length_ = newLength;
}

std::int64_t STByteStream::put(const void* data, std::uint64_t count) {
  if (count > kMaxLength || writePos_ > kMaxLength - count) return -1;
  if (count == 0) return 0;
  const std::uint64_t end = writePos_ + count;
  if (end > length_) GrowTo(end);
  const auto* in = static_cast<const unsigned char*>(data);
  for (std::uint64_t done = 0; done < count;) {
    const std::uint64_t chunk = writePos_ / kChunkSize;
    const std::uint64_t offset = writePos_ % kChunkSize;
    const std::uint64_t piece = std::min(count - done, kChunkSize - offset);
    std::memcpy(chunks_[chunk].data() + offset, in + done, piece);
    dirty_[chunk] = true;
    done += piece;
    writePos_ += piece;
  }
  return static_cast<std::int64_t>(count);
}

void STByteStream::reset() {
  chunks_.clear();
  dirty_.clear();
  length_ = 0;
  readPos_ = 0;
  writePos_ = 0;
}

void STByteStream::truncate(std::uint64_t newLength) {
  if (newLength >= length_) return;
  const std::uint64_t chunkCount = (newLength + kChunkSize - 1) / kChunkSize;
  chunks_.resize(chunkCount);
  dirty_.resize(chunkCount);
  if (newLength % kChunkSize != 0) {
    chunks_.back().resize(newLength % kChunkSize);
    dirty_.back() = true;
  }
  length_ = newLength;
  readPos_ = std::min(readPos_, newLength);
  writePos_ = std::min(writePos_, newLength);
}
