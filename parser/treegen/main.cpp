// main.cpp - cmdtreegen: command-language file to generated command-tree tables.
//   cmdtreegen <language file> <output directory> <symbol>
// writes <symbol>.cpp and <symbol>.h and prints the totals; exits 1 with file:line: reason.
#include "commandlanguage.h"
#include "tableemitter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  std::ifstream old(path, std::ios::binary);
  if (old) {
    std::ostringstream current;
    current << old.rdbuf();
    if (current.str() == text) return true;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: cmdtreegen <language file> <output directory> <symbol>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << argv[1] << ": cannot open\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();

  treegen::CommandLanguage language;
  treegen::LanguageError error;
  if (!treegen::ParseCommandLanguage(argv[1], text.str(), language, error)) {
    std::cerr << error.Text() << "\n";
    return 1;
  }
  treegen::Tables tables = treegen::EmitTables(language);
  const std::string symbol = argv[3];
  const std::filesystem::path dir = argv[2];
  const std::string source = std::filesystem::path(argv[1]).filename().string();
  std::string header = "// " + symbol + ".h - command tree generated from " + source +
                       "; do not edit.\n#pragma once\n\nstruct CommandTreeTables;\n" +
                       "extern const CommandTreeTables " + symbol + ";\n";
  if (!WriteIfChanged(dir / (symbol + ".cpp"), treegen::TablesSource(tables, symbol, source)) ||
      !WriteIfChanged(dir / (symbol + ".h"), header)) {
    std::cerr << dir.string() << ": cannot write the tables\n";
    return 1;
  }
  std::cout << source << ": " << treegen::TotalsLine(tables) << "\n";
  return 0;
}
