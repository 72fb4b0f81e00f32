// config_log.cpp - the configuration program's log file sysConfig.log
#include "startsetup/config_log.h"

#include <cctype>
#include <cstdlib>
#include <unistd.h>

namespace startsetup {

std::string TimeLine(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[32];
  std::strftime(text, sizeof text, "%a %b %d %H:%M:%S %Y\n", &local);
  return text;
}

ConfigLog::~ConfigLog() {
  Close();
}

bool ConfigLog::Open() {
  for (const char* variable : {"VYRKESSBASEDIR", "VYRKESSLOGDIR"}) {
    const char* directory = std::getenv(variable);
    if (directory && *directory && chdir(directory) != 0) {
      // The log goes to the directory reached so far.
    }
  }
  return OpenAt("sysConfig.log");
}

bool ConfigLog::OpenAt(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

void ConfigLog::Close() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool ConfigLog::Write(const std::string& label, const std::string& detail) {
  if (!file_) return true;
  std::string line = TimeLine(clock ? clock() : std::time(nullptr)) + " <" + label + detail + ">\r\n";
  for (std::size_t i = 0; i + 3 < line.size(); ++i)
    if (std::isspace(static_cast<unsigned char>(line[i]))) line[i] = ' ';
  const bool written = std::fwrite(line.data(), 1, line.size(), file_) == line.size();
  return std::fflush(file_) == 0 && written;
}

}  // namespace startsetup
