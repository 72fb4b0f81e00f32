// rwcsubstring.cpp - a range of an RWCString that can be replaced
#include "containers/rwcsubstring.h"

#include <cstring>

#include "containers/rwcstring.h"

RWCString RWCSubString::empty_;

RWCSubString::RWCSubString(RWCString* string, std::size_t start, std::size_t length)
    : string_(string), start_(start), length_(length), null_(false) {}

RWCSubString RWCSubString::nullRange() {
  RWCSubString range(&empty_, 0, 0);
  range.null_ = true;
  return range;
}

RWCSubString& RWCSubString::operator=(const char* text) {
  if (null_) return *this;
  string_->replace(start_, length_, text);
  length_ = text == nullptr ? 0 : std::strlen(text);
  return *this;
}
