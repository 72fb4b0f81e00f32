// exportsuffixes.cpp - reading the suffix lists that the build embeds from exportsuffixes.txt
#include "exportsuffixes.h"

#include <sstream>

#include "exportsuffixes.inc"

namespace {

// Turns the embedded suffix text into lists once, at the first lookup, and searches them by
// family, key and type. A line holds a name, a key, comma-separated types and then the suffixes,
// parted by blanks; the types "-,A" give the empty type and "A". Empty lines and lines that start
// with # are skipped. The lists stay until the program ends, so a pointer from
// FindExportSuffixList can be kept.
std::vector<std::string> SplitTypeList(const std::string& text) {
  std::vector<std::string> types;
  std::stringstream stream(text);
  std::string type;
  while (std::getline(stream, type, ',')) types.push_back(type == "-" ? std::string() : type);
  return types;
}

std::vector<ExportSuffixList> ReadExportSuffixLists() {
  std::vector<ExportSuffixList> lists;
  std::stringstream text(kExportSuffixText);
  std::string line;
  while (std::getline(text, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::stringstream words(line);
    ExportSuffixList list;
    std::string types;
    words >> list.name >> list.key >> types;
    list.types = SplitTypeList(types);
    for (std::string suffix; words >> suffix;) list.suffixes.push_back(suffix);
    lists.push_back(std::move(list));
  }
  return lists;
}

}  // namespace

const std::vector<ExportSuffixList>& ExportSuffixLists() {
  static const std::vector<ExportSuffixList> lists = ReadExportSuffixLists();
  return lists;
}

const ExportSuffixList* FindExportSuffixList(char family, const std::string& key, const std::string& type) {
  for (const ExportSuffixList& list : ExportSuffixLists()) {
    // The first letter of the name is the family; when several lists match, the one that stands
    // first in the text wins.
    if (list.name[0] != family || list.key != key) continue;
    for (const std::string& listed : list.types) {
      if (listed == type) return &list;
    }
  }
  return nullptr;
}

bool HasConnectorLists(const std::string& moduleType) {
  for (const ExportSuffixList& list : ExportSuffixLists()) {
    if (list.name[0] == 'C' && list.key == moduleType) return true;
  }
  return false;
}
