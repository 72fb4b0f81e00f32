// vectorfilebuilder.cpp - builds and saves the segments that an imported vector file describes
#include "segments/vectorfiles/vectorfilebuilder.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/vyrenvironment.h"
#include "basetypes/widekernels.h"
#include "segments/editor/patternlayout.h"
#include "segments/vectorfiles/vectorcharwords.h"
#include "segments/vectorfiles/vectorrowbits.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long kVectorFileMaxWidth = 1024;
// Trace bytes a block of the import holds before it goes to the temporary file.
constexpr std::uint64_t kVectorBlockBytes = std::uint64_t{1} << 20;
// Bytes of parked blocks mapped at a time while they are read back.
constexpr std::uint64_t kVectorReadBackBytes = std::uint64_t{4} << 20;

// The distance between two traces' pieces in a block. Pieces are powers of two: end to end,
// the word a batch writes into every trace would fall into the same few cache sets, and each
// write would evict another; a cache line between pieces spreads them over the cache.
std::uint64_t PieceStride(std::uint64_t piece) { return piece + 64; }

unsigned VectorCodingBits(std::size_t length) {
  unsigned bits = 1;
  while ((std::size_t{1} << bits) < length) ++bits;
  return bits;
}

struct VectorHexValues {
  constexpr VectorHexValues() : values() {
    for (unsigned char& value : values) value = 255;
    for (unsigned c = 0; c < 10; ++c) values['0' + c] = static_cast<unsigned char>(c);
    for (unsigned c = 0; c < 6; ++c) {
      values['A' + c] = static_cast<unsigned char>(10 + c);
      values['a' + c] = static_cast<unsigned char>(10 + c);
    }
  }
  unsigned char values[256];
};
// The value of each hexadecimal digit; 255 for other characters.
constexpr VectorHexValues kVectorHexValues;

// Packs chars characters ending at end (moved past them), the rightmost first, into a word
// from bit 0 up, PerChar bits each; unknown becomes nonzero for a character without a value
// (255 in values).
template <unsigned PerChar>
std::uint64_t PackVectorWord(const unsigned char*& end, unsigned chars, const unsigned char* values,
                             unsigned& unknown) {
  std::uint64_t word = 0;
  for (unsigned j = 0; j < chars; ++j) {
    const unsigned value = values[*--end];
    unknown |= value == 255 ? 1u : 0u;
    word |= std::uint64_t{value} << (j * PerChar);
  }
  return word;
}

// Packs count characters ending at end, word after word; false when a character has no
// value.
template <unsigned PerChar>
bool PackVectorChars(const unsigned char* end, std::size_t count, const unsigned char* values,
                     std::uint64_t* words, std::size_t wordCount) {
  constexpr unsigned kPerWord = 64 / PerChar;
  unsigned unknown = 0;
  for (std::size_t w = 0; count != 0 && w < wordCount; ++w) {
    // A whole word has a fixed count, so that its loop unrolls.
    const unsigned chars = static_cast<unsigned>(std::min<std::size_t>(count, kPerWord));
    words[w] = chars == kPerWord ? PackVectorWord<PerChar>(end, kPerWord, values, unknown)
                                 : PackVectorWord<PerChar>(end, chars, values, unknown);
    count -= chars;
  }
  return unknown == 0;
}

// Packs count hexadecimal digits ending at end like PackVectorChars<4>: each whole word's
// sixteen digits are converted together, and pairs of words 32 digits at a time where the
// processor can (pairs).
bool PackHexDigits(const unsigned char* end, std::size_t count, std::uint64_t* words,
                   std::size_t wordCount, bool pairs) {
  std::size_t w = 0;
#if defined(__x86_64__)
  if (pairs && !vectorchars::HexDigitPairs(end, count, words, w, wordCount)) return false;
#endif
  vectorchars::Chars16 others{};
  for (; count >= 16 && w < wordCount; ++w, count -= 16) {
    end -= 16;
    words[w] = vectorchars::SixteenHexDigitsValue(end, others);
  }
  // Most rows are whole words.
  return vectorchars::AllHexDigits(others) &&
         (count == 0 || PackVectorChars<4>(end, count, kVectorHexValues.values, words + w, wordCount - w));
}

// The same for a number of bits per character that does not divide 64: characters straddle
// words.
bool PackVectorCharsAcrossWords(const unsigned char* end, std::size_t count, unsigned perChar,
                                const unsigned char* values, std::uint64_t* words,
                                std::size_t wordCount) {
  unsigned unknown = 0;
  std::uint64_t word = 0;
  unsigned fill = 0;
  std::size_t w = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned value = values[*--end];
    unknown |= value == 255 ? 1u : 0u;
    word |= std::uint64_t{value} << fill;
    fill += perChar;
    if (fill >= 64) {
      if (w < wordCount) words[w] = word;
      ++w;
      fill -= 64;
      word = fill != 0 ? std::uint64_t{value} >> (perChar - fill) : 0;
    }
  }
  if (fill != 0 && w < wordCount) words[w] = word;
  return unknown == 0;
}

bool PackedVectorBit(const std::uint64_t* words, std::uint64_t p) {
  return ((words[p / 64] >> (p % 64)) & 1u) != 0;
}

void SetPackedVectorBit(std::uint64_t* words, std::uint64_t p, bool on) {
  const std::uint64_t mask = std::uint64_t{1} << (p % 64);
  words[p / 64] = on ? (words[p / 64] | mask) : (words[p / 64] & ~mask);
}

// Sets the bits from first up to (not including) last.
void SetPackedVectorBits(std::uint64_t* words, std::uint64_t first, std::uint64_t last) {
  for (std::uint64_t p = first; p < last;) {
    const unsigned bit = static_cast<unsigned>(p % 64);
    const std::uint64_t n = std::min<std::uint64_t>(64 - bit, last - p);
    words[p / 64] |= (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
    p += n;
  }
}

// Codings a client may give a segment stay, so that an exported segment comes back as it was.
// Other codings of one or two characters become "01"; three or four stay when they are the
// captured-data coding, else become "0 x1" or "0ix1" by their second character.
std::string NormalisedVectorCoding(const std::string& coding) {
  if (coding.empty()) return coding;
  for (const char* creatable : SegCodingCreatable)
    if (coding == creatable) return coding;
  if (coding.size() <= 2) return SegCoding01;
  if (coding.size() <= 4) {
    if (coding == UploadSegCoding0K1R) return coding;
    return coding[1] == ' ' ? SegCoding0_x1 : SegCoding0ix1;
  }
  return coding;
}

using LargeBytes = std::unique_ptr<unsigned char[], LargeBufferDeleter>;

// Empty when there is no memory.
LargeBytes AllocateLargeBytes(std::uint64_t bytes) {
  return LargeBytes(static_cast<unsigned char*>(AllocateLargeBuffer(bytes)), LargeBufferDeleter{bytes});
}

// The parked blocks of the temporary file, mapped for reading back: the stream copies the file's
// pages themselves, without a read into a buffer between. Ranges are brought in before they
// are read, so that a page the file cannot give is an error rather than a fault, and let go
// after, so that only the pages of the traces at hand are mapped.
class ParkedBlocks {
public:
  ParkedBlocks(std::FILE* file, std::uint64_t bytes) : bytes_(bytes) {
    if (bytes == 0 || std::fflush(file) != 0) return;
    void* map = mmap(nullptr, bytes, PROT_READ, MAP_SHARED, fileno(file), 0);
    if (map != MAP_FAILED) data_ = static_cast<unsigned char*>(map);
  }
  ~ParkedBlocks() {
    if (data_ != nullptr) munmap(data_, bytes_);
  }
  ParkedBlocks(const ParkedBlocks&) = delete;
  ParkedBlocks& operator=(const ParkedBlocks&) = delete;

  bool Mapped() const { return data_ != nullptr; }
  // The count bytes at offset, their pages mapped in; nullptr when the file cannot give them.
  // A kernel without the request leaves the pages to come in as they are read.
  const unsigned char* Bring(std::uint64_t offset, std::uint64_t count) {
    const std::uint64_t start = offset - offset % kPage;
    if (madvise(data_ + start, offset + count - start, MADV_POPULATE_READ) != 0 && errno != EINVAL)
      return nullptr;
    return data_ + offset;
  }
  // Unmaps every page brought in; the file keeps them.
  void LetGo() { madvise(data_, bytes_, MADV_DONTNEED); }

private:
  static constexpr std::uint64_t kPage = 4096;
  unsigned char* data_ = nullptr;
  std::uint64_t bytes_;
};

// Puts count bytes at the stream's write position; false when it cannot grow so far.
bool PutRowBytes(STByteStream& stream, const unsigned char* bytes, std::uint64_t count) {
  return stream.put(bytes, count) == static_cast<std::int64_t>(count);
}

}  // namespace

VectorFileBuilder::VectorFileBuilder(KESS_DBInterface* db, const Dstring& settingName,
                                     int saveMode, ConditionList& conditions)
    : db_(db), settingName_(settingName), saveMode_(saveMode), conditions_(conditions),
      hexPairs_(UseWideKernels()) {
  std::memset(symbols_, 255, sizeof symbols_);
}

VectorFileBuilder::~VectorFileBuilder() {
  CloseRows();
  ReleaseSegment();
}

void VectorFileBuilder::ReportError(const char* token, long line, const char* text) {
  ConditionListLoader loader(conditions_);
  loader.ConditionToken(token);
  if (line >= 0) loader.ConditionArgument(line);
  if (text != nullptr) loader.ConditionArgument(text);
  loader.ConditionDone();
  ReleaseSegment();
  CloseRows();
  result_ = 2;
}

void VectorFileBuilder::ReleaseSegment() {
  if (segment_ != nullptr) db_->PassBack(segment_);
  segment_ = nullptr;
}

// Drops the rows of the section: the temporary file and the buffers.
void VectorFileBuilder::CloseRows() {
  if (rows_ != nullptr) std::fclose(rows_);
  rows_ = nullptr;
  batch_.reset();
  block_.reset();
}

void VectorFileBuilder::FillSymbolTable(const std::string& coding) {
  std::memset(symbols_, 255, sizeof symbols_);
  for (std::size_t i = 0; i < coding.size() && i < 255; ++i)
    symbols_[static_cast<unsigned char>(coding[i])] = static_cast<unsigned char>(i);
}

void VectorFileBuilder::BeginDefinitions() {
  if (Failed()) return;
  stateSets_.clear();
  context_ = 0;
  DefineStateSet("D", SegCoding01);
  DefineStateSet("R", SegCoding0_x1);
  defaults_[0] = Defaults();
  defaults_[1] = Defaults();
  FillSymbolTable(SegCoding01);
}

void VectorFileBuilder::DefineStateSet(const std::string& name, const std::string& coding) {
  if (Failed()) return;
  if (coding.empty()) return ReportError("DB_PARSER_ZERO_CODING_LENGTH");
  std::string stored = coding;
  if (coding == SegCoding0x1) stored = SegCoding0_x1;
  if (coding == SegCoding0X1) stored = SegCoding0_X1;
  const StateSetEntry entry{name, stored, VectorCodingBits(coding.size())};
  for (StateSetEntry& existing : stateSets_) {
    if (existing.name == name) {
      existing = entry;
      return;
    }
  }
  stateSets_.push_back(entry);
}

void VectorFileBuilder::SelectStateSet(const std::string& name, long line) {
  if (Failed()) return;
  for (const StateSetEntry& entry : stateSets_) {
    if (entry.name != name) continue;
    FillSymbolTable(entry.coding);
    for (int c = context_; c < 2; ++c) {
      defaults_[c].coding = entry.coding;
      defaults_[c].bits = entry.bits;
    }
    return;
  }
  ReportError("DB_PARSER_UNDEFINED_STATESET", line);
}

void VectorFileBuilder::SetBase(char base) {
  if (Failed()) return;
  for (int c = context_; c < 2; ++c) defaults_[c].base = base;
}

void VectorFileBuilder::SetVectorWidth(unsigned long width, long line) {
  if (Failed()) return;
  if (width > kVectorFileMaxWidth) return ReportError("DB_PARSER_VECTOR_TOO_LONG", line);
  if (width == 0) return ReportError("DB_VECTOR_PARSE_SYNTAX", line);
  for (int c = context_; c < 2; ++c) defaults_[c].width = width;
}

// Leaving a pattern block brings the definition block's defaults back.
void VectorFileBuilder::SetContext(int context) {
  if (context == 1) noVectors_ = true;
  if (Failed()) return;
  context_ = context;
  if (context == 0) {
    defaults_[1] = defaults_[0];
    FillSymbolTable(defaults_[0].coding);
  }
}

void VectorFileBuilder::OpenSegment(const std::string& name) {
  if (Failed()) return;
  std::string plain;
  for (const char c : name)
    if (c != '"') plain.push_back(c);
  ReleaseSegment();
  // The rows replace the segment's pattern data whole: its former rows are not loaded, and
  // nothing of it changes unless the save succeeds.
  if (db_->GetObjectForRewrite(Dstring(plain.c_str()), settingName_, segment_) == 0) {
    segment_ = nullptr;
    ReportError("DB_PARSER_NO_SEGMENT_HANDLE");
  }
}

// The blocks go to an unnamed file: created exclusively in the temporary directory and
// removed at once, so nothing is left behind on any path.
void VectorFileBuilder::BeginVectors() {
  if (Failed()) return;
  CloseRows();
  rowCount_ = 0;
  const Dstring& directory = VYREnvironment::GetEnv(VYRKESSTMPFILE);
  if (directory.length() == 0) return ReportError("DB_PARSER_UNDEFINED_TMPFILE_PATH");
  std::string path = std::string(directory.c_str()) + "/vectorrowsXXXXXX";
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) return ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
  unlink(path.c_str());
  rows_ = fdopen(descriptor, "w+b");
  if (rows_ == nullptr) {
    close(descriptor);
    ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
  }
}

// One condition for each character of the row that is no state.
void VectorFileBuilder::ReportUnknownStates(std::string_view row, std::size_t used,
                                            const unsigned char* values, long line) {
  for (std::size_t i = 0; i < used; ++i)
    if (values[static_cast<unsigned char>(row[row.size() - 1 - i])] == 255)
      ReportError("DB_PARSER_UNKNOWN_VECTOR", line);
}

// A row that gives fewer states than the width repeats its leftmost whole state up to it.
void VectorFileBuilder::ExtendLeftmostState(std::uint64_t given, std::uint64_t* words) const {
  const Defaults& d = defaults_[context_];
  const std::uint64_t k = d.bits;
  if (given == 0 || given >= d.width) return;
  const std::uint64_t left = (given - 1) * k;
  if (k == 1) {
    // The characters filled exactly the bits below given.
    if (PackedVectorBit(words, left)) SetPackedVectorBits(words, given, d.width);
    return;
  }
  for (std::uint64_t state = given; state < d.width; ++state)
    for (std::uint64_t b = 0; b < k; ++b)
      SetPackedVectorBit(words, state * k + b, PackedVectorBit(words, left + b));
}

// Packs whole characters into the row's words (zeroed first), the rightmost character in the
// lowest bits.
bool VectorFileBuilder::PackRow(std::string_view row, long line, std::uint64_t* words) {
  const Defaults& d = defaults_[context_];
  const std::uint64_t k = d.bits;
  if (d.base == 'd') {
    std::uint32_t value = 0;
    for (const char c : row) {
      if (c < '0' || c > '9') {
        ReportError("DB_PARSER_UNKNOWN_VECTOR", line);
        return false;
      }
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    words[0] = value;
  } else {
    const unsigned perChar = d.base == 'w' ? static_cast<unsigned>(k) : 4;
    const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(rowChars_, row.size()));
    const unsigned char* values = d.base == 'w' ? symbols_ : kVectorHexValues.values;
    const auto* end = reinterpret_cast<const unsigned char*>(row.data() + row.size());
    bool known = false;
    switch (perChar) {
      case 1: known = PackVectorChars<1>(end, used, values, words, wordsPerRow_); break;
      case 2: known = PackVectorChars<2>(end, used, values, words, wordsPerRow_); break;
      case 4:
        known = d.base == 'h' ? PackHexDigits(end, used, words, wordsPerRow_, hexPairs_)
                              : PackVectorChars<4>(end, used, values, words, wordsPerRow_);
        break;
      case 8: known = PackVectorChars<8>(end, used, values, words, wordsPerRow_); break;
      default: known = PackVectorCharsAcrossWords(end, used, perChar, values, words, wordsPerRow_);
    }
    if (!known) {
      ReportUnknownStates(row, used, values, line);
      return false;
    }
    // A row of all its characters gives every state.
    if (used < rowChars_) ExtendLeftmostState(used * perChar / k, words);
  }
  DropBitsPastWidth(words);
  return true;
}

// The buffers of a section, once its width is known: the batch of rows and a first block of
// one batch per trace.
bool VectorFileBuilder::StartRows() {
  const Defaults& d = defaults_[context_];
  sectionWidth_ = d.width;
  sectionBits_ = d.bits;
  wordsPerRow_ = static_cast<std::size_t>((d.width * d.bits + 63) / 64);
  const unsigned perChar = d.base == 'w' ? d.bits : 4;
  rowChars_ = (d.width * d.bits + perChar - 1) / perChar;
  batch_.reset(new (std::nothrow) std::uint64_t[64 * wordsPerRow_]);
  batchRows_ = 0;
  blockVectors_ = 64;
  blockBatches_ = 0;
  storedBlocks_ = 0;
  block_ = AllocateLargeBytes(d.width * PieceStride(8 * d.bits));
  if (batch_ && block_) return true;
  ReportError("DB_PARSER_OUT_OF_MEM");
  return false;
}

// Room for one more batch in the block: the first block doubles up to its size limit; a full
// block after that goes to the temporary file, so every stored block is alike. False, with the
// condition reported, when there is no room.
bool VectorFileBuilder::MakeBlockRoom() {
  if (blockBatches_ * 64 < blockVectors_) return true;
  const std::uint64_t width = sectionWidth_;
  const std::uint64_t piece = blockVectors_ * sectionBits_ / 8;
  if (storedBlocks_ == 0 && width * piece * 2 <= kVectorBlockBytes) {
    LargeBytes larger = AllocateLargeBytes(width * PieceStride(piece * 2));
    if (!larger) {
      ReportError("DB_PARSER_OUT_OF_MEM");
      return false;
    }
    for (std::uint64_t t = 0; t < width; ++t)
      std::memcpy(larger.get() + t * PieceStride(piece * 2), block_.get() + t * PieceStride(piece), piece);
    block_ = std::move(larger);
    blockVectors_ *= 2;
    return true;
  }
  const std::uint64_t blockBytes = width * PieceStride(piece);
  if (std::fwrite(block_.get(), 1, blockBytes, rows_) != blockBytes) {
    ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
    return false;
  }
  ++storedBlocks_;
  blockBatches_ = 0;
  return true;
}

// Turns the batch of 64 rows into trace bytes of the block; rows missing from a last batch
// must be 0.
void VectorFileBuilder::TurnBatch() {
  batchRows_ = 0;
  if (!MakeBlockRoom()) return;
  const std::uint64_t piece = blockVectors_ * sectionBits_ / 8;
  VectorRowsToTraceBytes(VectorRowShape(sectionWidth_, sectionBits_), batch_.get(),
                         block_.get() + blockBatches_ * 8 * sectionBits_, PieceStride(piece));
  ++blockBatches_;
}

void VectorFileBuilder::AddVector(std::string_view row, long line) {
  if (Failed() || rows_ == nullptr) return;
  Defaults& d = defaults_[context_];
  if (d.width == 0) {
    const unsigned long perChar = d.base == 'w' ? d.bits : d.base == 'h' ? 4 : 32;
    d.width = d.base == 'd' ? 32 / d.bits : row.size() * perChar / d.bits;
    if (d.width == 0) return ReportError("DB_PARSER_VECTOR_WIDTH_ZERO");
    if (d.width > kVectorFileMaxWidth) return ReportError("DB_PARSER_VECTOR_TOO_LONG", line);
  }
  if (!batch_ && !StartRows()) return;
  std::uint64_t* words = NextRow();
  std::fill(words, words + wordsPerRow_, 0);
  if (!PackRow(row, line, words)) return;
  RowAdded();
}

std::size_t VectorFileBuilder::HexRowChars() const {
  return PacksHexRows() ? rowChars_ : 0;
}

// The row's characters are the ones PackRow would use, all of them.
bool VectorFileBuilder::TakeHexRow(const unsigned char* chars) {
  if (!PacksHexRows()) return false;
  // Every word is written: the digits fill the row.
  std::uint64_t* words = NextRow();
  if (!PackHexDigits(chars + rowChars_, rowChars_, words, wordsPerRow_, hexPairs_)) return false;
  DropBitsPastWidth(words);
  RowAdded();
  return true;
}

// The trace rows go into the stream one after the other, trace 0 first, so that the stream
// only appends. A trace row is its piece of every parked block, then its piece of the block
// in memory; the parked pieces of a group of traces are mapped together.
bool VectorFileBuilder::WriteTraceRows(std::uint64_t rowBytes) {
  const Defaults& d = defaults_[context_];
  const std::uint64_t piece = blockVectors_ * d.bits / 8;
  const std::uint64_t stride = PieceStride(piece);
  const std::uint64_t blockBytes = d.width * stride;
  const std::uint64_t lastBytes = rowBytes - storedBlocks_ * piece;
  // Traces whose rows fit the mapped bytes together; a longer row is mapped some blocks at a time.
  const std::uint64_t group = std::clamp<std::uint64_t>(kVectorReadBackBytes / rowBytes, 1, d.width);
  const std::uint64_t batch = std::max<std::uint64_t>(1, group > 1 ? storedBlocks_ : kVectorReadBackBytes / piece);
  ParkedBlocks parked(rows_, storedBlocks_ * blockBytes);
  if (storedBlocks_ != 0 && !parked.Mapped()) {
    ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
    return false;
  }
  std::vector<const unsigned char*> runs(std::min(batch, storedBlocks_));
  STByteStream& stream = segment_->GetByteStream();
  stream.reserve(d.width * rowBytes);
  stream.setPointer(STByteStream::kWrite, 0);
  for (std::uint64_t first = 0; first < d.width; first += group) {
    const std::uint64_t traces = std::min(group, d.width - first);
    const std::uint64_t run = traces * stride;  // the group's bytes in one parked block
    for (std::uint64_t from = 0; from < storedBlocks_ || from == 0; from += batch) {
      const std::uint64_t blocks = std::min(batch, storedBlocks_ - from);
      for (std::uint64_t b = 0; b < blocks; ++b) {
        runs[b] = parked.Bring((from + b) * blockBytes + first * stride, run);
        if (runs[b] == nullptr) {
          ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
          return false;
        }
      }
      const bool lastBatch = from + blocks == storedBlocks_;
      for (std::uint64_t t = 0; t < traces; ++t) {
        bool put = true;
        for (std::uint64_t b = 0; b < blocks && put; ++b) put = PutRowBytes(stream, runs[b] + t * stride, piece);
        if (put && lastBatch) put = PutRowBytes(stream, block_.get() + (first + t) * stride, lastBytes);
        if (!put) {
          ReportError("DB_PARSER_OUT_OF_MEM");
          return false;
        }
      }
      if (blocks != 0) parked.LetGo();
    }
  }
  return true;
}

// The blocks become the trace rows: trace 0 first, each row the states of every vector from
// the most significant bit of its first byte.
void VectorFileBuilder::EndVectors() {
  noVectors_ = false;
  if (Failed() || rows_ == nullptr) return;
  if (rowCount_ == 0) return CloseRows();
  // The rows missing from the last batch are 0.
  if (batchRows_ != 0) {
    std::fill(NextRow(), batch_.get() + 64 * wordsPerRow_, 0);
    TurnBatch();
    if (Failed()) return;
  }
  const Defaults& d = defaults_[context_];
  const std::uint64_t width = d.width;
  const std::uint64_t rowBytes = (rowCount_ * d.bits + 7) / 8;
  if (rowCount_ > 0xFFFFFFFFu || width * rowBytes > STByteStream::kMaxLength)
    return ReportError("DB_PARSER_OUT_OF_MEM");
  if (!WriteTraceRows(rowBytes)) return;
  // A former section of the same pattern block may have left longer rows.
  segment_->GetByteStream().truncate(width * rowBytes);
  CloseRows();
  segment_->SetWidth(static_cast<unsigned>(width));
  segment_->SetLength(static_cast<unsigned>(rowCount_));
  segment_->SetCoding(STCString(d.coding.c_str()));
}

namespace {

// The segment type a "_Type" parameter's expression names; none for another.
int SegTypeNamed(const std::string& expression) {
  if (expression == "(PRBS)") return SegTypePrbs;
  if (expression == "(PRWS)") return SegTypePrws;
  if (expression == "(MEMORY)") return SegTypeMemory;
  if (expression == "(SFI5)") return SegTypeSfi5;
  return SegTypeNone;
}

}  // namespace

void VectorFileBuilder::SetParameter(const std::string& name, const std::string& value,
                                     bool number, long line) {
  if (Failed() || segment_ == nullptr) return;
  const STCString key(name.c_str());
  if (!number) {
    if (segment_->SetParameter(key, STCString(value.c_str())) != 0)
      ReportError("DB_PARSER_STRING_PARAM_SET_FAILED", line);
    // The type parameter makes the segment of that type, so that a sequence can play it.
    if (name == "_Type") SegSetType(segment_, SegTypeNamed(value));
    return;
  }
  const char suffix = value.back();
  errno = 0;
  if (suffix == 'U') {
    // The writer prints an unsigned value as a signed decimal.
    const long long parsed = std::strtoll(value.c_str(), nullptr, 10);
    const unsigned long stored = static_cast<std::uint32_t>(parsed);
    if (errno != 0 || segment_->SetParameter(key, stored) != 0)
      ReportError("DB_PARSER_UINT_PARAM_SET_FAILED", line);
  } else if (suffix == 'F') {
    const float parsed = std::strtof(value.c_str(), nullptr);
    if (errno != 0 || segment_->SetParameter(key, parsed) != 0)
      ReportError("DB_PARSER_FLOAT_PARAM_SET_FAILED", line);
  } else if (suffix == 'L') {
    const double parsed = std::strtod(value.c_str(), nullptr);
    if (errno != 0 || segment_->SetParameter(key, parsed) != 0)
      ReportError("DB_PARSER_DOUBLE_PARAM_SET_FAILED", line);
  } else {
    const long long parsed = std::strtoll(value.c_str(), nullptr, 10);
    if (errno != 0 || parsed < INT32_MIN || parsed > INT32_MAX ||
        segment_->SetParameter(key, static_cast<long>(parsed)) != 0)
      ReportError("DB_PARSER_INT_PARAM_SET_FAILED", line);
  }
}

void VectorFileBuilder::StoreSegment() {
  const bool noVectors = noVectors_;
  noVectors_ = false;
  if (Failed() || segment_ == nullptr) return;
  segment_->SetSemantic(noVectors ? 2 : 1);
  const std::string coding = segment_->GetCoding().c_str();
  const std::string normalised = NormalisedVectorCoding(coding);
  if (normalised != coding) segment_->SetCoding(STCString(normalised.c_str()));
  const ExState saved = db_->SaveObject(segment_, conditions_, saveMode_);
  if (saved > result_) result_ = saved;
  ReleaseSegment();
}
