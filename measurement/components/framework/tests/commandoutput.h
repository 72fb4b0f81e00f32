// commandoutput.h - what a shell command prints (its errors included), for tests that let an
// outside tool read back a file
#pragma once

#include <cstdio>
#include <string>

inline std::string CommandOutput(const std::string& command) {
  std::string output;
  if (std::FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
  }
  return output;
}
