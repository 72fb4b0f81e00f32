// regionlayout.h - the fixed layout of the shared region's header and block headers
#pragma once

#include <cstdint>

namespace lanlink {

constexpr std::uint32_t kRegionSize = 0x40000;
constexpr std::uint32_t kMagic = 0xBAD5FEED;
constexpr std::uint32_t kFirstBlock = 16;
constexpr std::uint32_t kHeaderSize = 16;
constexpr int kSlotCount = 3;

struct RegionHeader {
  std::uint32_t magic;
  std::uint32_t slots[kSlotCount];
};

struct BlockHeader {
  std::uint32_t size;   // of the data behind the header
  std::uint32_t owner;  // process id; 0 when free
  std::uint32_t next;   // offset of the next header; 0 ends the chain
  std::uint32_t magic;
};

// The bytes that a block of bulk input or output carries. The heap does not merge freed blocks,
// so all such blocks have one size (their few bytes of bookkeeping vanish in the heap's rounding
// to 16) and are taken again whole instead of splitting the heap further.
constexpr std::uint32_t kBulkBlockSize = 32 * 1024;

static_assert(sizeof(RegionHeader) == 16 && sizeof(BlockHeader) == kHeaderSize);

// The mapped region of this process, or null.
unsigned char* RegionBase();

// The block header at an offset, or null when the offset does not leave room for a header and
// the data it names inside the region.
BlockHeader* BlockAt(std::uint32_t offset);

// The record of a type at an offset, or null when the offset does not leave room for it inside
// the region: every offset read from the region passes here before it is used.
template <class Record>
Record* RecordAt(std::uint32_t offset) {
  unsigned char* base = RegionBase();
  if (base == nullptr || offset < kFirstBlock || offset > kRegionSize - sizeof(Record)) return nullptr;
  return reinterpret_cast<Record*>(base + offset);
}

// The offset of an address inside the region, or 0.
std::uint32_t OffsetOf(const void* address);

// Writes the header and the one free block of a new region.
void FormatRegion(void* base);

}  // namespace lanlink
