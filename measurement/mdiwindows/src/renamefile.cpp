// renamefile.cpp - a measurement file moved to a new name in its folder
#include "mdiwindows/qzRenameFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "qzcommon/qzException.h"
#include "winlite/msgbox.h"

std::string RenamedPath(const std::string& path, const std::string& name) {
  const std::filesystem::path old(path);
  return (old.parent_path() / (name + old.extension().string())).string();
}

bool ConfirmReplace(const std::string& target) {
  std::error_code ignored;
  if (!std::filesystem::exists(target, ignored)) return true;
  return winlite::MessageBox(nullptr, target + " already exists.\nDo you want to replace it?", "Rename Measurement",
                             winlite::MB_ICONWARNING | winlite::MB_YESNO) == winlite::IDYES;
}

void MoveReplacing(const std::string& from, const std::string& to, const char* source) {
  // rename() replaces the target itself; a target that is the source under another spelling
  // stays the one file.
  if (std::rename(from.c_str(), to.c_str()) != 0) {
    const int error = errno;
    throw new CqzException(std::strerror(error), source, __LINE__, static_cast<HRESULT>(error));
  }
}
