// alignmentlog.cpp - the alignment data log: a header, then the points of every pass
#include <cstdio>
#include <memory>

#include "serialtester/alignment/alignment.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const std::string& path, const char* mode) {
  return File(path.empty() ? nullptr : std::fopen(path.c_str(), mode), &std::fclose);
}

}  // namespace

// A log that cannot be opened is left out without a word: the alignment goes on.
void LumiAlignment::WriteLogHeader(int loggingState, const std::string& logFile,
                                   const char* type) {
  loggingState_ = loggingState;
  logFile_ = logFile;
  if (loggingState_ == 0) return;
  const File file = Open(logFile_, "w");
  if (!file) return;
  std::fprintf(file.get(), "// Alignment data logging file\n// Type: %s\n// EyeThreshold: %.12e\n"
               "// Threshold | Delay | MeasuredBER | BitSync\n//\n", type, eyeThreshold_);
}

void LumiAlignment::AppendLogPoints(int used) const {
  if (loggingState_ == 0) return;
  const File file = Open(logFile_, "a");
  if (!file) return;
  std::fputs("// Start\n", file.get());
  for (int i = 0; i < used && points_[i].state == 1; ++i)
    std::fprintf(file.get(), "%.12e,%.12e,%.12e,%d\n", points_[i].threshold, points_[i].delay,
                 points_[i].ber, points_[i].resync);
}
