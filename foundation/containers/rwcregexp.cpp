// rwcregexp.cpp - compiling and owning a regular expression
#include "containers/rwcregexp.h"

#include "regexcompiler.h"
#include "regexmatcher.h"
#include "regexprogram.h"

RWCRegexp::RWCRegexp(const char* pattern) { compile(pattern); }

RWCRegexp::RWCRegexp(const RWCRegexp& other) { *this = other; }

RWCRegexp::~RWCRegexp() = default;

RWCRegexp& RWCRegexp::operator=(const char* pattern) {
  compile(pattern);
  return *this;
}

RWCRegexp& RWCRegexp::operator=(const RWCRegexp& other) {
  // A null pattern stays null in the copy rather than becoming the empty one.
  const bool null = other.fault_ == Fault::nullPattern;
  const RWCString text = other.pattern_;
  compile(null ? nullptr : text.data());
  return *this;
}

RWCRegexp::statVal RWCRegexp::status() const { return program_ ? OK : ILLEGAL; }

void RWCRegexp::compile(const char* pattern) {
  program_.reset();
  pattern_ = pattern;
  auto program = std::make_unique<RegexProgram>();
  fault_ = compileRegex(pattern, *program);
  if (fault_ == Fault::none) program_ = std::move(program);
}

bool RWCRegexp::search(const char* text, std::size_t length, std::size_t& matchStart,
                       std::size_t& matchLength) const {
  return program_ && findRegexMatch(*program_, text, length, matchStart, matchLength);
}
