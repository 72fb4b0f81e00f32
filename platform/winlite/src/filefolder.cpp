// filefolder.cpp - the file dialog's listing of a folder through a filter
#include "filefolder.h"

#include <algorithm>
#include <string_view>

namespace winlite::core {

namespace {

// Works by recursion: a '*' tries each possible length of the run it covers, from none to the
// whole name, and succeeds if the rest of the pattern fits what is left. Letters compare exactly,
// so upper and lower case differ.
bool Matches(std::string_view name, std::string_view pattern) {
  if (pattern.empty()) return name.empty();
  if (pattern.front() == '*')
    for (std::size_t skip = 0; skip <= name.size(); ++skip)
      if (Matches(name.substr(skip), pattern.substr(1))) return true;
  if (pattern.front() == '*') return false;
  if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
  return Matches(name.substr(1), pattern.substr(1));
}

}  // namespace

// An empty pattern string lets each name through, but an empty piece of a longer list, as after
// the last ';' of "*.mcp;", matches just an empty name.
bool MatchesFilter(const std::string& name, const std::string& patterns) {
  if (patterns.empty()) return true;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = patterns.find(';', start);
    // For "*.mcp; *.mws" the first piece ends at 5 and the next starts at 6, where its leading
    // space is stripped below.
    std::string_view pattern = std::string_view(patterns).substr(start, end == std::string::npos ? end : end - start);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    // "*.*" stands for every file, with an extension or not.
    if (pattern == "*.*" || Matches(name, pattern)) return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, const std::string& patterns) {
  std::vector<FolderEntry> folders, files;
  std::error_code error;
  // The error-code forms keep an unreadable folder from throwing; a failure midway ends the loop
  // with what was gathered so far.
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name.front() == '.') continue;
    // A separate error code, so that one entry whose kind cannot be read does not end the whole
    // listing; it then counts as a file.
    std::error_code kind;
    if (it->is_directory(kind))
      folders.push_back({name, true});
    else if (MatchesFilter(name, patterns))
      files.push_back({name, false});
  }
  const auto byName = [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; };
  std::sort(folders.begin(), folders.end(), byName);
  std::sort(files.begin(), files.end(), byName);
  std::vector<FolderEntry> listed;
  // A root such as "/" reports itself as its parent, so the second test is what keeps ".." out of
  // it.
  if (folder.has_parent_path() && folder != folder.root_path()) listed.push_back({"..", true});
  listed.insert(listed.end(), folders.begin(), folders.end());
  listed.insert(listed.end(), files.begin(), files.end());
  return listed;
}

}  // namespace winlite::core
