// exportednamelookup.cpp - lookup of exported name constants by their text
#include "hwengine/objectmodel/exportedname.h"

#include <cstring>

const ExportedName* FindExportedNameByText(NameFamily family, const char* text) {
  if (text == nullptr) return nullptr;
  for (std::size_t i = 0; i < kExportedNameCount; ++i) {
    const ExportedName& name = kExportedNames[i];
    if (name.family == family && std::strcmp(name.text, text) == 0) return &name;
  }
  return nullptr;
}
