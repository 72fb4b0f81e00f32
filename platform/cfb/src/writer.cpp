// writer.cpp - laying out the sectors of a compound file and writing them in order
//
// The file holds, one region after the other and each region contiguous: the directory, the
// mini FAT, the mini stream, the large streams, the FAT and the DIFAT sectors.
#include "writer.h"

#include <algorithm>
#include <cstring>

#include "cfb/storage.h"
#include "format.h"
#include "guidbytes.h"
#include "littleendian.h"

namespace cfb {
namespace {

// Turns an entry tree into a version 3 compound file and puts it to a sink from front to back. The
// Layout constructor numbers the entries and links siblings into balanced trees; PlaceSectors then
// fixes all sector numbers before the first byte goes out, because the header and directory come
// first and point to what follows. The stream writers must visit entries_ in the order and with
// the size tests of PlaceSectors, or chains would point at wrong bytes. Layout holds bare pointers
// into the tree, and its tables are only appended to, so one Layout serves one Write.
constexpr std::uint32_t kPerSector = format::kSectorSize / 4;
constexpr std::uint32_t kPerDifat = kPerSector - 1;

// Whole units needed for value: with a unit of 512, 0 gives 0, 512 gives 1 and 513 gives 2.
std::uint64_t Ceil(std::uint64_t value, std::uint64_t unit) { return (value + unit - 1) / unit; }

// A directory entry in the making. The links are indexes into entries_, which are also the entry
// numbers in the file.
struct Placed {
  const Entry* entry;
  std::uint32_t left = format::kNoEntry;
  std::uint32_t right = format::kNoEntry;
  std::uint32_t child = format::kNoEntry;
  std::uint8_t colour = format::kBlack;
  std::uint32_t start = format::kEndOfChain;
};

class Layout {
 public:
  explicit Layout(const Entry& root) {
    // The root has to be entry 0, where the format expects it; the loops over streams start at 1
    // for that reason.
    entries_.push_back({&root});
    entries_[0].child = PlaceChildren(root);
  }
  HRESULT Write(Sink& sink, std::uint64_t* written);

 private:
  std::uint32_t PlaceChildren(const Entry& storage);
  std::uint32_t PlaceTree(const std::vector<const Entry*>& sorted, std::size_t low,
                          std::size_t high, unsigned depth, unsigned redDepth);
  void PlaceSectors();
  HRESULT WriteDirectory(Sink& sink);
  HRESULT WriteMiniStream(Sink& sink);
  HRESULT WriteLargeStreams(Sink& sink);
  HRESULT WriteTables(Sink& sink);
  HRESULT Pad(Sink& sink, std::uint64_t size, std::uint64_t unit);
  void WriteHeader(std::uint8_t* header) const;

  std::vector<Placed> entries_;
  std::uint32_t miniSectors_ = 0;
  std::uint32_t directorySectors_ = 0, miniFatSectors_ = 0, miniStreamSectors_ = 0;
  std::uint32_t largeSectors_ = 0, fatSectors_ = 0, difatSectors_ = 0;
  std::vector<std::uint32_t> fat_;
  std::vector<std::uint32_t> miniFat_;
};

// Siblings sorted and split at the middle: every path ends one level apart at most. The
// deepest level is red when the tree is not full, so that every path passes as many black
// entries and no red entry has a red child.
std::uint32_t Layout::PlaceChildren(const Entry& storage) {
  if (storage.children.empty()) return format::kNoEntry;
  std::vector<const Entry*> sorted;
  for (const auto& child : storage.children) sorted.push_back(child.get());
  std::sort(sorted.begin(), sorted.end(), [](const Entry* a, const Entry* b) {
    return CompareNames(a->name, b->name) < 0;
  });
  // Depth of the lowest level, counted from 0. For five entries, 1 and 3 are too few and 7 is
  // enough, so deepest is 2, the tree is not full and the two entries at depth 2 turn red. Seven
  // entries fill the tree; redDepth is then ~0u, which no depth reaches, and all stay black.
  unsigned deepest = 0;
  while ((std::size_t{2} << deepest) - 1 < sorted.size()) ++deepest;
  bool full = (std::size_t{2} << deepest) - 1 == sorted.size();
  return PlaceTree(sorted, 0, sorted.size(), 0, full ? ~0u : deepest);
}

std::uint32_t Layout::PlaceTree(const std::vector<const Entry*>& sorted, std::size_t low,
                                std::size_t high, unsigned depth, unsigned redDepth) {
  if (low >= high) return format::kNoEntry;
  std::size_t middle = low + (high - low) / 2;
  auto index = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back({sorted[middle]});
  entries_[index].colour = depth == redDepth ? format::kRed : format::kBlack;
  std::uint32_t left = PlaceTree(sorted, low, middle, depth + 1, redDepth);
  std::uint32_t right = PlaceTree(sorted, middle + 1, high, depth + 1, redDepth);
  std::uint32_t child = sorted[middle]->storage ? PlaceChildren(*sorted[middle]) : format::kNoEntry;
  // The links wait in locals and entries_ is indexed anew, because the calls above push to
  // entries_ and may move its elements; a reference taken earlier would dangle.
  entries_[index].left = left;
  entries_[index].right = right;
  entries_[index].child = child;
  return index;
}

// Slot n of a table names the sector after n, so the table must hold exactly first slots at the
// call. With first 3 and count 3 this appends 4, 5 and the end mark; a count of 0 appends nothing.
void AppendChain(std::vector<std::uint32_t>& table, std::uint32_t first, std::uint32_t count) {
  for (std::uint32_t i = 0; i < count; ++i)
    table.push_back(i + 1 < count ? first + i + 1 : format::kEndOfChain);
}

void Layout::PlaceSectors() {
  directorySectors_ = static_cast<std::uint32_t>(
      Ceil(entries_.size() * format::kEntrySize, format::kSectorSize));
  std::uint32_t largeFirst = 0;
  std::vector<std::uint32_t> largeCounts;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    const Entry& entry = *entries_[i].entry;
    // Empty streams take no sectors and keep the end mark as their start.
    if (entry.storage || entry.bytes.empty()) continue;
    if (entry.bytes.size() < format::kMiniStreamCutoff) {
      auto count = static_cast<std::uint32_t>(Ceil(entry.bytes.size(), format::kMiniSectorSize));
      entries_[i].start = miniSectors_;
      AppendChain(miniFat_, miniSectors_, count);
      miniSectors_ += count;
    } else {
      auto count = static_cast<std::uint32_t>(Ceil(entry.bytes.size(), format::kSectorSize));
      entries_[i].start = largeFirst;  // made absolute below
      largeFirst += count;
      largeCounts.push_back(count);
    }
  }
  miniFatSectors_ = static_cast<std::uint32_t>(Ceil(miniSectors_ * 4ull, format::kSectorSize));
  miniStreamSectors_ = static_cast<std::uint32_t>(
      Ceil(miniSectors_ * std::uint64_t{format::kMiniSectorSize}, format::kSectorSize));
  largeSectors_ = largeFirst;
  std::uint64_t others = directorySectors_ + miniFatSectors_ + miniStreamSectors_ + largeSectors_;
  // The FAT also needs slots for its own sectors and the DIFAT's, so the counts depend on each
  // other and are computed again until they settle. With 128 other sectors the rounds give 1, then
  // 2 for 129 sectors, then 2 for 130, and the loop ends.
  for (;;) {
    auto fat = static_cast<std::uint32_t>(Ceil(others + fatSectors_ + difatSectors_, kPerSector));
    std::uint32_t difat = fat > format::kHeaderDifatCount
                              ? static_cast<std::uint32_t>(
                                    Ceil(fat - format::kHeaderDifatCount, kPerDifat))
                              : 0;
    if (fat == fatSectors_ && difat == difatSectors_) break;
    fatSectors_ = fat;
    difatSectors_ = difat;
  }
  std::uint32_t sector = 0;
  AppendChain(fat_, sector, directorySectors_);
  sector += directorySectors_;
  AppendChain(fat_, sector, miniFatSectors_);
  sector += miniFatSectors_;
  // The root entry carries the chain of the mini stream.
  entries_[0].start = miniStreamSectors_ ? sector : format::kEndOfChain;
  AppendChain(fat_, sector, miniStreamSectors_);
  sector += miniStreamSectors_;
  std::uint32_t largeBase = sector;
  for (std::uint32_t count : largeCounts) {
    AppendChain(fat_, sector, count);
    sector += count;
  }
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    const Entry& entry = *entries_[i].entry;
    if (!entry.storage && entry.bytes.size() >= format::kMiniStreamCutoff)
      entries_[i].start += largeBase;
  }
  // fat_ has one slot for each sector placed so far, so these marks land on the FAT and DIFAT
  // sectors, which come last in the file. The free slots then fill up the last FAT sector.
  fat_.insert(fat_.end(), fatSectors_, format::kFatSector);
  fat_.insert(fat_.end(), difatSectors_, format::kDifatSector);
  fat_.resize(static_cast<std::size_t>(fatSectors_) * kPerSector, format::kFree);
  miniFat_.resize(static_cast<std::size_t>(miniFatSectors_) * kPerSector, format::kFree);
}

std::uint32_t FirstOrEnd(std::uint32_t first, std::uint32_t count) {
  return count ? first : format::kEndOfChain;
}

void Layout::WriteHeader(std::uint8_t* header) const {
  std::memset(header, 0, format::kHeaderSize);
  std::memcpy(header, format::kSignature, sizeof format::kSignature);
  Put16(header + format::kMinorVersionAt, 0x3E);
  Put16(header + format::kMajorVersionAt, 3);
  Put16(header + format::kByteOrderAt, 0xFFFE);
  Put16(header + format::kSectorShiftAt, 9);
  Put16(header + format::kMiniSectorShiftAt, 6);
  std::uint32_t fatFirst = directorySectors_ + miniFatSectors_ + miniStreamSectors_ + largeSectors_;
  std::uint32_t difatFirst = fatFirst + fatSectors_;
  Put32(header + format::kFatSectorCountAt, fatSectors_);
  Put32(header + format::kFirstDirectorySectorAt, 0);
  Put32(header + format::kMiniStreamCutoffAt, format::kMiniStreamCutoff);
  // The directory starts at sector 0, so its sector count is also the number of the sector behind
  // it, where the mini FAT begins.
  Put32(header + format::kFirstMiniFatSectorAt, FirstOrEnd(directorySectors_, miniFatSectors_));
  Put32(header + format::kMiniFatSectorCountAt, miniFatSectors_);
  Put32(header + format::kFirstDifatSectorAt, FirstOrEnd(difatFirst, difatSectors_));
  Put32(header + format::kDifatSectorCountAt, difatSectors_);
  for (std::uint32_t i = 0; i < format::kHeaderDifatCount; ++i)
    Put32(header + format::kHeaderDifatAt + 4 * i, i < fatSectors_ ? fatFirst + i : format::kFree);
}

// Puts zeros up to the next multiple of unit, and nothing when size is 0 or already a multiple. A
// unit above kSectorSize could ask for more than the zeros held here.
HRESULT Layout::Pad(Sink& sink, std::uint64_t size, std::uint64_t unit) {
  static const std::uint8_t zeros[format::kSectorSize] = {};
  std::uint64_t rest = Ceil(size, unit) * unit - size;
  return rest ? sink.Put(zeros, rest) : S_OK;
}

HRESULT Layout::WriteDirectory(Sink& sink) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(directorySectors_) * format::kSectorSize);
  // Visits unused slots too, since the directory is made of whole sectors: with 128-byte entries,
  // five entries take two sectors with eight slots. An unused slot stays zero apart from its three
  // links.
  for (std::size_t i = 0; i < directorySectors_ * (format::kSectorSize / format::kEntrySize); ++i) {
    std::uint8_t* at = bytes.data() + i * format::kEntrySize;
    Put32(at + format::kLeftAt, format::kNoEntry);
    Put32(at + format::kRightAt, format::kNoEntry);
    Put32(at + format::kChildAt, format::kNoEntry);
    if (i >= entries_.size()) continue;
    const Placed& placed = entries_[i];
    const Entry& entry = *placed.entry;
    // The format gives the root this fixed name, whatever the entry is called.
    std::u16string name = i == 0 ? u"Root Entry" : entry.name;
    for (std::size_t k = 0; k < name.size(); ++k) Put16(at + 2 * k, name[k]);
    Put16(at + format::kNameLengthAt, static_cast<std::uint32_t>(2 * (name.size() + 1)));
    at[format::kTypeAt] =
        i == 0 ? format::kTypeRoot : entry.storage ? format::kTypeStorage : format::kTypeStream;
    at[format::kColourAt] = placed.colour;
    Put32(at + format::kLeftAt, placed.left);
    Put32(at + format::kRightAt, placed.right);
    Put32(at + format::kChildAt, placed.child);
    WriteGuid(at + format::kClsidAt, entry.clsid);
    Put32(at + format::kStateBitsAt, entry.stateBits);
    // Streams keep zero times and the root a zero creation time, as the format asks.
    if (entry.storage) {
      Put64(at + format::kCreatedAt, i == 0 ? 0 : entry.created);
      Put64(at + format::kModifiedAt, entry.modified);
    }
    // The root's size is that of the mini stream in whole mini sectors: streams of 100 and 10
    // bytes take 2 and 1 of 64 bytes, together 192.
    std::uint64_t size = i == 0 ? std::uint64_t{miniSectors_} * format::kMiniSectorSize
                                : entry.bytes.size();
    Put32(at + format::kStartAt, entry.storage && i != 0 ? 0 : placed.start);
    Put32(at + format::kSizeAt, static_cast<std::uint32_t>(size));
  }
  return sink.Put(bytes.data(), bytes.size());
}

HRESULT Layout::WriteMiniStream(Sink& sink) {
  std::uint64_t size = 0;
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    const Entry& entry = *entries_[i].entry;
    if (entry.storage || entry.bytes.empty() || entry.bytes.size() >= format::kMiniStreamCutoff)
      continue;
    HRESULT result = sink.Put(entry.bytes.data(), entry.bytes.size());
    // Each stream starts on a mini sector of its own, as its start number and chain assume.
    if (SUCCEEDED(result)) result = Pad(sink, entry.bytes.size(), format::kMiniSectorSize);
    if (FAILED(result)) return result;
    size += Ceil(entry.bytes.size(), format::kMiniSectorSize) * format::kMiniSectorSize;
  }
  // The mini stream lies in ordinary sectors, so its end is filled up as well: after 192 bytes,
  // 320 zeros follow.
  return Pad(sink, size, format::kSectorSize);
}

HRESULT Layout::WriteLargeStreams(Sink& sink) {
  for (std::size_t i = 1; i < entries_.size(); ++i) {
    const Entry& entry = *entries_[i].entry;
    if (entry.storage || entry.bytes.size() < format::kMiniStreamCutoff) continue;
    HRESULT result = sink.Put(entry.bytes.data(), entry.bytes.size());
    if (SUCCEEDED(result)) result = Pad(sink, entry.bytes.size(), format::kSectorSize);
    if (FAILED(result)) return result;
  }
  return S_OK;
}

HRESULT PutTable(Sink& sink, const std::vector<std::uint32_t>& table) {
  std::vector<std::uint8_t> bytes(table.size() * 4);
  for (std::size_t i = 0; i < table.size(); ++i) Put32(bytes.data() + 4 * i, table[i]);
  return sink.Put(bytes.data(), bytes.size());
}

HRESULT Layout::WriteTables(Sink& sink) {
  HRESULT result = PutTable(sink, fat_);
  if (FAILED(result)) return result;
  std::uint32_t fatFirst = directorySectors_ + miniFatSectors_ + miniStreamSectors_ + largeSectors_;
  std::vector<std::uint32_t> difat;
  for (std::uint32_t d = 0; d < difatSectors_; ++d) {
    for (std::uint32_t i = 0; i < kPerDifat; ++i) {
      // The header holds the first kHeaderDifatCount numbers. DIFAT sector 0 goes on from there,
      // and each further one starts 127 later.
      std::uint32_t fat = format::kHeaderDifatCount + d * kPerDifat + i;
      difat.push_back(fat < fatSectors_ ? fatFirst + fat : format::kFree);
    }
    // The last slot links to the next DIFAT sector, which lies directly behind this one; the final
    // sector gets the end mark.
    difat.push_back(d + 1 < difatSectors_ ? fatFirst + fatSectors_ + d + 1 : format::kEndOfChain);
  }
  return PutTable(sink, difat);
}

HRESULT Layout::Write(Sink& sink, std::uint64_t* written) {
  PlaceSectors();
  // A root without children needs one directory sector and one FAT sector: 512 + 512 * 2 makes
  // 1536 bytes.
  const std::uint64_t length = format::kHeaderSize + std::uint64_t{format::kSectorSize} *
                                                         (fatSectors_ + difatSectors_ + directorySectors_ +
                                                          miniFatSectors_ + miniStreamSectors_ + largeSectors_);
  std::uint8_t header[format::kHeaderSize];
  WriteHeader(header);
  // The sink learns the full length before the first Put, so that a lack of room can show before
  // any byte is written.
  HRESULT result = sink.Expect(length);
  if (SUCCEEDED(result)) result = sink.Put(header, sizeof header);
  if (SUCCEEDED(result)) result = WriteDirectory(sink);
  if (SUCCEEDED(result)) result = PutTable(sink, miniFat_);
  if (SUCCEEDED(result)) result = WriteMiniStream(sink);
  if (SUCCEEDED(result)) result = WriteLargeStreams(sink);
  if (SUCCEEDED(result)) result = WriteTables(sink);
  // Set on failure as well: it is the planned length, not a count of the bytes put.
  if (written) *written = length;
  return result;
}

}  // namespace

HRESULT WriteCompoundFile(const Entry& root, Sink& sink, std::uint64_t* written) {
  return Layout(root).Write(sink, written);
}

}  // namespace cfb
