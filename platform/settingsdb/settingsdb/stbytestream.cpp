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

// Bytes past the end go straight into the chunks: nothing is zeroed only to be overwritten.
void STByteStream::Append(const unsigned char* data, std::uint64_t count) {
  for (std::uint64_t done = 0; done < count;) {
    if (length_ % kChunkSize == 0) {
      chunks_.emplace_back();
      dirty_.push_back(true);
    }
    Chunk& chunk = chunks_.back();
    const std::uint64_t piece = std::min(count - done, kChunkSize - chunk.size());
    if (chunk.capacity() < chunk.size() + piece) {
      // The announced length, else doubling: a chunk written in small pieces moves rarely.
      const std::uint64_t start = length_ - chunk.size();
      const std::uint64_t announced = reserved_ > start ? reserved_ - start : 0;
      const std::uint64_t doubled = 2 * static_cast<std::uint64_t>(chunk.capacity());
      chunk.reserve(std::min(kChunkSize, std::max({chunk.size() + piece, announced, doubled})));
    }
    chunk.insert(chunk.end(), data + done, data + done + piece);
    dirty_.back() = true;
    done += piece;
    length_ += piece;
  }
}

std::int64_t STByteStream::put(const void* data, std::uint64_t count) {
  if (count > kMaxLength || writePos_ > kMaxLength - count) return -1;
  if (count == 0) return 0;
  if (writePos_ > length_) GrowTo(writePos_);
  const auto* in = static_cast<const unsigned char*>(data);
  const std::uint64_t inside = std::min(count, length_ - writePos_);
  for (std::uint64_t done = 0; done < inside;) {
    const std::uint64_t chunk = writePos_ / kChunkSize;
    const std::uint64_t offset = writePos_ % kChunkSize;
    const std::uint64_t piece = std::min(inside - done, kChunkSize - offset);
    std::memcpy(chunks_[chunk].data() + offset, in + done, piece);
    dirty_[chunk] = true;
    done += piece;
    writePos_ += piece;
  }
  Append(in + inside, count - inside);
  writePos_ += count - inside;
  return static_cast<std::int64_t>(count);
}

int STByteStream::extend(std::uint64_t length) {
  if (length > kMaxLength) return -1;
  if (length > length_) GrowTo(length);
  return 0;
}

void STByteStream::reserve(std::uint64_t length) { reserved_ = std::min(length, kMaxLength); }

void STByteStream::reset() {
  chunks_.clear();
  dirty_.clear();
  length_ = 0;
  reserved_ = 0;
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
