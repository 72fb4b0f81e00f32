// rwcregexp.cpp - compiling and owning a regular expression
#include "containers/rwcregexp.h"

#include <cstdio>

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

const char* RWCRegexp::faultText() const {
  switch (fault_) {
    case Fault::none: return "";
    case Fault::nullPattern: return "NULL argument";
    case Fault::tooManyGroups: return "too many ()";
    case Fault::unmatchedParen: return "unmatched ()";
    case Fault::emptyOperand: return "*+ operand could be empty";
    case Fault::nestedRepeat: return "nested *?+";
    case Fault::invalidRange: return "invalid [] range";
    case Fault::unmatchedBracket: return "unmatched []";
    case Fault::followsNothing: return "?+* follows nothing";
    case Fault::trailingBackslash: return "trailing \\";
    case Fault::tooBig: return "regexp too big";
  }
  return "";
}

void RWCRegexp::compile(const char* pattern) {
  program_.reset();
  pattern_ = pattern;
  auto program = std::make_unique<RegexProgram>();
  fault_ = compileRegex(pattern, *program);
  if (fault_ == Fault::none)
    program_ = std::move(program);
  else
    std::fprintf(stderr, "regexp(3): %s\n", faultText());
}

bool RWCRegexp::search(const char* text, std::size_t length, std::size_t& matchStart,
                       std::size_t& matchLength) const {
  return program_ && findRegexMatch(*program_, text, length, matchStart, matchLength);
}
