// main.cpp - descgen: expands the descriptor data file into descriptortablecontents.cpp
#include <iostream>
#include <set>

#include "datafile.h"
#include "descriptorfile.h"
#include "descriptorsource.h"
#include "namelist.h"

namespace {

// The texts of the exported property names, which row names must be.
bool ReadPropertyNames(const std::string& path, std::set<std::string>& names) {
  std::string text;
  if (!ReadTextFile(path, text)) return false;
  NameList list;
  list.Read(text);
  for (const NameProblem& problem : list.Problems())
    std::cerr << FormatProblem(path, problem) << '\n';
  names = list.PropertyTexts();
  return list.Problems().empty();
}

}  // namespace

// descgen <descriptors.txt> <names.txt> <source out>
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: descgen <descriptors.txt> <names.txt> <source out>\n";
    return 2;
  }
  const std::string input = argv[1];
  std::set<std::string> names;
  std::string text;
  if (!ReadPropertyNames(argv[2], names) || !ReadTextFile(input, text)) return 1;
  DescriptorFile file;
  file.Read(text, names);
  for (const DataProblem& problem : file.Problems())
    std::cerr << FormatProblem(input, problem) << '\n';
  if (!file.Problems().empty()) return 1;
  return WriteTextFile(argv[3], DescriptorSource(file)) ? 0 : 1;
}
