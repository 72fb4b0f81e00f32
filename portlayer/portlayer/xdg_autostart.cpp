// xdg_autostart.cpp - the desktop's autostart entry that starts a program when the user logs on
#include "portlayer/xdg_autostart.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

constexpr char kEntryName[] = "velmora38655startup.desktop";

// The program as the one quoted argument of an Exec key, escaped for a string value.
std::string ExecValue(const std::string& program) {
  std::string quoted = "\"";
  for (char c : program) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  for (char c : quoted) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '%')
      value += "%%";
    else if (c == '\n')
      value += "\\n";
    else if (c == '\t')
      value += "\\t";
    else if (c == '\r')
      value += "\\r";
    else
      value += c;
  }
  return value;
}

}  // namespace

std::string AutostartEntryPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  if (config && *config == '/') return std::string(config) + "/autostart/" + kEntryName;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.config/autostart/" + kEntryName;
  return {};
}

bool WriteAutostartEntry(const std::string& program) {
  const std::string path = AutostartEntryPath();
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  std::ofstream entry(path, std::ios::binary | std::ios::trunc);
  entry << "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Velmora 38655 User Software\n"
           "Comment=Starts the user software when the user logs on\n"
           "Exec=" << ExecValue(program) << "\n"
           "Terminal=false\n";
  entry.close();
  return static_cast<bool>(entry);
}

bool RemoveAutostartEntry() {
  const std::string path = AutostartEntryPath();
  if (path.empty()) return true;
  std::error_code error;
  std::filesystem::remove(path, error);
  return !error;
}
