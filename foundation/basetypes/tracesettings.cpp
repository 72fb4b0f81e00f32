// tracesettings.cpp - debug trace settings read from the LorvoDebug environment variables
#include "tracesettings.h"

TraceSettings ReadTraceSettings(const EnvironmentLookup& lookup) {
  TraceSettings settings;
  if (const char* format = lookup("LorvoDebugHeaderFormat")) settings.headerFormat = format;
  if (lookup("LorvoHwIoDebug")) settings.hwIo = 1;
  if (lookup("LorvoDebugAll")) settings.debugAll = settings.debugAny = settings.hwIo = 1;
  if (lookup("LorvoDebugIndent")) settings.indent = true;
  if (const char* specs = lookup("LorvoDebug")) {
    settings.debugAny = 1;
    settings.specs = CutTraceSpecs(specs);
  }
  if (const char* file = lookup("LorvoDebugFile")) {
    settings.fileSet = true;
    settings.file = file;
  }
  return settings;
}

std::vector<std::string> CutTraceSpecs(std::string_view text) {
  text = text.substr(0, TraceSettings::kMaxSpecText);
  std::vector<std::string> specs;
  std::size_t start = 0;
  while (start < text.size() && specs.size() < TraceSettings::kMaxSpecs) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) specs.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return specs;
}
