// shellfolders.h - the user's special folders as the desktop names them
#pragma once

#include <string>

namespace winlite {

constexpr int CSIDL_PERSONAL = 0x0005;

// The user's documents folder (CSIDL_PERSONAL), "Documents" in the home folder (HOME), into
// path; with create it is made when missing. False when there is no home folder, another
// folder is asked for, or the folder does not exist (and could not be made).
bool SHGetSpecialFolderPath(std::string& path, int folder, bool create);

}  // namespace winlite
