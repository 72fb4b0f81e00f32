// main.cpp - identgen: turns the offline front-end identity data file into C++
#include <iostream>

#include "datafile.h"
#include "descriptorfile.h"
#include "frontendidentityfile.h"
#include "namelist.h"

namespace {

bool ReadDescriptors(const std::string& descriptorPath, const std::string& namesPath,
                     DescriptorFile& descriptors) {
  std::string names;
  std::string text;
  if (!ReadTextFile(namesPath, names) || !ReadTextFile(descriptorPath, text)) return false;
  NameList list;
  list.Read(names);
  descriptors.Read(text, list.PropertyTexts());
  // The descriptor generator reports this file's problems; here it is only a reference.
  if (!list.Problems().empty() || !descriptors.Problems().empty()) {
    std::cerr << descriptorPath << ": not valid; see the descriptor tables' problems\n";
    return false;
  }
  return true;
}

}  // namespace

// identgen <frontendidentities.txt> <descriptors.txt> <names.txt> <source out>
int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: identgen <frontendidentities.txt> <descriptors.txt> <names.txt> "
                 "<source out>\n";
    return 2;
  }
  const std::string input = argv[1];
  DescriptorFile descriptors;
  std::string text;
  if (!ReadDescriptors(argv[2], argv[3], descriptors) || !ReadTextFile(input, text)) return 1;
  FrontEndIdentityFile identities;
  identities.Read(text, descriptors);
  for (const DataProblem& problem : identities.Problems())
    std::cerr << FormatProblem(input, problem) << '\n';
  if (!identities.Problems().empty()) return 1;
  return WriteTextFile(argv[4], identities.Source()) ? 0 : 1;
}
