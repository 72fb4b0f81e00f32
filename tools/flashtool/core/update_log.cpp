// update_log.cpp - modupd.log: where it lies, the date line, CR LF lines
#include "flashtool/update_log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace flashtool {

UpdateLog::~UpdateLog() {
  CloseUpdateLog();
}

std::string UpdateLog::Folder() {
  std::filesystem::path folder = std::filesystem::current_path();
  if (const char* base = std::getenv("VYRKESSBASEDIR"); base && *base) folder = base;
  if (const char* logs = std::getenv("VYRKESSLOGDIR"); logs && *logs) folder /= logs;
  return folder.string();
}

bool UpdateLog::OpenUpdateLog() {
  CloseUpdateLog();
  std::string path = (std::filesystem::path(Folder()) / "modupd.log").string();
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) return false;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  char date[128] = "";
  if (!localtime_r(&now, &local) ||
      std::strftime(date, sizeof date,
                    "***************   Date:  %m/%d/%Y %H:%M:%S  ***************", &local) == 0)
    date[0] = '\0';
  WriteLogLine("");
  WriteLogLine(date);
  return true;  // open; a failed write shows when the next line is written
}

bool UpdateLog::WriteLogLine(const std::string& text) {
  if (fd_ < 0 && !OpenUpdateLog()) return false;
  std::string line = text + "\r\n";
  std::size_t written = 0;
  while (written < line.size()) {
    ssize_t n = ::write(fd_, line.data() + written, line.size() - written);
    if (n <= 0) return false;
    written += static_cast<std::size_t>(n);
  }
  return true;
}

void UpdateLog::CloseUpdateLog() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace flashtool
