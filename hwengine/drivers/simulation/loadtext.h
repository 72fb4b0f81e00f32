// loadtext.h - reading a whole text file of the simulated device under test for its reader
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace simulateddut {

// Reads the file and hands its text to `read(text, problem)`; false with "PATH: cannot read" or
// "PATH: " before the reader's problem when it cannot be used.
template <typename Reader>
bool LoadText(const std::string& path, std::string& problem, Reader read) {
  std::ifstream file(path);
  if (!file) {
    problem = path + ": cannot read";
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  if (read(text.str(), problem)) return true;
  problem = path + ": " + problem;
  return false;
}

}  // namespace simulateddut
