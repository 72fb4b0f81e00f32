// sourcecatalogue.cpp - the message catalogue of this source tree, read for the tests
#include "sourcecatalogue.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalogue.h"

Catalogue ReadSourceCatalogue() {
  namespace fs = std::filesystem;
  Catalogue catalogue;
  for (const fs::directory_entry& entry : fs::directory_iterator(VYR_MESSAGES_DIR)) {
    if (entry.path().extension() != ".msg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    catalogue.AddFile(entry.path().string(), text.str());
  }
  return catalogue;
}
