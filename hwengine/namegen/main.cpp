// main.cpp - namegen: turns the name-constant data file into exportednames.h and exportednames.cpp
#include "datafile.h"
#include "namelist.h"

#include <iostream>

// namegen <names.txt> <header out> <source out>
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: namegen <names.txt> <header out> <source out>\n";
    return 2;
  }
  const std::string input = argv[1];
  std::string text;
  if (!ReadTextFile(input, text)) return 1;
  NameList names;
  names.Read(text);
  for (const NameProblem& problem : names.Problems()) std::cerr << FormatProblem(input, problem) << '\n';
  if (!names.Problems().empty()) return 1;
  return WriteTextFile(argv[2], names.Header()) && WriteTextFile(argv[3], names.Source()) ? 0 : 1;
}
