// rwcstring.cpp - construction, editing and ranges of container strings
#include "containers/rwcstring.h"

#include <algorithm>
#include <cctype>

#include "orempty.h"

RWCString::RWCString(char c) : text_(1, c) {}

RWCString::RWCString(const char* text) : text_(orEmpty(text)) {}

RWCString::RWCString(const RWCSubString& range) {
  if (!range.null_) text_.assign(range.string_->text_, range.start_, range.length_);
}

RWCString::~RWCString() = default;

void RWCString::resize(std::size_t n) { text_.resize(n, ' '); }

char& RWCString::operator[](std::size_t i) { return text_.at(i); }

RWCString& RWCString::append(const char* text) {
  text_ += orEmpty(text);
  return *this;
}

RWCString& RWCString::append(const RWCString& text) {
  text_ += text.text_;
  return *this;
}

RWCString& RWCString::prepend(const RWCString& text) {
  text_.insert(0, text.text_);
  return *this;
}

RWCString& RWCString::insert(std::size_t pos, const char* text) {
  text_.insert(std::min(pos, text_.size()), orEmpty(text));
  return *this;
}

RWCString& RWCString::remove(std::size_t pos) {
  text_.erase(std::min(pos, text_.size()));
  return *this;
}

RWCString& RWCString::remove(std::size_t pos, std::size_t n) {
  text_.erase(std::min(pos, text_.size()), n);
  return *this;
}

RWCString& RWCString::replace(std::size_t pos, std::size_t n, const char* text) {
  text_.replace(std::min(pos, text_.size()), n, orEmpty(text));
  return *this;
}

void RWCString::toUpper() {
  for (char& c : text_) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

RWCSubString RWCString::operator()(std::size_t start, std::size_t length) {
  if (start > text_.size() || length > text_.size() - start) return RWCSubString::nullRange();
  return RWCSubString(this, start, length);
}

RWCSubString RWCString::operator()(std::size_t start, std::size_t length) const {
  // Const strings hand out the same range type; assigning through it is for
  // ranges of non-const strings only.
  return const_cast<RWCString&>(*this)(start, length);
}

RWCSubString RWCString::strip(stripType side, char c) const {
  std::size_t begin = 0;
  std::size_t end = text_.size();
  if (side == leading || side == both) {
    while (begin < end && text_[begin] == c) ++begin;
  }
  if (side == trailing || side == both) {
    while (end > begin && text_[end - 1] == c) --end;
  }
  return (*this)(begin, end - begin);
}

RWCString operator+(const RWCString& left, const char* right) {
  RWCString sum(left);
  return sum.append(right);
}
