// storepaths.h - where the registry store lies and how key names become folder names
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "registry/registry.h"

namespace registry::detail {

struct StoreRoots {
  std::filesystem::path persistent;  // holds the lock file and the persistent tree
  std::filesystem::path runtime;     // the volatile tree of the current boot
};

// Reads the root directories from the environment; false when neither the variables nor a
// home directory give one.
bool CurrentRoots(StoreRoots& roots);

// Splits a backslash-separated path into key names; empty pieces are skipped.
std::vector<std::string> SplitKeyPath(std::string_view path);

// Folder name of a key name: lower case, with bytes that a file name cannot hold or that
// would clash with the store's own files written as %XX. False for an unusable name.
bool FolderName(std::string_view keyName, std::string& folder);

// Folder of a key inside one tree.
bool KeyFolder(const std::filesystem::path& tree, Hive hive, const std::vector<std::string>& names,
               std::filesystem::path& folder);

// Lower-case copy, the form in which names are compared.
std::string FoldCase(std::string_view name);

}  // namespace registry::detail
