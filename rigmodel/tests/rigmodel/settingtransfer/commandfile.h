// commandfile.h - a test's command file opened for reading and closed when it goes
#pragma once

#include <cstdio>
#include <memory>
#include <string>

inline std::unique_ptr<std::FILE, int (*)(std::FILE*)> ReadFile(const std::string& path) {
  return {std::fopen(path.c_str(), "r"), std::fclose};
}
