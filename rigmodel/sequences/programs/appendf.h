// appendf.h - printf-style appending of one dump line to a text
#pragma once

#include <cstdio>
#include <string>

// Lines of the program dumps are short; a longer one is cut.
template <typename... Args>
void Appendf(std::string& out, const char* format, Args... args) {
  char line[160];
  std::snprintf(line, sizeof line, format, args...);
  out += line;
}
