// storepaths.cpp - root directories of the registry store and folder names of keys
#include "storepaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace registry::detail {
namespace {

constexpr std::size_t kMaxFolderName = 255;

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string BootId() {
  std::ifstream in("/proc/sys/kernel/random/boot_id");
  std::string id;
  std::getline(in, id);
  return id.empty() ? std::string("unknown") : id;
}

// The fallback below /tmp is shared with other users: make it ours alone, and refuse a
// folder that someone else made first.
bool PrivateTmpFolder(std::filesystem::path& folder) {
  folder = "/tmp/vyrkess-registry-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (lstat(folder.c_str(), &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

}  // namespace

bool CurrentRoots(StoreRoots& roots) {
  std::string persistent = Variable("VYRKESSREGISTRY");
  if (persistent.empty()) {
    std::string config = Variable("XDG_CONFIG_HOME");
    if (config.empty() || config[0] != '/') {
      std::string home = Variable("HOME");
      if (home.empty()) return false;
      config = home + "/.config";
    }
    persistent = config + "/vyrkess/registry";
  }

  std::filesystem::path runtime = Variable("VYRKESSREGISTRYRUNTIME");
  if (runtime.empty()) {
    std::string xdgRuntime = Variable("XDG_RUNTIME_DIR");
    if (!xdgRuntime.empty() && xdgRuntime[0] == '/')
      runtime = std::filesystem::path(xdgRuntime) / "vyrkess-registry";
    else if (!PrivateTmpFolder(runtime))
      return false;
  }
  roots.persistent = persistent;
  roots.runtime = runtime / ("boot-" + BootId());
  return true;
}

std::vector<std::string> SplitKeyPath(std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

std::string FoldCase(std::string_view name) {
  std::string folded(name);
  for (char& c : folded)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return folded;
}

bool FolderName(std::string_view keyName, std::string& folder) {
  if (keyName.empty()) return false;
  folder.clear();
  std::string folded = FoldCase(keyName);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(folded[i]);
    // A leading dot is escaped so that no key folder is ".", ".." or one of the store's files.
    if (c < 0x20 || c == 0x7f || c == '/' || c == '%' || (i == 0 && c == '.')) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      folder += escaped;
    } else {
      folder += static_cast<char>(c);
    }
  }
  return folder.size() <= kMaxFolderName;
}

bool KeyFolder(const std::filesystem::path& tree, Hive hive, const std::vector<std::string>& names,
               std::filesystem::path& folder) {
  switch (hive) {
    case Hive::LocalMachine: folder = tree / "local_machine"; break;
    case Hive::CurrentUser: folder = tree / "current_user"; break;
    case Hive::Users: folder = tree / "users"; break;
  }
  std::string piece;
  for (const std::string& name : names) {
    if (!FolderName(name, piece)) return false;
    folder /= piece;
  }
  return true;
}

}  // namespace registry::detail
