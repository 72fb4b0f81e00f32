// vyrbuildtree.h - where the build tree of the running test or benchmark program lies.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// The build tree's folder below which the build writes what the test programs use: the programs
// lie in its "bin" folder, the generated pattern files in "data". Found from the running program
// itself, so that a test program's code does not name its build tree and compiles alike in every
// configuration.
inline std::string VyrBuildTreePath(const std::string& relative) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  return (program.parent_path().parent_path() / relative).string();
}

// The source folder the build tree was configured from (read from its CMakeCache.txt); empty when
// the cache does not name it.
inline std::string VyrSourceTreePath() {
  std::ifstream cache(VyrBuildTreePath("CMakeCache.txt"));
  const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
  for (std::string line; std::getline(cache, line);)
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return {};
}
