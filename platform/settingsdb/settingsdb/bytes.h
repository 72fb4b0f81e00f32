// bytes.h - conversions between Dstring and the byte strings of the storage layer
#pragma once

#include <string>

#include "basetypes/dstring.h"

inline std::string BytesOf(const Dstring& text) { return std::string(text.c_str(), text.length()); }

inline Dstring DstringOf(const std::string& bytes) {
  Dstring text;
  if (!bytes.empty()) text.setbin(bytes.data(), bytes.size());
  return text;
}
