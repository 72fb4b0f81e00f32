// alignmentlog.cpp - the alignment data log: a header, then the points of every pass
#include <cstdio>
#include <memory>

#include "basetypes/confinedfile.h"
#include "basetypes/vyrenvironment.h"
#include "serialtester/alignment/alignment.h"

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string LogDirectory() { return VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str(); }

}  // namespace

// A log that cannot be opened is left out without a word: the alignment goes on.
void LumiAlignment::WriteLogHeader(int loggingState, const std::string& logFile,
                                   const char* type) {
  loggingState_ = loggingState;
  logFile_ = logFile;
  if (loggingState_ == 0) return;
  ConfinedWrite file;
  if (file.Open(LogDirectory(), logFile_) != Confined::kOpened) return;
  std::fprintf(file.Stream(), "// Alignment data logging file\n// Type: %s\n// EyeThreshold: %.12e\n"
               "// Threshold | Delay | MeasuredBER | BitSync\n//\n", type, eyeThreshold_);
  file.Commit();
}

void LumiAlignment::AppendLogPoints(int used) const {
  if (loggingState_ == 0) return;
  std::FILE* opened = nullptr;
  if (OpenConfinedAppend(LogDirectory(), logFile_, opened) != Confined::kOpened) return;
  const File file(opened, &std::fclose);
  std::fputs("// Start\n", file.get());
  for (int i = 0; i < used && points_[i].state == 1; ++i)
    std::fprintf(file.get(), "%.12e,%.12e,%.12e,%d\n", points_[i].threshold, points_[i].delay,
                 points_[i].ber, points_[i].resync);
}
