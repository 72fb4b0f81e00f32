// frontendidentityfile.h - reads and checks the offline front-end identity data file and writes
// the C++ table the firmware core builds offline front ends from
#pragma once

#include <string>
#include <vector>

#include "datafile.h"

class DescriptorFile;

// What the identity read-backs of one front-end type answer: the line of the data file
//   TYPE "PRODNO" "KIND" CONNTYPE CONNECTORS FIRST_PIN,... "TERMINAL"
struct FrontEndIdentityRow {
  std::string type;  // the front-end table key, as the module's front-end slot names it
  std::string product;
  std::string kind;
  long connectionType = 0;  // 1 analyzer input, 2 generator output
  long connectors = 0;      // connectors per channel, 1 or 2
  std::string firstPins;    // one '0' or '1' a pin, pin 1 first
  std::string terminal;
  int line = 0;
};

// Reading collects every problem; the writer is used only when there is none. Each type must be
// a front-end table of the descriptor file, its first-pin list must name each of the table's
// pins, and a channel of two connectors needs the table's PIN_IN_CHANNEL row.
//   FrontEndIdentityFile identities;
//   identities.Read(text, descriptors);
//   for (const DataProblem& p : identities.Problems()) std::cerr << FormatProblem(file, p);
class FrontEndIdentityFile {
public:
  void Read(const std::string& text, const DescriptorFile& descriptors);

  const std::vector<FrontEndIdentityRow>& Rows() const { return rows_; }
  const std::vector<DataProblem>& Problems() const { return problems_; }

  // The source defining the identity table (declared in the core's offline identity header).
  std::string Source() const;

private:
  void ReadLine(int line, const std::string& text, const DescriptorFile& descriptors);
  bool ReadText(int line, const std::string& word, const char* what, std::string& text);
  bool ReadFirstPins(int line, const std::string& word, std::size_t pins, std::string& firstPins);
  void Problem(int line, const std::string& reason);

  std::vector<FrontEndIdentityRow> rows_;
  std::vector<DataProblem> problems_;
};
