// descriptionscanner.cpp - splitting a description file into words, numbers, strings and marks
#include "core/descriptions/descriptionscanner.h"

namespace {

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

DescriptionScanner::DescriptionScanner(std::string_view text, bool instrumentsFile)
    : text_(text), instrumentsFile_(instrumentsFile) {}

void DescriptionScanner::SkipBlanksAndComments() {
  while (pos_ < text_.size()) {
    const char c = text_[pos_];
    if (IsBlank(c)) {
      if (c == '\n') ++line_;
      ++pos_;
    } else if (text_.compare(pos_, 2, "//") == 0) {
      while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
    } else if (text_.compare(pos_, 2, "/*") == 0) {
      pos_ += 2;
      while (pos_ < text_.size() && text_.compare(pos_, 2, "*/") != 0) {
        if (text_[pos_] == '\n') ++line_;
        ++pos_;
      }
      if (pos_ < text_.size()) pos_ += 2;
    } else {
      return;
    }
  }
}

DescriptionToken DescriptionScanner::Finish(DescriptionTokenKind kind, std::size_t begin,
                                            std::size_t end, int line) {
  DescriptionToken token;
  token.kind = end - begin > kMaxTokenLength ? DescriptionTokenKind::TooLong : kind;
  token.text = text_.substr(begin, end - begin);
  token.line = line;
  return token;
}

DescriptionToken DescriptionScanner::Next() {
  SkipBlanksAndComments();
  const int line = line_;
  if (pos_ >= text_.size()) return Finish(DescriptionTokenKind::End, pos_, pos_, line);

  const std::size_t begin = pos_;
  const char c = text_[pos_];
  if (IsLetter(c)) {
    while (pos_ < text_.size() && (IsLetter(text_[pos_]) || IsDigit(text_[pos_]) ||
                                   text_[pos_] == '_'))
      ++pos_;
    return Finish(DescriptionTokenKind::Word, begin, pos_, line);
  }
  if (instrumentsFile_ && IsDigit(c)) {
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return Finish(DescriptionTokenKind::Number, begin, pos_, line);
  }
  if (c == '"') {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\n') ++line_;
      ++pos_;
    }
    const std::size_t end = pos_;
    if (pos_ < text_.size()) ++pos_;  // the closing quote
    return Finish(DescriptionTokenKind::String, begin + 1, end, line);
  }
  if (instrumentsFile_ && c == '#' && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1])) {
    ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    return Finish(DescriptionTokenKind::Option, begin, pos_, line);
  }
  ++pos_;
  return Finish(DescriptionTokenKind::Mark, begin, pos_, line);
}
