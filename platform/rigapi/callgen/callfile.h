// callfile.h - the C API's call file: one line per exported instrument call, read and checked,
// and the C++ rows the call table is built from
#pragma once

#include <string>
#include <vector>

namespace callgen {

// One call: "qx38655_segmentLength_Q  system  integer  integer  :EDIT:SEGM{0}:PATT:LENG?".
// An empty command ("-" in the file) marks a call the instrument has no command for.
struct CallLine {
  std::string function;
  std::string scope;               // meta, system, meas
  std::string answer;              // none, text, unquoted, integer, real, flag
  std::vector<std::string> args;   // text, word, group, integer, real, expression, query
  std::string command;
  int line = 0;
};

// Reads and checks the file's lines; false with "file:line: reason" in error at the first bad one.
bool ReadCallFile(const std::string& path, std::vector<CallLine>& calls, std::string& error);
// The same for a text already read; name stands for the file in messages.
bool ParseCallText(const std::string& text, const std::string& name, std::vector<CallLine>& calls,
                   std::string& error);

// The initialisers of the call table's rows, sorted by function name.
std::string CallRowsSource(std::vector<CallLine> calls);

}  // namespace callgen
