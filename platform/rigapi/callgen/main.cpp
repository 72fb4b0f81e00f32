// main.cpp - callgen: the C API's call file into the rows of its call table
//   callgen calls.txt callrows.inc
#include "callfile.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: callgen <call file> <output>\n";
    return 2;
  }
  std::vector<callgen::CallLine> calls;
  std::string error;
  if (!callgen::ReadCallFile(argv[1], calls, error)) {
    std::cerr << error << "\n";
    return 1;
  }
  std::ofstream output(argv[2]);
  output << callgen::CallRowsSource(calls);
  return output ? 0 : 1;
}
