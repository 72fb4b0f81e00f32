// reader.cpp - reading the header, the allocation tables, the directory and the streams
#include "reader.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "cfb/storage.h"
#include "format.h"
#include "guidbytes.h"
#include "littleendian.h"

namespace cfb {
namespace {

using SectorTable = std::vector<std::uint32_t>;

// Parses one compound file in stages that each need the ones before: the header gives the sector
// size, the FAT gives the chains, the directory and mini FAT are read through those chains, the
// root entry locates the mini stream, and the tree walk then reads each stream from ordinary or
// mini sectors. The stages share the tables and claim marks as members, and each file gets a fresh
// Reader. The caller's root is set only after every stage has succeeded.
class Reader {
 public:
  explicit Reader(ByteSource& source) : source_(source) {}
  HRESULT Read(std::shared_ptr<Entry>& root);

 private:
  HRESULT ReadHeader();
  HRESULT ReadFat();
  HRESULT ReadChain(std::uint32_t start, std::uint64_t size, ByteBuffer& out);
  HRESULT ReadMiniChain(std::uint32_t start, std::uint64_t size, ByteBuffer& out);
  HRESULT ReadWholeChain(std::uint32_t start, ByteBuffer& bytes);
  HRESULT ReadTable(std::uint32_t start, SectorTable& table);
  HRESULT ReadEntry(std::uint32_t index, Entry& entry);
  HRESULT ReadTree(Entry& root, std::uint32_t firstChild);
  // Exactly size bytes: zeros past the end of the source.
  void ReadBytes(std::uint64_t offset, std::uint8_t* buffer, std::size_t size) {
    std::size_t got = source_.ReadAt(offset, buffer, size);
    if (got < size) std::memset(buffer + got, 0, size - got);
  }
  void ReadSector(std::uint32_t sector, std::vector<std::uint8_t>& buffer) {
    buffer.resize(sectorSize_);
    // The header takes the place of one whole sector, so sector 0 starts at 512 in version 3 and
    // at 4096 in version 4.
    ReadBytes((std::uint64_t{sector} + 1) * sectorSize_, buffer.data(), sectorSize_);
  }
  // The most bytes one chain can hold when no sector is used twice. ReadChain compares with it
  // before allocating, so that a wrong size field cannot ask for a huge buffer.
  std::uint64_t ChainCapacity() const {
    return static_cast<std::uint64_t>(sectorCount_) * sectorSize_;
  }

  ByteSource& source_;
  std::uint8_t header_[format::kHeaderSize] = {};
  std::uint32_t sectorSize_ = format::kSectorSize;
  std::uint32_t sectorCount_ = 0;
  bool wideSizes_ = false;  // version 4 keeps 64-bit stream sizes
  SectorTable fat_;
  SectorTable miniFat_;
  ByteBuffer directory_;
  ByteBuffer miniStream_;
  // Each sector and mini sector belongs to one chain at most: a chain that comes back to a
  // sector loops or crosses another.
  std::vector<bool> claimed_;
  std::vector<bool> miniClaimed_;
};

HRESULT Reader::ReadHeader() {
  const std::uint8_t* header = header_;
  if (Get16(header + format::kByteOrderAt) != 0xFFFE) return STG_E_INVALIDHEADER;
  std::uint32_t major = Get16(header + format::kMajorVersionAt);
  std::uint32_t shift = Get16(header + format::kSectorShiftAt);
  // Version and sector size go together: 1 << 9 is 512 bytes for version 3, 1 << 12 is 4096 for
  // version 4.
  if (!((major == 3 && shift == 9) || (major == 4 && shift == 12))) return STG_E_INVALIDHEADER;
  if (Get16(header + format::kMiniSectorShiftAt) != 6 ||
      Get32(header + format::kMiniStreamCutoffAt) != format::kMiniStreamCutoff)
    return STG_E_DOCFILECORRUPT;
  sectorSize_ = 1u << shift;
  wideSizes_ = major == 4;
  std::uint64_t size = source_.Size();
  if (size < sectorSize_) return STG_E_DOCFILECORRUPT;
  // Rounded up, so that a last sector cut short still counts: 1300 bytes with 512-byte sectors
  // leave 788 after the header, which makes 2 sectors, the second with 276 bytes. The check above
  // keeps the subtraction from wrapping.
  std::uint64_t sectors = (size - sectorSize_ + sectorSize_ - 1) / sectorSize_;
  if (sectors >= format::kMaxRegular) return STG_E_DOCFILECORRUPT;
  sectorCount_ = static_cast<std::uint32_t>(sectors);
  claimed_.assign(sectorCount_, false);
  return S_OK;
}

HRESULT Reader::ReadFat() {
  const std::uint8_t* header = header_;
  std::uint32_t fatCount = Get32(header + format::kFatSectorCountAt);
  std::uint32_t difatCount = Get32(header + format::kDifatSectorCountAt);
  // Neither kind can have more sectors than the file, which bounds the reserve and the DIFAT loop
  // below.
  if (fatCount > sectorCount_ || difatCount > sectorCount_) return STG_E_DOCFILECORRUPT;
  SectorTable fatSectors;
  fatSectors.reserve(fatCount);
  for (std::uint32_t i = 0; i < format::kHeaderDifatCount && fatSectors.size() < fatCount; ++i)
    fatSectors.push_back(Get32(header + format::kHeaderDifatAt + 4 * i));
  // A DIFAT sector ends with the number of the next one: of the 128 slots in 512 bytes, 127 name
  // FAT sectors and the last is the link.
  std::uint32_t perDifat = sectorSize_ / 4 - 1;
  std::uint32_t next = Get32(header + format::kFirstDifatSectorAt);
  std::vector<std::uint8_t> buffer;
  // The list of FAT sectors goes on here where the header's slots end. Counting up to difatCount
  // also ends a chain that loops.
  for (std::uint32_t read = 0; read < difatCount && fatSectors.size() < fatCount; ++read) {
    if (next >= sectorCount_) return STG_E_DOCFILECORRUPT;
    ReadSector(next, buffer);
    const std::uint8_t* sector = buffer.data();
    for (std::uint32_t i = 0; i < perDifat && fatSectors.size() < fatCount; ++i)
      fatSectors.push_back(Get32(sector + 4 * i));
    next = Get32(sector + 4 * perDifat);
  }
  if (fatSectors.size() < fatCount) return STG_E_DOCFILECORRUPT;
  std::uint32_t perSector = sectorSize_ / 4;
  // One flat table: fat_[n] is the sector that follows sector n in its chain.
  fat_.resize(static_cast<std::size_t>(fatCount) * perSector);
  for (std::uint32_t i = 0; i < fatCount; ++i) {
    if (fatSectors[i] >= sectorCount_) return STG_E_DOCFILECORRUPT;
    ReadSector(fatSectors[i], buffer);
    const std::uint8_t* sector = buffer.data();
    for (std::uint32_t k = 0; k < perSector; ++k) fat_[i * perSector + k] = Get32(sector + 4 * k);
  }
  return S_OK;
}

// Sectors that follow each other in the file are read in one piece.
HRESULT Reader::ReadChain(std::uint32_t start, std::uint64_t size,
                          ByteBuffer& out) {
  if (size > ChainCapacity()) return STG_E_DOCFILECORRUPT;
  if (!out.ResizeForOverwrite(size)) return STG_E_INSUFFICIENTMEMORY;
  std::uint64_t done = 0, pending = 0;
  std::uint32_t first = 0;
  auto flush = [&] {
    ReadBytes((std::uint64_t{first} + 1) * sectorSize_, out.data() + done, pending);
    done += pending;
    pending = 0;
  };
  for (std::uint32_t sector = start; done + pending < size; sector = fat_[sector]) {
    // Checked before fat_[sector] is used. The table may be shorter or longer than the file, so
    // both limits are needed; claimed_ catches a loop as well as a sector of another chain.
    if (sector >= sectorCount_ || sector >= fat_.size() || claimed_[sector])
      return STG_E_DOCFILECORRUPT;
    claimed_[sector] = true;
    // A run grows while the next sector directly follows it. For the chain 5, 6, 9 with 512-byte
    // sectors, 5 and 6 gather 1024 pending bytes; 9 is not 5 + 2, so these are read in one call
    // and a new run starts at 9.
    if (pending && sector != first + pending / sectorSize_) flush();
    if (!pending) first = sector;
    // The last sector counts only for the bytes still missing. The size ends the loop, and the end
    // mark is not looked at.
    pending += std::min<std::uint64_t>(sectorSize_, size - done - pending);
  }
  flush();
  return S_OK;
}

// Works like ReadChain, but on pieces of miniStream_, which is already in memory, with miniFat_ as
// the links. Read loads both before any stream is read.
HRESULT Reader::ReadMiniChain(std::uint32_t start, std::uint64_t size,
                              ByteBuffer& out) {
  // A tail shorter than a mini sector is not counted, so the copy below stays within miniStream_
  // and the index within miniClaimed_.
  std::uint64_t miniSectors = miniStream_.size() / format::kMiniSectorSize;
  if (size > miniStream_.size()) return STG_E_DOCFILECORRUPT;
  if (!out.ResizeForOverwrite(size)) return STG_E_INSUFFICIENTMEMORY;
  std::uint64_t done = 0;
  std::uint32_t sector = start;
  while (done < size) {
    if (sector >= miniSectors || sector >= miniFat_.size() || miniClaimed_[sector])
      return STG_E_DOCFILECORRUPT;
    miniClaimed_[sector] = true;
    std::uint64_t part = std::min<std::uint64_t>(format::kMiniSectorSize, size - done);
    std::memcpy(out.data() + done, miniStream_.data() + sector * format::kMiniSectorSize, part);
    done += part;
    sector = miniFat_[sector];
  }
  return S_OK;
}

// A chain read whole, up to its end mark; one longer than the table loops.
HRESULT Reader::ReadWholeChain(std::uint32_t start, ByteBuffer& bytes) {
  // This pass only counts the sectors to get a byte length; ReadChain then walks the chain again,
  // claims them and reads. A start that is already the end mark gives an empty buffer.
  std::uint32_t sectors = 0;
  for (std::uint32_t sector = start; sector != format::kEndOfChain; sector = fat_[sector]) {
    if (sector >= sectorCount_ || sector >= fat_.size() || sectors > fat_.size())
      return STG_E_DOCFILECORRUPT;
    ++sectors;
  }
  return ReadChain(start, static_cast<std::uint64_t>(sectors) * sectorSize_, bytes);
}

HRESULT Reader::ReadTable(std::uint32_t start, SectorTable& table) {
  ByteBuffer bytes;
  HRESULT result = ReadWholeChain(start, bytes);
  if (FAILED(result)) return result;
  table.resize(bytes.size() / 4);
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = Get32(bytes.data() + 4 * i);
  return S_OK;
}

HRESULT Reader::ReadEntry(std::uint32_t index, Entry& entry) {
  const std::uint8_t* at = directory_.data() + static_cast<std::size_t>(index) * format::kEntrySize;
  std::uint32_t nameBytes = Get16(at + format::kNameLengthAt);
  // The length is in bytes and includes the closing zero, so the shortest name, one unit, takes 4.
  // A length of 10 gives 5 units, 4 of them the name.
  if (nameBytes < 4 || nameBytes > 2 * (format::kMaxNameLength + 1) || nameBytes % 2)
    return STG_E_DOCFILECORRUPT;
  std::uint32_t units = nameBytes / 2 - 1;
  entry.name.resize(units);
  for (std::uint32_t i = 0; i < units; ++i) {
    entry.name[i] = static_cast<char16_t>(Get16(at + 2 * i));
    if (entry.name[i] == 0) return STG_E_DOCFILECORRUPT;
  }
  if (Get16(at + 2 * units) != 0) return STG_E_DOCFILECORRUPT;
  entry.clsid = ReadGuid(at + format::kClsidAt);
  entry.stateBits = Get32(at + format::kStateBitsAt);
  entry.created = Get64(at + format::kCreatedAt);
  entry.modified = Get64(at + format::kModifiedAt);
  if (entry.storage) return S_OK;
  // Version 3 uses only the low 32 bits of the size; the high half is ignored, whatever it holds.
  std::uint64_t size = wideSizes_ ? Get64(at + format::kSizeAt) : Get32(at + format::kSizeAt);
  std::uint32_t start = Get32(at + format::kStartAt);
  // The size alone decides where a stream lies: below the cutoff in mini sectors, otherwise in
  // ordinary ones. An empty stream reads nothing, so its start does not matter.
  return size < format::kMiniStreamCutoff ? ReadMiniChain(start, size, entry.bytes)
                                          : ReadChain(start, size, entry.bytes);
}

// Walks the red-black trees of siblings and the storages' children without recursion, so
// that neither a deep file nor a long degenerate tree exhausts the stack. An entry reached
// twice means a cycle or a shared subtree.
HRESULT Reader::ReadTree(Entry& root, std::uint32_t firstChild) {
  std::uint32_t entryCount = static_cast<std::uint32_t>(directory_.size() / format::kEntrySize);
  std::vector<bool> reached(entryCount, false);
  // Entry 0 is the root, which Read has found present; marking it makes a link back to it an
  // error.
  reached[0] = true;
  // Each pair is an entry still to visit and the storage it belongs to: siblings keep the parent,
  // a child link gets the new storage as parent. The bare pointers stay valid because the children
  // lists own the entries on the heap.
  std::vector<std::pair<std::uint32_t, Entry*>> pending{{firstChild, &root}};
  while (!pending.empty()) {
    auto [index, parent] = pending.back();
    pending.pop_back();
    if (index == format::kNoEntry) continue;
    if (index >= entryCount || reached[index]) return STG_E_DOCFILECORRUPT;
    reached[index] = true;
    const std::uint8_t* at = directory_.data() + static_cast<std::size_t>(index) * format::kEntrySize;
    std::uint8_t type = at[format::kTypeAt];
    if (type != format::kTypeStorage && type != format::kTypeStream) return STG_E_DOCFILECORRUPT;
    auto entry = std::make_shared<Entry>();
    entry->storage = type == format::kTypeStorage;
    HRESULT result = ReadEntry(index, *entry);
    if (FAILED(result)) return result;
    // Two children of one name would make a lookup by name ambiguous.
    if (parent->Find(entry->name)) return STG_E_DOCFILECORRUPT;
    parent->children.push_back(entry);
    pending.emplace_back(Get32(at + format::kLeftAt), parent);
    pending.emplace_back(Get32(at + format::kRightAt), parent);
    if (entry->storage) pending.emplace_back(Get32(at + format::kChildAt), entry.get());
  }
  return S_OK;
}

HRESULT Reader::Read(std::shared_ptr<Entry>& root) {
  if (source_.ReadAt(0, header_, sizeof header_) < sizeof header_) return STG_E_DOCFILECORRUPT;
  HRESULT result = ReadHeader();
  if (SUCCEEDED(result)) result = ReadFat();
  if (FAILED(result)) return result;
  const std::uint8_t* header = header_;
  result = ReadWholeChain(Get32(header + format::kFirstDirectorySectorAt), directory_);
  if (FAILED(result)) return result;
  if (directory_.size() < format::kEntrySize || directory_.data()[format::kTypeAt] != format::kTypeRoot)
    return STG_E_DOCFILECORRUPT;
  // Without mini FAT sectors miniFat_ stays empty, and a small stream that has bytes then fails in
  // ReadMiniChain.
  if (Get32(header + format::kMiniFatSectorCountAt) != 0) {
    result = ReadTable(Get32(header + format::kFirstMiniFatSectorAt), miniFat_);
    if (FAILED(result)) return result;
  }
  const std::uint8_t* rootAt = directory_.data();
  std::uint64_t miniSize =
      wideSizes_ ? Get64(rootAt + format::kSizeAt) : Get32(rootAt + format::kSizeAt);
  // The root entry's start and size describe the mini stream, which itself lies in ordinary
  // sectors. It must be loaded before ReadTree, which copies the small streams out of it.
  result = ReadChain(Get32(rootAt + format::kStartAt), miniSize, miniStream_);
  if (FAILED(result)) return result;
  miniClaimed_.assign(miniStream_.size() / format::kMiniSectorSize, false);
  auto made = std::make_shared<Entry>();
  made->storage = true;
  made->clsid = ReadGuid(rootAt + format::kClsidAt);
  made->stateBits = Get32(rootAt + format::kStateBitsAt);
  made->modified = Get64(rootAt + format::kModifiedAt);
  result = ReadTree(*made, Get32(rootAt + format::kChildAt));
  if (FAILED(result)) return result;
  root = std::move(made);
  return S_OK;
}

}  // namespace

bool HasSignature(const std::uint8_t* bytes, std::size_t size) {
  return size >= sizeof format::kSignature &&
         std::memcmp(bytes, format::kSignature, sizeof format::kSignature) == 0;
}

HRESULT ReadCompoundFile(ByteSource& source, std::shared_ptr<Entry>& root) {
  std::uint8_t start[sizeof format::kSignature];
  // A source shorter than the signature is refused here too, as the count really read is passed
  // on.
  if (!HasSignature(start, source.ReadAt(0, start, sizeof start))) return STG_E_INVALIDHEADER;
  return Reader(source).Read(root);
}

}  // namespace cfb
