// debuggeroutput.cpp - debugger output on standard error when a switch asks for it
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "eventlog/eventlog.h"

namespace eventlog {

void WriteDebuggerOutput(std::string_view text) {
  const char* wanted = std::getenv("VYRKESSDEBUGGEROUTPUT");
  if (!wanted || !*wanted || std::strcmp(wanted, "0") == 0) return;
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace eventlog
