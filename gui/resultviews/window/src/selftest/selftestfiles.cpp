// selftestfiles.cpp - the self test's private folder and its files
#include "selftestfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "basetypes/vyrenvironment.h"

namespace selftest {

namespace {

// A folder of ours: a real folder (not a link) that this user owns and only this user enters.
bool OwnFolder(const std::string& folder) {
  struct stat st {};
  return !folder.empty() && lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() &&
         (st.st_mode & 077) == 0;
}

// A new folder of ours in base; empty when it cannot be made there.
std::string MakeFolderIn(const std::string& base) {
  if (base.empty()) return "";
  const std::string pattern = base + "/selftest-XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  return mkdtemp(name.data()) != nullptr ? std::string(name.data()) : std::string();
}

}  // namespace

std::string ReportFolder() {
  static std::string folder;
  if (OwnFolder(folder)) return folder;
  // The setting's temporary directory, else the system's.
  folder = MakeFolderIn(VYREnvironment::GetEnv(VYRKESSTMPFILE).c_str());
  if (folder.empty()) {
    std::error_code error;
    folder = MakeFolderIn(std::filesystem::temp_directory_path(error).string());
  }
  return folder;
}

bool WritePrivateFile(const std::string& path, const std::string& text) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += std::size_t(n);
  }
  return close(fd) == 0 && written == text.size();
}

}  // namespace selftest
