// main.cpp - namegen: turns the name-constant data file into exportednames.h and exportednames.cpp
#include "namelist.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  out.close();
  if (out) return true;
  std::cerr << path << ": cannot write\n";
  return false;
}

}  // namespace

// namegen <names.txt> <header out> <source out>
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: namegen <names.txt> <header out> <source out>\n";
    return 2;
  }
  const std::string input = argv[1];
  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": cannot read\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  NameList names;
  names.Read(text.str());
  for (const NameProblem& problem : names.Problems()) std::cerr << FormatProblem(input, problem) << '\n';
  if (!names.Problems().empty()) return 1;
  return WriteFile(argv[2], names.Header()) && WriteFile(argv[3], names.Source()) ? 0 : 1;
}
