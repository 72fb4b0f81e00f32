// shellfolders.cpp - the user's documents folder below the home folder
#include "winlite/shellfolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace winlite {

bool SHGetSpecialFolderPath(std::string& path, int folder, bool create) {
  const char* home = std::getenv("HOME");
  if (folder != CSIDL_PERSONAL || home == nullptr || *home == '\0') return false;
  const std::filesystem::path documents = std::filesystem::path(home) / "Documents";
  std::error_code error;
  if (create) std::filesystem::create_directories(documents, error);
  if (!std::filesystem::is_directory(documents, error)) return false;
  path = documents.string();
  return true;
}

}  // namespace winlite
