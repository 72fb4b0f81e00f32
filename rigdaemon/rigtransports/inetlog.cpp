// inetlog.cpp - the transport log "inet.log": one line per transport event
#include "rigtransports/inetlog.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>

namespace {

constexpr std::size_t kMaxLine = 4096;

std::mutex logLock;
std::string logDirectory = ".";
std::FILE* logFile = nullptr;
int openCount = 0;

}  // namespace

void InetLogSetDirectory(const std::string& directory) {
  std::lock_guard<std::mutex> hold(logLock);
  logDirectory = directory.empty() ? "." : directory;
}

int InetLogOpen(int mode) {
  std::lock_guard<std::mutex> hold(logLock);
  if (logFile == nullptr) {
    const std::string path = logDirectory + "/inet.log";
    logFile = std::fopen(path.c_str(), mode == 2 ? "wb" : "ab");
    if (logFile == nullptr) return 0;
  }
  ++openCount;
  return 1;
}

void InetLogWrite(const char* prefix, const char* text) {
  const std::time_t now = std::time(nullptr);
  char stamp[32];
  ctime_r(&now, stamp);
  char line[kMaxLine + 1];
  int length = std::snprintf(line, sizeof line, "%s <%s%s>\r\n", stamp, prefix, text);
  if (length < 0) return;
  std::size_t used = std::min(static_cast<std::size_t>(length), kMaxLine);
  if (used < 3) return;
  // The end ">" CR LF stays; every white-space character before it becomes a blank.
  if (static_cast<std::size_t>(length) > kMaxLine) std::memcpy(line + used - 3, ">\r\n", 3);
  for (std::size_t i = 0; i + 3 < used; ++i)
    if (std::isspace(static_cast<unsigned char>(line[i]))) line[i] = ' ';
  std::lock_guard<std::mutex> hold(logLock);
  if (logFile == nullptr) return;
  std::fwrite(line, 1, used, logFile);
  std::fflush(logFile);
}

void InetLogClose() {
  std::lock_guard<std::mutex> hold(logLock);
  if (openCount == 0) return;
  if (--openCount == 0 && logFile != nullptr) {
    std::fclose(logFile);
    logFile = nullptr;
  }
}

void InetLogLine(const char* prefix, const char* text) {
  if (InetLogOpen(1) == 0) return;
  InetLogWrite(prefix, text);
  InetLogClose();
}
