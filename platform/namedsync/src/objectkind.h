// objectkind.h - region names of the named objects, one name space per kind
#pragma once

#include <string>

namespace namedsync {

// The region name of an object of a kind; empty (which no region takes) for an empty name.
inline std::string KindName(const char* kind, const std::string& name) {
  return name.empty() ? std::string() : kind + name;
}

}  // namespace namedsync
