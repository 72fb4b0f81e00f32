// tracelog.cpp - the trace log "zarvinet.log" in the server's log directory
#include "inetos/inetos.h"

#include "basetypes/vyrenvironment.h"

#include <cstdarg>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

constexpr std::size_t kMaxLine = 4096;

std::string TracePath() {
  const char* directory = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
  return std::string(directory[0] != '\0' ? directory : ".") + "/zarvinet.log";
}

// One line, prefixed with the process and thread, appended in one write so that lines of
// several threads never mix; the file is closed again at once.
void AppendLine(const char* format, std::va_list arguments) {
  char line[kMaxLine];
  int used = std::snprintf(line, sizeof line, "Process=%08x Thread=%08x ", static_cast<unsigned>(getpid()),
                           static_cast<unsigned>(gettid()));
  const int text = std::vsnprintf(line + used, sizeof line - used, format, arguments);
  if (text < 0) return;
  used = std::min<int>(used + text, sizeof line - 1);
  const int fd = open(TracePath().c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, line, used) != used) {
    // A full disk loses the line; tracing never stops the caller.
  }
  close(fd);
}

}  // namespace

void inet_traceLog(const char* text) { inet_traceLogf("%s", text != nullptr ? text : ""); }

void inet_traceLogf(const char* format, ...) {
  if (format == nullptr) return;
  std::va_list arguments;
  va_start(arguments, format);
  AppendLine(format, arguments);
  va_end(arguments);
}
