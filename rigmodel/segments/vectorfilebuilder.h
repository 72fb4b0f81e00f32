// vectorfilebuilder.h - builds and saves the segments that an imported vector file describes
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ConditionList;
class KESS_DBInterface;
class STSegment;

// The actions of the vector file grammar for one import: state sets, base, width and coding
// per context (0 directly in a definition block, 1 in a pattern block), the segment being
// built and its vector rows. Rows are packed into fixed-width word rows as they come and kept
// in an anonymous temporary file until their section ends, then transposed into the segment's
// trace rows. Every error goes through ReportError; after one the builder does nothing more.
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
  void AddVector(const std::string& row, long line);
  void EndVectors();
  // A parameter's text (an expression) or a number in the writer's form: 5U, -3, 1.5F, 2.0L.
  void SetParameter(const std::string& name, const std::string& value, bool number, long line);
  void StoreSegment();

  // Adds the condition (with the line when it is not negative, and the text when given),
  // releases the segment being built unsaved and makes the result 2.
  void ReportError(const char* token, long line = -1, const char* text = nullptr);
  ExState Result() const { return result_; }

private:
  struct StateSet {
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
  void FillSymbolTable(const std::string& coding);
  void PackRow(const std::string& row, long line, std::uint32_t* words, std::size_t count);
  void ReleaseSegment();
  void CloseRows();

  KESS_DBInterface* db_;
  Dstring settingName_;
  int saveMode_;
  ConditionList& conditions_;
  ExState result_ = 0;

  std::vector<StateSet> stateSets_;
  int context_ = 0;
  Defaults defaults_[2];
  unsigned char symbols_[256];
  STSegment* segment_ = nullptr;
  std::FILE* rows_ = nullptr;
  std::uint64_t rowCount_ = 0;
  std::size_t wordsPerRow_ = 0;
  bool noVectors_ = false;  // a pattern block whose first ":vectors:" section has not ended
};
