// memoryblock.h - reading, writing and seeking in bytes held in memory, for the memory files
// whatever container holds their bytes
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "mfclite/cfile.h"

namespace mfclite {

inline void AppendBytes(std::vector<std::uint8_t>& block, const std::uint8_t* from, std::size_t count) {
  block.insert(block.end(), from, from + count);
}

inline void AppendBytes(std::string& block, const std::uint8_t* from, std::size_t count) {
  block.append(reinterpret_cast<const char*>(from), count);
}

template <class Block>
std::size_t ReadBlock(const Block& block, std::size_t& position, void* buffer, std::size_t count) {
  const std::size_t n = std::min(count, block.size() - std::min(position, block.size()));
  if (n == 0) return 0;
  std::memcpy(buffer, block.data() + position, n);
  position += n;
  return n;
}

template <class Block>
void WriteBlock(Block& block, std::size_t& position, const void* buffer, std::size_t count) {
  const auto* from = static_cast<const std::uint8_t*>(buffer);
  // Appended bytes are copied in once, not zeroed first.
  const std::size_t inside = position < block.size() ? std::min(count, block.size() - position) : 0;
  if (position > block.size()) block.resize(position);
  if (inside) std::memcpy(block.data() + position, from, inside);
  if (count > inside) AppendBytes(block, from + inside, count - inside);
  position += count;
}

inline std::uint64_t SeekBlock(std::size_t size, std::size_t& position, std::int64_t offset, int from) {
  const std::int64_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? std::int64_t(position) : std::int64_t(size);
  if (base + offset < 0) throw CFileException(CFileException::badSeek, "", EINVAL);
  position = std::size_t(base + offset);
  return position;
}

}  // namespace mfclite
