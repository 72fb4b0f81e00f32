// rwcsubstring.h - a range of an RWCString that can be replaced
#pragma once

#include <cstddef>

class RWCString;

// Names the characters [start, start + length) of one string. Only RWCString
// makes them; a null substring (nothing found) refers to a shared empty string
// and ignores assignments. A substring must not outlive its string.
//   text.subString("old", 0, RWCString::exact) = "new";
class RWCSubString {
public:
  RWCSubString(const RWCSubString& other) = default;
  RWCSubString& operator=(const RWCSubString& other) = delete;

  bool isNull() const { return null_; }
  std::size_t length() const { return length_; }
  std::size_t start() const { return start_; }
  // Replaces the range in its string by text.
  RWCSubString& operator=(const char* text);

private:
  friend class RWCString;
  RWCSubString(RWCString* string, std::size_t start, std::size_t length);
  static RWCSubString nullRange();

  static RWCString empty_;
  RWCString* string_;
  std::size_t start_;
  std::size_t length_;
  bool null_;
};
