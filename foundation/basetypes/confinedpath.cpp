// confinedpath.cpp - confining client file names to a directory
#include "basetypes/confinedpath.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Whether `path` names something at or below `directory`, both made absolute with their
// links resolved as far as they exist.
bool ConfinedLiesBelow(const fs::path& path, const fs::path& directory) {
  std::error_code error;
  const fs::path real = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path realDirectory = fs::weakly_canonical(directory, error);
  if (error) return false;
  auto part = real.begin();
  for (const fs::path& step : realDirectory) {
    if (step.empty()) continue;  // the empty last part of a directory written with "/"
    if (part == real.end() || *part != step) return false;
    ++part;
  }
  return true;
}

bool ConfinedPlainRelativeName(const fs::path& name) {
  if (name.empty() || name.has_root_name() || name.has_root_directory()) return false;
  for (const fs::path& part : name)
    if (part == "..") return false;
  return true;
}

}  // namespace

bool ConfinePath(const std::string& directory, const std::string& name, std::string& path) {
  const fs::path relative(name);
  const fs::path full = fs::path(directory) / relative;
  if (!ConfinedPlainRelativeName(relative) || !ConfinedLiesBelow(full, directory)) return false;
  path = full.string();
  return true;
}

std::string DriveCRelativeName(const std::string& name) {
  std::string text = name;
  const bool onDriveC = text.size() >= 2 && text[1] == ':' && (text[0] == 'C' || text[0] == 'c');
  if (onDriveC) text.erase(0, 2);
  for (char& c : text)
    if (c == '\\') c = '/';
  if (onDriveC) text.erase(0, text.find_first_not_of('/'));
  return text;
}
