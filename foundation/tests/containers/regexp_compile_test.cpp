// regexp_compile_test.cpp - pattern checks and the lifecycle of compiled expressions
#include <string>

#include <gtest/gtest.h>

#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

using Fault = RWCRegexp::Fault;

TEST(RWCRegexpCompile, MalformedPatternsReportTheirFault) {
  struct Case {
    const char* pattern;
    Fault fault;
  };
  const Case cases[] = {
      {nullptr, Fault::nullPattern},
      {"((((((((((a))))))))))", Fault::tooManyGroups},
      {"(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)", Fault::tooManyGroups},
      {"(a", Fault::unmatchedParen},
      {"a)", Fault::unmatchedParen},
      {")", Fault::unmatchedParen},
      {"(a|b", Fault::unmatchedParen},
      {"^*", Fault::emptyOperand},
      {"(a*)*", Fault::emptyOperand},
      {"(a|)+", Fault::emptyOperand},
      {"()*", Fault::emptyOperand},
      {"$+", Fault::emptyOperand},
      {"a**", Fault::nestedRepeat},
      {"a*?", Fault::nestedRepeat},
      {"a?+", Fault::nestedRepeat},
      {"[z-a]", Fault::invalidRange},
      {"[a-c-a]", Fault::invalidRange},
      {"[abc", Fault::unmatchedBracket},
      {"[]", Fault::unmatchedBracket},
      {"[^]", Fault::unmatchedBracket},
      {"*", Fault::followsNothing},
      {"+a", Fault::followsNothing},
      {"a|*b", Fault::followsNothing},
      {"(?a)", Fault::followsNothing},
      {"ab\\", Fault::trailingBackslash},
  };
  for (const Case& c : cases) {
    const RWCRegexp re(c.pattern);
    EXPECT_EQ(re.status(), RWCRegexp::ILLEGAL) << (c.pattern ? c.pattern : "null");
    EXPECT_EQ(re.fault(), c.fault) << (c.pattern ? c.pattern : "null");
  }
}

TEST(RWCRegexpCompile, WellFormedPatternsCompile) {
  const char* const patterns[] = {
      "",     "a|",   "|",     "()",  "(a*)?", "^?", "[]a]", "[-a-]", "\\*", "a\\\\",
      "(a)(b)(c)(d)(e)(f)(g)(h)(i)", " *Settings", "^[A-Za-z]+[A-Za-z0-9_]*$",
  };
  for (const char* pattern : patterns) {
    const RWCRegexp re(pattern);
    EXPECT_EQ(re.status(), RWCRegexp::OK) << pattern;
    EXPECT_EQ(re.fault(), Fault::none) << pattern;
  }
}

TEST(RWCRegexpCompile, ProgramSizeIsLimited) {
  struct Case {
    std::string pattern;
    Fault fault;
  };
  const Case cases[] = {
      {std::string(30000, 'a'), Fault::none},
      {"[" + std::string(100000, 'a') + "]", Fault::none},  // one range, one step
      {std::string(40000, 'a'), Fault::tooBig},
      {std::string(20000, '|'), Fault::tooBig},
      {std::string(20000, 'a') + std::string(20000, '*'), Fault::nestedRepeat},
      {"(a*)" + std::string(20000, 'a') + "(b*)" + std::string(20000, 'b'), Fault::tooBig},
  };
  for (const Case& c : cases) {
    const RWCRegexp re(c.pattern.c_str());
    EXPECT_EQ(re.fault(), c.fault) << c.pattern.substr(0, 10);
  }
}

TEST(RWCRegexpCompile, IllegalExpressionNeverMatches) {
  const RWCRegexp bad("a**");
  RWCString text("aaa");
  std::size_t length = 99;
  EXPECT_EQ(text.index(bad), RW_NPOS);
  EXPECT_EQ(text.index(bad, &length, 0), RW_NPOS);
  EXPECT_EQ(length, 99u);
  EXPECT_TRUE(text(bad).isNull());
  text.replace(bad, "x", RWCString::all);
  EXPECT_STREQ(text.data(), "aaa");
}

TEST(RWCRegexpCompile, AssignmentRecompiles) {
  RWCRegexp re("a");
  re = "b";
  const RWCRegexp copy(re);
  const RWCString text("ab");
  EXPECT_EQ(text.index(copy), 1u);
  re = "(";
  EXPECT_EQ(re.status(), RWCRegexp::ILLEGAL);
  EXPECT_EQ(copy.status(), RWCRegexp::OK);
  re = copy;
  EXPECT_EQ(re.status(), RWCRegexp::OK);
  EXPECT_EQ(text.index(re), 1u);
  const RWCRegexp& same = re;
  re = same;
  EXPECT_EQ(text.index(re), 1u);
}

TEST(RWCRegexpCompile, CopyOfNullPatternStaysIllegal) {
  const RWCRegexp null(nullptr);
  const RWCRegexp copy(null);
  EXPECT_EQ(copy.status(), RWCRegexp::ILLEGAL);
  EXPECT_EQ(copy.fault(), Fault::nullPattern);
  RWCRegexp assigned("a");
  assigned = null;
  EXPECT_EQ(assigned.status(), RWCRegexp::ILLEGAL);
  EXPECT_EQ(RWCString("").index(assigned), RW_NPOS);
}

// Each fault is told on standard error in the words of the classic library, and the process
// goes on; a pattern that compiles writes nothing.
TEST(RWCRegexpCompile, FaultIsToldOnStandardErrorInTheClassicWords) {
  struct Case {
    const char* pattern;
    const char* told;
  };
  const std::string tooBig(40000, 'a');
  const Case cases[] = {
      {nullptr, "regexp(3): NULL argument\n"},
      {"((((((((((a))))))))))", "regexp(3): too many ()\n"},
      {"(a", "regexp(3): unmatched ()\n"},
      {"(a*)*", "regexp(3): *+ operand could be empty\n"},
      {"a**", "regexp(3): nested *?+\n"},
      {"[z-a]", "regexp(3): invalid [] range\n"},
      {"[abc", "regexp(3): unmatched []\n"},
      {"*", "regexp(3): ?+* follows nothing\n"},
      {"ab\\", "regexp(3): trailing \\\n"},
      {tooBig.c_str(), "regexp(3): regexp too big\n"},
      {"a|b", ""},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    const RWCRegexp re(c.pattern);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
    EXPECT_EQ(std::string("regexp(3): ") + re.faultText() + "\n",
              *c.told != 0 ? c.told : "regexp(3): \n");
  }
}
