// rwcstring.h - value string of the container library
#pragma once

#include <cstddef>
#include <string>

#include "containers/rwcsubstring.h"
#include "containers/rwnpos.h"

class RWCRegexp;

// A plain value string (each object owns its characters) with search,
// substrings, editing, case-insensitive search and regular expressions.
// Searches that find nothing give RW_NPOS.
//   RWCString line("  TERM_VOLT 1.5 ");
//   RWCString word = line.strip(RWCString::both, ' ');
class RWCString {
public:
  // Any value other than exact ignores case.
  enum caseCompare : int { exact = 0, ignoreCase = 1 };
  // Any value other than one replaces every match.
  enum scopeType : int { one = 0, all = 1 };
  // Any other value strips nothing.
  enum stripType : int { leading = 0, trailing = 1, both = 2 };

  RWCString() = default;
  explicit RWCString(char c);
  RWCString(const char* text);  // null gives the empty string
  RWCString(const RWCString& other) = default;
  RWCString(const RWCSubString& range);
  ~RWCString();
  RWCString& operator=(const RWCString& other) = default;

  std::size_t length() const { return text_.size(); }
  bool isNull() const { return text_.empty(); }
  const char* data() const { return text_.c_str(); }
  operator const char*() const { return text_.c_str(); }

  // Truncates, or pads with blanks up to n characters.
  void resize(std::size_t n);
  // Throws std::out_of_range at or past the end.
  char& operator[](std::size_t i);
  // No range check.
  char& operator()(std::size_t i) { return text_[i]; }
  char operator()(std::size_t i) const { return text_[i]; }

  // Editing; a position past the end is taken as the end.
  RWCString& append(const char* text);
  RWCString& append(const RWCString& text);
  RWCString& operator+=(const char* text) { return append(text); }
  RWCString& operator+=(const RWCString& text) { return append(text); }
  RWCString& prepend(const RWCString& text);
  RWCString& insert(std::size_t pos, const char* text);
  RWCString& remove(std::size_t pos);
  RWCString& remove(std::size_t pos, std::size_t n);
  RWCString& replace(std::size_t pos, std::size_t n, const char* text);
  void toUpper();

  std::size_t first(char c) const;
  std::size_t last(char c) const;
  // The first position of any character of set.
  std::size_t first(const char* set) const;
  // The first position at or after start where pattern occurs; its distance
  // from start is stored through distance when found.
  std::size_t index(const char* pattern, std::size_t* distance, std::size_t start) const;
  std::size_t index(const char* pattern, std::size_t start = 0, caseCompare cmp = exact) const;
  bool contains(const RWCString& pattern, caseCompare cmp = exact) const;
  // The range where pattern first occurs from start, else a null substring.
  RWCSubString subString(const char* pattern, std::size_t start = 0,
                         caseCompare cmp = exact) const;

  // The first match in the text from start on; ^ matches at start. RW_NPOS
  // when nothing matches or the expression did not compile.
  std::size_t index(const RWCRegexp& re, std::size_t start = 0) const;
  std::size_t index(const RWCRegexp& re, std::size_t* matchLength, std::size_t start) const;
  RWCSubString operator()(const RWCRegexp& re);
  RWCSubString operator()(const RWCRegexp& re, std::size_t start);
  // Replaces the first match, or every match, by with.
  RWCString& replace(const RWCRegexp& re, const RWCString& with, scopeType scope = one);

  // A range outside the string gives a null substring.
  RWCSubString operator()(std::size_t start, std::size_t length);
  RWCSubString operator()(std::size_t start, std::size_t length) const;
  // The range without the leading, trailing or both runs of c.
  RWCSubString strip(stripType side = trailing, char c = ' ') const;

private:
  friend class RWCSubString;
  std::size_t foldedIndex(const char* pattern, std::size_t start) const;

  std::string text_;
};

RWCString operator+(const RWCString& left, const char* right);
