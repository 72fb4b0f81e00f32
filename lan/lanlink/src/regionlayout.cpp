// regionlayout.cpp - offsets of the shared region checked before they become pointers
#include "regionlayout.h"

#include <cstring>

namespace lanlink {

BlockHeader* BlockAt(std::uint32_t offset) {
  unsigned char* base = RegionBase();
  if (base == nullptr || offset < kFirstBlock || offset % 4 != 0 || offset > kRegionSize - kHeaderSize) return nullptr;
  auto* header = reinterpret_cast<BlockHeader*>(base + offset);
  if (header->size > kRegionSize - kHeaderSize - offset) return nullptr;
  return header;
}

std::uint32_t OffsetOf(const void* address) {
  const unsigned char* base = RegionBase();
  const auto* bytes = static_cast<const unsigned char*>(address);
  if (base == nullptr || bytes < base || bytes >= base + kRegionSize) return 0;
  return static_cast<std::uint32_t>(bytes - base);
}

void FormatRegion(void* base) {
  auto* header = static_cast<RegionHeader*>(base);
  std::memset(header, 0, sizeof(RegionHeader));
  header->magic = kMagic;
  auto* first = reinterpret_cast<BlockHeader*>(static_cast<unsigned char*>(base) + kFirstBlock);
  *first = BlockHeader{kRegionSize - kFirstBlock - kHeaderSize, 0, 0, kMagic};
}

}  // namespace lanlink
