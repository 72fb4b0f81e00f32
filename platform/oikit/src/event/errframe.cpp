// errframe.cpp - operation scopes and kit error reports with their frame chains
#include <cstdio>
#include <string>
#include <vector>

#include "../kitstate.h"
#include "basetypes/lorvodebug.h"

using namespace oikit_detail;

NDErrScope::NDErrScope(const char* module, const char* file, long line) {
  NDErrFrame frame;
  frame.kind = 0;
  frame.module = module ? module : "";
  frame.file = file ? file : "";
  frame.line = line;
  Kit().scopes.push_back(frame);
}

NDErrScope::~NDErrScope() { Kit().scopes.pop_back(); }

NDErrReportProc NDEvent::SetErrReportProc(NDErrReportProc proc) {
  NDErrReportProc previous = Kit().errProc;
  Kit().errProc = proc;
  return previous;
}

void NDEvent::ReportError(int kind, long number, const char* module, const char* message) {
  const std::string text = message ? message : "";
  // The report first, then the scopes it happened in, innermost first.
  std::vector<NDErrFrame> chain;
  NDErrFrame report;
  report.message = text.c_str();
  report.kind = kind;
  report.number = number;
  report.module = module ? module : "";
  chain.push_back(report);
  const auto& scopes = Kit().scopes;
  for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) chain.push_back(*it);
  for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i].next = &chain[i + 1];
  LorvoDebug dbg("NDEvent::ReportError", "oikit");
  if (dbg.Active()) dbg.o("kit error %ld in module %s: %s\n", number, report.module, text.c_str());
  if (Kit().errProc)
    Kit().errProc(&chain[0]);
  else
    std::fprintf(stderr, "oikit: %s\n", text.c_str());
}
