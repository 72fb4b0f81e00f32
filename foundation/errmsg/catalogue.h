// catalogue.h - reads and checks the message catalogue files (*.msg)
#pragma once

#include <map>
#include <string>
#include <vector>

// One message of the catalogue: a line "TOKEN ARGS ID LEVEL template".
struct CatalogueEntry {
  std::string token;
  int args = 0;
  long id = 0;
  int level = 0;  // ConditionLevel: 0 NOTE .. 3 FATAL
  std::string text;
  std::string file;
  int line = 0;
};

// A reason why a catalogue line cannot be used.
struct CatalogueProblem {
  std::string file;
  int line = 0;  // 0 when the problem concerns the whole file
  std::string reason;
};

// Collects the messages of all catalogue files and every problem found in
// them. A file starts with "@block FIRST LAST" (its id range); blank lines
// and lines starting with '#' are ignored.
//   Catalogue catalogue;
//   catalogue.AddFile("basetypes.msg", text);
//   if (!catalogue.Problems().empty()) ... report file:line: reason
class Catalogue {
public:
  void AddFile(const std::string& file, const std::string& text);

  const std::vector<CatalogueEntry>& Entries() const { return entries_; }
  const std::vector<CatalogueProblem>& Problems() const { return problems_; }

private:
  struct Block {
    long first;
    long last;
    std::string file;
  };

  bool ParseBlock(const std::string& file, int line, const std::string& text, Block& block);
  // Empty when the line is a sound message, else the reason.
  static std::string ParseEntry(const std::string& content, const Block& block, CatalogueEntry& entry);
  void AddEntry(CatalogueEntry entry);
  void Problem(const std::string& file, int line, const std::string& reason);

  std::vector<CatalogueEntry> entries_;
  std::vector<CatalogueProblem> problems_;
  std::vector<Block> blocks_;
  std::map<std::string, std::size_t> byToken_;
  std::map<long, std::size_t> byId_;
};

// "file:line: reason" (or "file: reason" for whole-file problems).
std::string FormatProblem(const CatalogueProblem& problem);
