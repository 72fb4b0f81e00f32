// filefolder.h - what the file dialog lists of a folder: its folders, then its files that match
// a filter's patterns
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace winlite::core {

struct FolderEntry {
  std::string name;
  bool folder = false;
};

// Whether the name matches one of the patterns ("*.mcp;*.mws": '*' any run, '?' one character).
bool MatchesFilter(const std::string& name, const std::string& patterns);
// ".." first where the folder has a parent, then its folders, then the files the patterns
// match, each group by name; hidden entries (a leading dot) are left out. An unreadable folder
// lists only "..".
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, const std::string& patterns);

}  // namespace winlite::core
