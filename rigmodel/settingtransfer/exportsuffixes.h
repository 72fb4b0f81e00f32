// exportsuffixes.h - the lists of parameter suffixes that the setting export writes
#pragma once

#include <string>
#include <vector>

// One list of exportsuffixes.txt: terminal lists (T) by port kind and terminal type, connector
// lists (C) by module and connector type, the clock-group trigger list (K) by module type.
struct ExportSuffixList {
  std::string name;
  std::string key;
  std::vector<std::string> types;  // "" stands for the empty type
  std::vector<std::string> suffixes;
};

const std::vector<ExportSuffixList>& ExportSuffixLists();
// The list of the family ('T', 'C' or 'K') whose key and one of whose types match; null when none.
const ExportSuffixList* FindExportSuffixList(char family, const std::string& key, const std::string& type);
// Whether the module type has connector lists: the modules whose connector parameters are written.
bool HasConnectorLists(const std::string& moduleType);
