// objectnames.cpp - which names may name settings, segments, folders and systems
#include "objectnames.h"

#include <cstring>

#include "basetypes/dstring.h"

bool IsFolderName(const Dstring& folder) {
  const unsigned long length = folder.length();
  return length <= kMaxNameLength && std::memchr(folder.c_str(), '\0', length) == nullptr;
}

bool IsObjectName(const Dstring& name) { return name.length() != 0 && IsFolderName(name); }
