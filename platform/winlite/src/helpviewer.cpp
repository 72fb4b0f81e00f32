// helpviewer.cpp - finding a help file without regard to case, and starting a viewer for it
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "spawndetached.h"
#include "winlite/htmlhelp.h"

namespace winlite {

namespace {

bool Exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

// The entry of the directory whose name equals the part without regard to case.
std::string MatchInDirectory(const std::string& directory, const std::string& part) {
  if (Exists(directory + "/" + part)) return part;
  DIR* listing = ::opendir(directory.empty() ? "/" : directory.c_str());
  if (listing == nullptr) return "";
  std::string found;
  while (dirent* entry = ::readdir(listing)) {
    if (::strcasecmp(entry->d_name, part.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  ::closedir(listing);
  return found;
}

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "";
  std::size_t start = 0;
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string candidate = folders.substr(start, end - start) + "/" + program;
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string FindHelpFile(const std::string& file) {
  std::string path = file.substr(0, file.find('>'));
  for (char& c : path)
    if (c == '\\') c = '/';
  if (path.empty()) return "";
  if (Exists(path)) return path;
  std::string resolved = path[0] == '/' ? "" : ".";
  std::size_t start = path[0] == '/' ? 1 : 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    const std::string part = path.substr(start, end - start);
    if (!part.empty()) {
      const std::string match = MatchInDirectory(resolved, part);
      if (match.empty()) return "";
      resolved += "/" + match;
    }
    start = end + 1;
  }
  return resolved[0] == '.' ? resolved.substr(2) : resolved;
}

std::vector<std::string> HelpViewerCommand(const std::string& existingFile) {
  return {OnPath("xchm") ? "xchm" : "xdg-open", existingFile};
}

void SpawnHelpViewer(const HelpRequest& request) {
  const std::string file = FindHelpFile(request.file);
  if (!file.empty()) core::SpawnDetached(HelpViewerCommand(file));
}

}  // namespace winlite
