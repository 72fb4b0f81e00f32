// massmemorydatabase.cpp - the database roots of the mass-memory name space
#include <cstdlib>

#include "basetypes/dstring.h"
#include "rigmodel/massmemory.h"

namespace {

const char* const kMassMemoryRoots[] = {"Settings", "Segments", "LocalSegments", "GlobalSegments", "Analyzer", "Unrolled"};

bool MassMemoryRootAvailable(const char* root) {
  return std::string_view(root) != "Unrolled" || std::getenv("Unrolled") != nullptr;
}

}  // namespace

Dstring MassMemoryDatabase::RootOf(const Dstring& path) const {
  const std::string_view text(path.c_str(), path.length());
  for (const char* root : kMassMemoryRoots) {
    const std::string_view name(root);
    if (!MassMemoryRootAvailable(root) || text.substr(0, name.size()) != name) continue;
    if (text.size() == name.size() || text[name.size()] == '\\' || text[name.size()] == '/') return root;
  }
  return "NoDataBaseRoot";
}

void MassMemoryDatabase::AppendRootList(Dstring& text) const {
  bool first = true;
  for (const char* root : kMassMemoryRoots) {
    if (!MassMemoryRootAvailable(root)) continue;
    if (!first) text += ",";
    text += "\"";
    text += root;
    text += "\"";
    first = false;
  }
}

ExState MassMemoryDatabase::Catalog(const Dstring&, KESS_DBInterface*, KessSegEditAdmin*, const Dstring&, Dstring&,
                                    ConditionList&) {
  return 0;
}

ExState MassMemoryDatabase::Info(const Dstring&, KESS_DBInterface*, KessSegEditAdmin*, const Dstring&, Dstring&,
                                 ConditionList&) {
  return 0;
}
