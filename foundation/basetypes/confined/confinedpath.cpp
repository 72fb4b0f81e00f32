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

// Whether the parts of `name` below `directory` hold no link that a writer could be led along
// unseen: the last part must not be a link at all (a link to a file that does not exist yet would
// make a writer create that file wherever the link points), and a link before it must lead to
// something that exists, so that the check below has followed it.
bool ConfinedWithoutHiddenLinks(const fs::path& directory, const fs::path& name) {
  fs::path at = directory;
  auto part = name.begin();
  while (part != name.end()) {
    at /= *part;
    ++part;
    std::error_code error;
    const fs::file_status status = fs::symlink_status(at, error);
    if (!fs::exists(status)) return true;  // nothing below a missing part can exist
    if (!fs::is_symlink(status)) continue;
    if (part == name.end() || !fs::exists(at, error)) return false;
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
  if (!ConfinedPlainRelativeName(relative) || !ConfinedWithoutHiddenLinks(directory, relative) ||
      !ConfinedLiesBelow(full, directory))
    return false;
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
