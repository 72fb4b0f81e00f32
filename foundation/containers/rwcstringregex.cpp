// rwcstringregex.cpp - regular-expression search and replacement in container strings
#include <string>
#include <utility>

#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

std::size_t RWCString::index(const RWCRegexp& re, std::size_t start) const {
  std::size_t matchLength = 0;
  return index(re, &matchLength, start);
}

std::size_t RWCString::index(const RWCRegexp& re, std::size_t* matchLength,
                             std::size_t start) const {
  if (start > text_.size()) return RW_NPOS;
  std::size_t matchStart = 0;
  std::size_t length = 0;
  if (!re.search(text_.data() + start, text_.size() - start, matchStart, length)) return RW_NPOS;
  if (matchLength != nullptr) *matchLength = length;
  return start + matchStart;
}

RWCSubString RWCString::operator()(const RWCRegexp& re) { return (*this)(re, 0); }

RWCSubString RWCString::operator()(const RWCRegexp& re, std::size_t start) {
  std::size_t length = 0;
  const std::size_t pos = index(re, &length, start);
  if (pos == RW_NPOS) return RWCSubString::nullRange();
  return (*this)(pos, length);
}

RWCString& RWCString::replace(const RWCRegexp& re, const RWCString& with, scopeType scope) {
  // Each search goes on in the text behind the previous match, which is what
  // lies behind the inserted text, so the result is built in one pass.
  std::string result;
  std::size_t done = 0;
  std::size_t matchLength = 0;
  std::size_t pos = index(re, &matchLength, 0);
  if (pos == RW_NPOS) return *this;
  for (; pos != RW_NPOS; pos = index(re, &matchLength, done)) {
    result.append(text_, done, pos - done).append(with.text_);
    done = pos + matchLength;
    // An empty match is replaced once and ends the loop.
    if (scope == one || matchLength == 0) break;
  }
  result.append(text_, done, std::string::npos);
  text_ = std::move(result);
  return *this;
}
