// format.h - the layout of a compound file of version 3
#pragma once

#include <cstdint>

namespace cfb::format {

// Names the sizes, special sector numbers and byte offsets of the compound file layout. Header
// offsets count from the start of the file, entry offsets from the start of a 128-byte directory
// entry.
constexpr std::uint8_t kSignature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kHeaderSize = 512;
constexpr std::uint32_t kSectorSize = 512;
constexpr std::uint32_t kMiniSectorSize = 64;
// Streams shorter than this are kept in 64-byte mini sectors; from 4096 bytes on they use full
// sectors.
constexpr std::uint32_t kMiniStreamCutoff = 4096;
// Four entries fill a sector: 4 * 128 = 512.
constexpr std::uint32_t kEntrySize = 128;
// What fits in the header after kHeaderDifatAt: (512 - 76) / 4 = 109.
constexpr std::uint32_t kHeaderDifatCount = 109;
// With the terminator this makes 32 units or 64 bytes, which is where kNameLengthAt begins.
constexpr std::uint32_t kMaxNameLength = 31;  // UTF-16 units, without the terminator

// Sector numbers with a meaning of their own.
constexpr std::uint32_t kMaxRegular = 0xFFFFFFFA;
constexpr std::uint32_t kDifatSector = 0xFFFFFFFC;
constexpr std::uint32_t kFatSector = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFree = 0xFFFFFFFF;
// The same value as kFree, but used for links between directory entries and not for sectors.
constexpr std::uint32_t kNoEntry = 0xFFFFFFFF;

// Header fields (byte offsets).
constexpr std::uint32_t kMinorVersionAt = 0x18;
constexpr std::uint32_t kMajorVersionAt = 0x1A;
constexpr std::uint32_t kByteOrderAt = 0x1C;
// Sizes are stored as powers of two: 9 stands for 512, and 6 for 64 in the mini sector field.
constexpr std::uint32_t kSectorShiftAt = 0x1E;
constexpr std::uint32_t kMiniSectorShiftAt = 0x20;
constexpr std::uint32_t kDirectorySectorCountAt = 0x28;
constexpr std::uint32_t kFatSectorCountAt = 0x2C;
constexpr std::uint32_t kFirstDirectorySectorAt = 0x30;
constexpr std::uint32_t kMiniStreamCutoffAt = 0x38;
constexpr std::uint32_t kFirstMiniFatSectorAt = 0x3C;
constexpr std::uint32_t kMiniFatSectorCountAt = 0x40;
constexpr std::uint32_t kFirstDifatSectorAt = 0x44;
constexpr std::uint32_t kDifatSectorCountAt = 0x48;
constexpr std::uint32_t kHeaderDifatAt = 0x4C;

// Directory entry fields (byte offsets within the entry).
constexpr std::uint32_t kNameLengthAt = 0x40;
constexpr std::uint32_t kTypeAt = 0x42;
constexpr std::uint32_t kColourAt = 0x43;
constexpr std::uint32_t kLeftAt = 0x44;
constexpr std::uint32_t kRightAt = 0x48;
constexpr std::uint32_t kChildAt = 0x4C;
constexpr std::uint32_t kClsidAt = 0x50;
constexpr std::uint32_t kStateBitsAt = 0x60;
constexpr std::uint32_t kCreatedAt = 0x64;
constexpr std::uint32_t kModifiedAt = 0x6C;
constexpr std::uint32_t kStartAt = 0x74;
constexpr std::uint32_t kSizeAt = 0x78;

constexpr std::uint8_t kTypeStorage = 1;
constexpr std::uint8_t kTypeStream = 2;
constexpr std::uint8_t kTypeRoot = 5;
constexpr std::uint8_t kRed = 0;
constexpr std::uint8_t kBlack = 1;

}  // namespace cfb::format
