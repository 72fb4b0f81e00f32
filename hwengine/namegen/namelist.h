// namelist.h - reads and checks the name-constant data file and writes the C++ that exports it
#pragma once

#include <set>
#include <string>
#include <vector>

#include "datafile.h"

// One constant of the data file.
struct NameEntry {
  std::string identifier;
  std::string text;
  std::string family;  // the "@family" word of its section
  int line = 0;
};

using NameProblem = DataProblem;

// The exported name constants as the data file lists them: sections "@family NAME" holding
// lines `IDENTIFIER "TEXT"`; blank lines and lines starting with '#' are ignored. Reading
// collects every problem; the writers are used only when there is none.
//   NameList names;
//   names.Read(text);
//   for (const NameProblem& p : names.Problems()) std::cerr << FormatProblem(file, p) << '\n';
class NameList {
public:
  void Read(const std::string& text);

  const std::vector<NameEntry>& Entries() const { return entries_; }
  const std::vector<NameProblem>& Problems() const { return problems_; }
  // The texts of the property names (families "property" and "pointer"), which descriptor rows
  // must be named by.
  std::set<std::string> PropertyTexts() const;

  // The header declaring every constant, and the source defining them and the name table.
  std::string Header() const;
  std::string Source() const;

private:
  void ReadLine(int line, const std::string& trimmed);
  void ReadFamily(int line, const std::string& rest);
  void ReadEntry(int line, const std::string& content);
  void Problem(int line, const std::string& reason);

  std::vector<NameEntry> entries_;
  std::vector<NameProblem> problems_;
  std::string family_;
};
