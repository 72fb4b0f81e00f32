// main.cpp - errmsgbuild: message catalogue files to the message file errmsg.bin.
//   errmsgbuild <output file> <catalogue file>...
// checks every catalogue file; on a problem prints file:line: reason for each
// and exits 1 without touching the output.
#include "catalogue.h"
#include "messagefilewriter.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// Writes beside the target and renames, so a reader never sees half a file.
bool WriteAtomically(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: errmsgbuild <output file> <catalogue file>...\n";
    return 2;
  }
  std::vector<std::string> files(argv + 2, argv + argc);
  std::sort(files.begin(), files.end());  // stable ids and layout whatever the glob order

  Catalogue catalogue;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      std::cerr << file << ": cannot be read\n";
      return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    catalogue.AddFile(file, text.str());
  }
  for (const CatalogueProblem& problem : catalogue.Problems())
    std::cerr << FormatProblem(problem) << "\n";
  if (!catalogue.Problems().empty()) return 1;

  if (!WriteAtomically(argv[1], WriteMessageFile(catalogue.Entries()))) {
    std::cerr << argv[1] << ": cannot be written\n";
    return 1;
  }
  std::cout << argv[1] << ": " << catalogue.Entries().size() << " messages from " << files.size()
            << " catalogue files\n";
  return 0;
}
