// logfile.cpp - the GPIB gateway's log file
#include "gpibboard/logfile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// The log is a file in a directory named by the environment, opened once and shared by threads.
// Each line gets a local time stamp and goes out under a lock. If the file can't be opened, later
// writes do nothing.
void EnterDirectoryOf(const char* variable) {
  const char* directory = std::getenv(variable);
  if (directory != nullptr && *directory != '\0' && ::chdir(directory) != 0) {
    // A directory that is not there leaves the current one; the log is made there.
  }
}

}  // namespace

CLogFile::CLogFile() {
  EnterDirectoryOf("VYRKESSBASEDIR");
  // The order matters, because a relative log directory is resolved against the base directory
  // just entered. The change applies to the whole process.
  EnterDirectoryOf("VYRKESSLOGDIR");
  file_ = ::open("qxibd.log", O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
}

CLogFile::~CLogFile() {
  if (file_ >= 0) ::close(file_);
}

void CLogFile::Write(const std::string& text) {
  if (file_ < 0) return;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%m/%d/%Y %H:%M:%S : ", &local);
  WriteRaw(stamp + text + "\r\n");
}

void CLogFile::WriteRaw(const std::string& text) {
  if (file_ < 0) return;
  // The lock is held over the whole loop, so a line that takes several writes isn't mixed with
  // another thread's.
  std::lock_guard<std::mutex> hold(lock_);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(file_, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

std::string FormatLogLine(const char* format, ...) {
  char line[2048];
  va_list arguments;
  va_start(arguments, format);
  // Longer text is cut to 2047 characters plus the terminator.
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  return line;
}
