// dstringtexts.h - test helper: Dstrings and their lists as standard strings, and back
#pragma once

#include <string>
#include <vector>

#include "basetypes/dstringlist.h"

// The list's texts, in order.
inline std::vector<std::string> Texts(const DstringList& list) {
  std::vector<std::string> texts;
  for (unsigned long i = 0; i < list.length(); ++i) texts.emplace_back(list[i].c_str());
  return texts;
}

// A Dstring's bytes, zeros included, as a standard string.
inline std::string BytesOf(const Dstring& text) { return std::string(text.c_str(), text.length()); }

// A standard string's bytes, zeros included, as a Dstring.
inline Dstring DstringOf(const std::string& bytes) {
  Dstring text;
  text.setbin(bytes.data(), bytes.size());
  return text;
}
