// applicationlog.cpp - events appended as lines to the application log file
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "eventlog/eventlog.h"

namespace eventlog {
namespace {

const char* TypeName(EventType type) {
  switch (type) {
    case EventType::Error: return "Error";
    case EventType::Warning: return "Warning";
    case EventType::Information: return "Information";
  }
  return "Unknown";
}

std::string LocalTime() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  char text[32] = "";
  if (localtime_r(&now, &parts)) std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

}  // namespace

bool ReportEvent(const std::string& logDirectory, std::string_view source, EventType type,
                 unsigned category, std::uint32_t eventId) {
  std::error_code error;
  std::filesystem::create_directories(logDirectory, error);
  std::filesystem::path file = std::filesystem::path(logDirectory) / kLogFileName;
  int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;

  std::string line = LocalTime();
  line += '\t';
  line += source;
  line += '\t';
  line += TypeName(type);
  line += '\t' + std::to_string(category) + '\t' + std::to_string(eventId) + '\t' +
          std::to_string(getpid()) + '\n';
  ssize_t written;
  do {
    written = write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  close(fd);
  return written == static_cast<ssize_t>(line.size());
}

}  // namespace eventlog
