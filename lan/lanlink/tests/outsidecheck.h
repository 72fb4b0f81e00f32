// outsidecheck.h - the region looked at from outside by the system's python3
#pragma once

#include "regionstate.h"

#include <array>
#include <cstdio>
#include <string>

namespace lanlink_test {

// What check_region.py prints about this process's region, or its complaint.
inline std::string CheckFromOutside() {
  std::string command = VYR_SYSTEM_PYTHON " " LANLINK_TEST_TOOLS "/check_region.py '";
  command.append(lanlink::Region().region.Path()).append("' 2>&1");
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "cannot start python3";
  std::array<char, 256> chunk{};
  while (fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
  pclose(pipe);
  return output;
}

}  // namespace lanlink_test
