// rwcstringsearch.cpp - character and substring searches of container strings
#include "containers/rwcstring.h"

#include <cctype>
#include <cstring>

#include "containers/rwnpos.h"
#include "orempty.h"

namespace {

std::size_t found(std::size_t pos) { return pos == std::string::npos ? RW_NPOS : pos; }

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

}  // namespace

std::size_t RWCString::first(char c) const { return found(text_.find(c)); }

std::size_t RWCString::last(char c) const { return found(text_.rfind(c)); }

std::size_t RWCString::first(const char* set) const {
  return found(text_.find_first_of(orEmpty(set)));
}

std::size_t RWCString::index(const char* pattern, std::size_t* distance,
                             std::size_t start) const {
  const std::size_t pos = index(pattern, start, exact);
  if (pos != RW_NPOS && distance != nullptr) *distance = pos - start;
  return pos;
}

std::size_t RWCString::index(const char* pattern, std::size_t start, caseCompare cmp) const {
  if (cmp != exact) return foldedIndex(orEmpty(pattern), start);
  return found(text_.find(orEmpty(pattern), start));
}

std::size_t RWCString::foldedIndex(const char* pattern, std::size_t start) const {
  const std::size_t n = std::strlen(pattern);
  if (start > text_.size() || n > text_.size() - start) return RW_NPOS;
  for (std::size_t pos = start; pos + n <= text_.size(); ++pos) {
    std::size_t i = 0;
    while (i < n && upper(text_[pos + i]) == upper(pattern[i])) ++i;
    if (i == n) return pos;
  }
  return RW_NPOS;
}

bool RWCString::contains(const RWCString& pattern, caseCompare cmp) const {
  return index(pattern.data(), 0, cmp) != RW_NPOS;
}

RWCSubString RWCString::subString(const char* pattern, std::size_t start,
                                  caseCompare cmp) const {
  const std::size_t pos = index(pattern, start, cmp);
  if (pos == RW_NPOS) return RWCSubString::nullRange();
  return (*this)(pos, std::strlen(orEmpty(pattern)));
}
