// vectorfilebuilder.h - builds and saves the segments that an imported vector file describes
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "basetypes/largebuffer.h"

class ConditionList;
class KESS_DBInterface;
class STSegment;

// The actions of the vector file grammar for one import: state sets, base, width and coding
// per context (0 directly in a definition block, 1 in a pattern block), the segment being
// built and its vector rows. Rows are packed as they come and turned into a block of trace
// bytes 64 at a time, while the batch is still in the nearest cache; full blocks wait in an
// anonymous temporary file, so that the import holds little more than the segment itself.
// When the section ends, the blocks go into the segment's trace rows. Every error goes through
// ReportError; after one the builder does nothing more.
class VectorFileBuilder {
public:
  VectorFileBuilder(KESS_DBInterface* db, const Dstring& settingName, int saveMode,
                    ConditionList& conditions);
  ~VectorFileBuilder();
  VectorFileBuilder(const VectorFileBuilder&) = delete;
  VectorFileBuilder& operator=(const VectorFileBuilder&) = delete;

  void BeginDefinitions();
  void DefineStateSet(const std::string& name, const std::string& coding);
  void SelectStateSet(const std::string& name, long line);
  // base is "w", "h" or "d".
  void SetBase(char base);
  void SetVectorWidth(unsigned long width, long line);
  void SetContext(int context);
  void OpenSegment(const std::string& name);
  void BeginVectors();
  void AddVector(std::string_view row, long line);
  // The number of characters of a row that TakeHexRow packs: the row's hexadecimal digits in
  // a section of base "h"; 0 while it packs none.
  std::size_t HexRowChars() const;
  // Adds the row of HexRowChars() characters from chars on, as AddVector adds it when each is a
  // hexadecimal digit; false, with no row added, when one is not or none are packed.
  bool TakeHexRow(const unsigned char* chars);
  void EndVectors();
  // A parameter's text (an expression) or a number in the writer's form: 5U, -3, 1.5F, 2.0L.
  void SetParameter(const std::string& name, const std::string& value, bool number, long line);
  void StoreSegment();

  // Adds the condition (with the line when it is not negative, and the text when given),
  // releases the segment being built unsaved and makes the result 2.
  void ReportError(const char* token, long line = -1, const char* text = nullptr);
  ExState Result() const { return result_; }

private:
  struct StateSetEntry {
    std::string name;
    std::string coding;
    unsigned bits;
  };
  struct Defaults {
    char base = 'w';
    unsigned long width = 0;
    unsigned bits = 1;
    std::string coding = "01";
  };

  bool Failed() const { return result_ >= 2; }
  // Whether TakeHexRow packs rows: a section of base "h" has started.
  bool PacksHexRows() const { return !Failed() && batch_ && defaults_[context_].base == 'h'; }
  void FillSymbolTable(const std::string& coding);
  bool PackRow(std::string_view row, long line, std::uint64_t* words);
  void ReportUnknownStates(std::string_view row, std::size_t used, const unsigned char* values,
                           long line);
  void ExtendLeftmostState(std::uint64_t given, std::uint64_t* words) const;
  // Defined here, as the few that run for every row: in the shared library a call to a
  // function of the .cpp file goes through its symbol and is not inlined.
  std::uint64_t* NextRow() const { return batch_.get() + batchRows_ * wordsPerRow_; }
  // Bits past the last trace (of the leftmost digit, or of a decimal) are dropped.
  void DropBitsPastWidth(std::uint64_t* words) const {
    const std::uint64_t rowBits = sectionWidth_ * sectionBits_;
    if (rowBits % 64 != 0) words[wordsPerRow_ - 1] &= (std::uint64_t{1} << (rowBits % 64)) - 1;
  }
  void RowAdded() {
    ++rowCount_;
    if (++batchRows_ == 64) TurnBatch();
  }
  bool StartRows();
  bool MakeBlockRoom();
  void TurnBatch();
  bool WriteTraceRows(std::uint64_t rowBytes);
  void ReleaseSegment();
  void CloseRows();

  KESS_DBInterface* db_;
  Dstring settingName_;
  int saveMode_;
  ConditionList& conditions_;
  ExState result_ = 0;

  std::vector<StateSetEntry> stateSets_;
  int context_ = 0;
  Defaults defaults_[2];
  unsigned char symbols_[256];
  const bool hexPairs_;  // hexadecimal digits are converted 32 at a time
  STSegment* segment_ = nullptr;
  std::FILE* rows_ = nullptr;  // the full blocks of the section
  std::uint64_t rowCount_ = 0;
  std::size_t wordsPerRow_ = 0;
  std::uint64_t rowChars_ = 0;  // the characters that fill a row in base w or h
  std::uint64_t sectionWidth_ = 0;  // the width and bits of the rows being read
  unsigned sectionBits_ = 1;
  // The packed rows of the batch of 64 being read, batchRows_ of them so far.
  std::unique_ptr<std::uint64_t[]> batch_;
  std::uint64_t batchRows_ = 0;
  // Trace bytes of blockVectors_ vectors per trace, trace after trace; blockBatches_ batches in.
  // On huge pages: each batch writes a little into every trace's piece, which would otherwise
  // touch as many small pages.
  std::unique_ptr<unsigned char[], LargeBufferDeleter> block_;
  std::uint64_t blockVectors_ = 0;
  std::uint64_t blockBatches_ = 0;
  std::uint64_t storedBlocks_ = 0;  // blocks in the temporary file
  bool noVectors_ = false;  // a pattern block whose first ":vectors:" section has not ended
};
