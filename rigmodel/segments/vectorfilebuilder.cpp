// vectorfilebuilder.cpp - builds and saves the segments that an imported vector file describes
#include "vectorfilebuilder.h"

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
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr unsigned long kVectorFileMaxWidth = 1024;
constexpr std::size_t kVectorRowStackWords = 1024;

unsigned VectorCodingBits(std::size_t length) {
  unsigned bits = 1;
  while ((std::size_t{1} << bits) < length) ++bits;
  return bits;
}

// Bit p of a word row counts from bit 0 of the last word upwards.
void SetVectorRowBit(std::uint32_t* words, std::size_t count, std::uint64_t p, bool on) {
  if (p >= count * 32) return;
  std::uint32_t& word = words[count - 1 - p / 32];
  const std::uint32_t mask = std::uint32_t{1} << (p % 32);
  word = on ? (word | mask) : (word & ~mask);
}

bool VectorRowBit(const std::uint32_t* words, std::size_t count, std::uint64_t p) {
  return ((words[count - 1 - p / 32] >> (p % 32)) & 1u) != 0;
}

unsigned VectorHexValue(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 255;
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

}  // namespace

VectorFileBuilder::VectorFileBuilder(KESS_DBInterface* db, const Dstring& settingName,
                                     int saveMode, ConditionList& conditions)
    : db_(db), settingName_(settingName), saveMode_(saveMode), conditions_(conditions) {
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

void VectorFileBuilder::CloseRows() {
  if (rows_ != nullptr) std::fclose(rows_);
  rows_ = nullptr;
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
  const StateSet entry{name, stored, VectorCodingBits(coding.size())};
  for (StateSet& existing : stateSets_) {
    if (existing.name == name) {
      existing = entry;
      return;
    }
  }
  stateSets_.push_back(entry);
}

void VectorFileBuilder::SelectStateSet(const std::string& name, long line) {
  if (Failed()) return;
  for (const StateSet& entry : stateSets_) {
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
  if (db_->GetObject(Dstring(plain.c_str()), settingName_, segment_, 1, 0) == 0) {
    segment_ = nullptr;
    ReportError("DB_PARSER_NO_SEGMENT_HANDLE");
  }
}

// The rows go to an unnamed file: created exclusively in the temporary directory and removed
// at once, so nothing is left behind on any path.
void VectorFileBuilder::BeginVectors() {
  if (Failed()) return;
  CloseRows();
  rowCount_ = 0;
  wordsPerRow_ = 0;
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

void VectorFileBuilder::PackRow(const std::string& row, long line, std::uint32_t* words,
                                std::size_t count) {
  const Defaults& d = defaults_[context_];
  const std::uint64_t k = d.bits;
  if (d.base == 'd') {
    std::uint32_t value = 0;
    for (const char c : row) {
      if (c < '0' || c > '9') return ReportError("DB_PARSER_UNKNOWN_VECTOR", line);
      value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    for (std::uint64_t p = 0; p < 32; ++p) SetVectorRowBit(words, count, p, ((value >> p) & 1u) != 0);
  } else {
    const std::uint64_t perChar = d.base == 'w' ? k : 4;
    const std::uint64_t needed = (d.width * k + perChar - 1) / perChar;
    const std::size_t used = static_cast<std::size_t>(std::min<std::uint64_t>(needed, row.size()));
    bool unknown = false;
    for (std::size_t i = 0; i < used; ++i) {
      const unsigned char c = static_cast<unsigned char>(row[row.size() - 1 - i]);
      const unsigned value = d.base == 'w' ? symbols_[c] : VectorHexValue(c);
      if (value == 255) {
        // Reported for each such character of the row.
        ReportError("DB_PARSER_UNKNOWN_VECTOR", line);
        unknown = true;
        continue;
      }
      // The row starts cleared: only the set bits are written.
      for (unsigned bits = value; bits != 0; bits &= bits - 1)
        SetVectorRowBit(words, count, i * perChar + static_cast<unsigned>(__builtin_ctz(bits)), true);
    }
    if (unknown) return;
    const std::uint64_t given = used * perChar / k;
    if (given == 0) return;
    const std::uint64_t left = (given - 1) * k;
    for (std::uint64_t state = given; state < d.width; ++state)
      for (std::uint64_t b = 0; b < k; ++b)
        SetVectorRowBit(words, count, state * k + b, VectorRowBit(words, count, left + b));
  }
}

void VectorFileBuilder::AddVector(const std::string& row, long line) {
  if (Failed() || rows_ == nullptr) return;
  Defaults& d = defaults_[context_];
  if (d.width == 0) {
    const unsigned long perChar = d.base == 'w' ? d.bits : d.base == 'h' ? 4 : 32;
    d.width = d.base == 'd' ? 32 / d.bits : row.size() * perChar / d.bits;
    if (d.width == 0) return ReportError("DB_PARSER_VECTOR_WIDTH_ZERO");
    if (d.width > kVectorFileMaxWidth) return ReportError("DB_PARSER_VECTOR_TOO_LONG", line);
  }
  wordsPerRow_ = (d.width * d.bits + 31) / 32;
  std::uint32_t fixed[kVectorRowStackWords];
  std::unique_ptr<std::uint32_t[]> allocated;
  std::uint32_t* words = fixed;
  if (wordsPerRow_ > kVectorRowStackWords) {
    allocated.reset(new (std::nothrow) std::uint32_t[wordsPerRow_]);
    if (!allocated) return ReportError("DB_PARSER_OUT_OF_MEM");
    words = allocated.get();
  }
  std::memset(words, 0, wordsPerRow_ * sizeof(std::uint32_t));
  PackRow(row, line, words, wordsPerRow_);
  if (Failed()) return;
  if (std::fwrite(words, sizeof(std::uint32_t), wordsPerRow_, rows_) != wordsPerRow_)
    return ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
  ++rowCount_;
}

// Transposes the word rows into trace rows: trace 0 first, each row the states of every vector
// from the most significant bit of its first byte.
void VectorFileBuilder::EndVectors() {
  noVectors_ = false;
  if (Failed() || rows_ == nullptr) return;
  if (rowCount_ == 0) return CloseRows();
  const Defaults& d = defaults_[context_];
  const std::uint64_t width = d.width;
  const std::uint64_t k = d.bits;
  const std::uint64_t rowBytes = (rowCount_ * k + 7) / 8;
  const std::uint64_t total = width * rowBytes;
  if (rowCount_ > 0xFFFFFFFFu || total > STByteStream::kMaxLength)
    return ReportError("DB_PARSER_OUT_OF_MEM");
  // The rows are read 64 at a time and transposed into a small block of trace bytes first:
  // trace rows lie a power of two apart, and scattering bits straight into them would make
  // every store miss the cache.
  constexpr std::uint64_t kChunk = 64;
  const std::uint64_t chunkBytes = kChunk * k / 8;
  std::unique_ptr<unsigned char[]> traces(new (std::nothrow) unsigned char[total]());
  std::unique_ptr<std::uint32_t[]> words(new (std::nothrow) std::uint32_t[kChunk * wordsPerRow_]);
  std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[width * chunkBytes]);
  if (!traces || !words || !block) return ReportError("DB_PARSER_OUT_OF_MEM");
  if (std::fseek(rows_, 0, SEEK_SET) != 0) return ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
  for (std::uint64_t first = 0; first < rowCount_; first += kChunk) {
    const std::uint64_t rows = std::min(kChunk, rowCount_ - first);
    if (std::fread(words.get(), sizeof(std::uint32_t), rows * wordsPerRow_, rows_) != rows * wordsPerRow_)
      return ReportError("DB_PARSER_TMPFILE_OPEN_FAIL");
    std::memset(block.get(), 0, width * chunkBytes);
    for (std::uint64_t r = 0; r < rows; ++r) {
      const std::uint32_t* row = words.get() + r * wordsPerRow_;
      // Only the set bits are placed: bit p of the row is bit k - 1 - p % k of trace p / k.
      for (std::size_t w = 0; w < wordsPerRow_; ++w) {
        for (std::uint32_t word = row[w]; word != 0; word &= word - 1) {
          const std::uint64_t p = (wordsPerRow_ - 1 - w) * 32 + static_cast<unsigned>(__builtin_ctz(word));
          const std::uint64_t t = p / k;
          if (t >= width) continue;
          const std::uint64_t position = r * k + (k - 1 - p % k);
          block[t * chunkBytes + position / 8] |= static_cast<unsigned char>(0x80u >> (position % 8));
        }
      }
    }
    const std::uint64_t bytes = (rows * k + 7) / 8;
    for (std::uint64_t t = 0; t < width; ++t)
      std::memcpy(traces.get() + t * rowBytes + first * k / 8, block.get() + t * chunkBytes, bytes);
  }
  CloseRows();
  STByteStream& stream = segment_->GetByteStream();
  stream.reset();
  if (total != 0 && stream.put(traces.get(), total) != static_cast<std::int64_t>(total))
    return ReportError("DB_PARSER_OUT_OF_MEM");
  segment_->SetWidth(static_cast<unsigned>(width));
  segment_->SetLength(static_cast<unsigned>(rowCount_));
  segment_->SetCoding(STCString(d.coding.c_str()));
}

void VectorFileBuilder::SetParameter(const std::string& name, const std::string& value,
                                     bool number, long line) {
  if (Failed() || segment_ == nullptr) return;
  const STCString key(name.c_str());
  if (!number) {
    if (segment_->SetParameter(key, STCString(value.c_str())) != 0)
      ReportError("DB_PARSER_STRING_PARAM_SET_FAILED", line);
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
