// rwctokenizer.cpp - cuts a container string into tokens
#include "containers/rwctokenizer.h"

#include <string_view>

#include "orempty.h"

RWCTokenizer::RWCTokenizer(const RWCString& text)
    : text_(text), position_(0), end_(text.length()) {}

RWCTokenizer::~RWCTokenizer() = default;

RWCString RWCTokenizer::operator()(const char* delimiters) {
  const std::string_view delimiterSet(orEmpty(delimiters));
  const auto isDelimiter = [&](std::size_t i) {
    return delimiterSet.find(text_(i)) != std::string_view::npos;
  };
  if (position_ >= end_) return RWCString();
  while (position_ < end_ && isDelimiter(position_)) ++position_;
  std::size_t stop = position_;
  while (stop < end_ && !isDelimiter(stop)) ++stop;
  const RWCString token(text_(position_, stop - position_));
  position_ = stop < end_ ? stop + 1 : end_;
  return token;
}
