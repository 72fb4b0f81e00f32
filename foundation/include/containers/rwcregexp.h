// rwcregexp.h - one compiled regular expression for container string searches
#pragma once

#include <cstddef>
#include <memory>

#include "containers/rwcstring.h"

struct RegexProgram;

// The classic Unix regexp(3) language: branches separated by |, terms with
// *, + or ?, atoms ( ), [ ] ranges, ., ^, $ and backslash escapes; the match
// that starts earliest wins, branches are tried left to right and repetitions
// are greedy. Matching runs through RWCString and takes time linear in the
// text, whatever the pattern.
//   RWCRegexp name("^[A-Za-z]+[A-Za-z0-9_]*$");
//   if (name.status() != RWCRegexp::OK) reject(name.fault());
//   bool ok = RWCString(text).index(name) != RW_NPOS;
// A malformed pattern leaves the object without a program: status gives
// ILLEGAL, fault tells what was wrong (and the diagnostic "regexp(3): <text>"
// goes to standard error), and the expression never matches. The process goes
// on: patterns also come from users and files.
class RWCRegexp {
public:
  enum statVal { OK = 0, ILLEGAL = 1 };
  enum class Fault {
    none,
    nullPattern,        // no pattern text at all
    tooManyGroups,      // more than nine parenthesised groups
    unmatchedParen,     // a parenthesis without its partner
    emptyOperand,       // * or + on something that can match the empty string
    nestedRepeat,       // a repetition operator directly on another
    invalidRange,       // range bounds in the wrong order
    unmatchedBracket,   // a bracket without its partner
    followsNothing,     // ?, + or * with nothing before it
    trailingBackslash,  // a backslash at the end of the pattern
    tooBig,             // the compiled program exceeds its size limit
  };

  explicit RWCRegexp(const char* pattern);
  RWCRegexp(const RWCRegexp& other);
  ~RWCRegexp();
  RWCRegexp& operator=(const char* pattern);
  RWCRegexp& operator=(const RWCRegexp& other);

  statVal status() const;
  Fault fault() const { return fault_; }
  // The fault in the words of the classic library ("unmatched ()"); empty for none.
  const char* faultText() const;

private:
  friend class RWCString;
  void compile(const char* pattern);
  // Finds the first match in text[0, length); ^ matches at 0, $ at length.
  bool search(const char* text, std::size_t length, std::size_t& matchStart,
              std::size_t& matchLength) const;

  std::unique_ptr<RegexProgram> program_;
  RWCString pattern_;
  Fault fault_;
};
