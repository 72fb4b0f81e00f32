// regexp_match_test.cpp - regular-expression search and replacement in container strings
#include <gtest/gtest.h>

#include "containers/rwcregexp.h"
#include "containers/rwcstring.h"
#include "containers/rwnpos.h"

// These tests pin how a compiled RWCRegexp is found in, cut out of and replaced in an RWCString.
// Tables of cases drive the search and the replacement, while one test follows a match as a
// substring that can be assigned to. The results fix a backtracking order of preference: the
// earliest start wins, then the first branch that lets the whole pattern succeed, even where a
// longer match exists.
TEST(RWCRegexpMatch, FindsTheLeftmostPreferredMatch) {
  struct Case {
    const char* pattern;
    const char* text;
    std::size_t start;
    std::size_t position;
    std::size_t length;
  };
  // The pattern (a|ab)(c|bcd) on "abcd" takes a first, then fails on c and takes bcd, so the
  // length is 4. With x*y on "xxxz xy" the starts 0 to 4 all fail, and the match is the 2
  // characters at 5. In [a-c-e] the second hyphen makes a range too, so d matches. A ] that stands
  // first in a set, or a hyphen at either end, is an ordinary character.
  const Case cases[] = {
      {"^ab", "xxabc", 2, 2, 2},        // ^ is the start of the searched text
      {"^ab", "xxabc", 0, RW_NPOS, 0},
      {"^ab", "xxabc", 1, RW_NPOS, 0},
      {"a|ab", "abc", 0, 0, 1},         // the first branch wins at one start
      {"ab|a", "abc", 0, 0, 2},
      {"(ab|a)(bc)?", "abc", 0, 0, 2},  // not the longest match
      {"(a|ab)(c|bcd)", "abcd", 0, 0, 4},
      {"[0-9]+", "abc123def", 0, 3, 3},
      {"[^a-c]", "abcd", 0, 3, 1},
      {"a*", "baaa", 0, 0, 0},          // the earliest start wins over length
      {"ba*", "xbaaa", 0, 1, 4},
      {"a+", "baaa", 0, 1, 3},
      {"colou?r", "color", 0, 0, 5},
      {"colou?r", "colour", 0, 0, 6},
      {"x$", "axbx", 0, 3, 1},
      {"$", "abc", 0, 3, 0},
      {"^$", "", 0, 0, 0},
      {"^$", "a", 0, RW_NPOS, 0},
      {"^", "abc", 3, 3, 0},
      {"", "abc", 1, 1, 0},
      {".", "", 0, RW_NPOS, 0},
      {"a.c", "abcadc", 3, 3, 3},
      {"a.*b", "axbxb", 0, 0, 5},
      {"\\.", "a.b", 0, 1, 1},
      {"\\*", "2*3", 0, 1, 1},
      {"(ab)+", "xababab", 0, 1, 6},
      {"(a|b)*c", "ababc", 0, 0, 5},
      {"a(b|c)d", "acd", 0, 0, 3},
      {"a|b|c", "xxc", 0, 2, 1},
      {"(a|)b", "b", 0, 0, 1},
      {"x*y", "xxxz xy", 0, 5, 2},
      {"[]a]", "x]", 0, 1, 1},
      {"[a-]", "x-", 0, 1, 1},
      {"[-a]", "b-", 0, 1, 1},
      {"[^]a]", "]]ab", 0, 3, 1},
      {"[a-c-e]", "xd", 0, 1, 1},
      {"[\xe0-\xff]", "ab\xe9", 0, 2, 1},
      {"abc", "ABC", 0, RW_NPOS, 0},
      {" *Settings", "CalSettings", 0, 3, 8},
      {"^[A-Za-z]+[A-Za-z0-9_]*$", "Setup_2", 0, 0, 7},
      {"^[A-Za-z]+[A-Za-z0-9_]*$", "2Setup", 0, RW_NPOS, 0},
      {"a", "a", 2, RW_NPOS, 0},        // a start past the end finds nothing
  };
  for (const Case& c : cases) {
    const RWCRegexp re(c.pattern);
    ASSERT_EQ(re.status(), RWCRegexp::OK) << c.pattern;
    const RWCString text(c.text);
    // The 99 is no expected length in the table, so a search that finds a match but leaves the
    // length unwritten fails the comparison below.
    std::size_t length = 99;
    EXPECT_EQ(text.index(re, &length, c.start), c.position) << c.pattern << " in " << c.text;
    if (c.position != RW_NPOS) {
      EXPECT_EQ(length, c.length) << c.pattern << " in " << c.text;
    }
    EXPECT_EQ(text.index(re, c.start), c.position) << c.pattern << " in " << c.text;
  }
}

TEST(RWCRegexpMatch, RangeOfTheMatch) {
  RWCString text("abc123def");
  const RWCRegexp digits("[0-9]+");
  const RWCSubString range = text(digits);
  ASSERT_FALSE(range.isNull());
  EXPECT_EQ(range.start(), 3u);
  EXPECT_EQ(range.length(), 3u);
  // From start 6 only "def" is left to search, and a search without a match gives a null
  // substring.
  EXPECT_TRUE(text(digits, 6).isNull());
  // Assigning to the substring rewrites the text it was cut from, and the 3 digits shrink to a
  // single character.
  text(digits) = "#";
  EXPECT_STREQ(text.data(), "abc#def");
}

TEST(RWCRegexpMatch, Replace) {
  struct Case {
    const char* pattern;
    const char* text;
    const char* with;
    RWCString::scopeType scope;
    const char* expected;
  };
  // For a* on "aab" the first match covers "aa" and becomes one dash; the next is empty, before b,
  // so a second dash goes in and the loop stops with "--b". For na$ the "na" at 2 is passed over
  // because only the one at 4 touches the end. A scope of 3, which is cast because it is given as
  // a number, still replaces all three a's.
  const Case cases[] = {
      {"a", "banana", "x", RWCString::all, "bxnxnx"},
      {"a", "banana", "x", RWCString::one, "bxnana"},
      {"a", "banana", "x", static_cast<RWCString::scopeType>(3), "bxnxnx"},
      {"an", "banana", "AN", RWCString::all, "bANANa"},
      {"a", "banana", "", RWCString::all, "bnn"},
      {"a", "aaa", "aa", RWCString::all, "aaaaaa"},  // never searches the inserted text
      {"na$", "banana", "", RWCString::one, "bana"},
      {"x", "banana", "y", RWCString::all, "banana"},
      {"a*", "baaac", "-", RWCString::all, "-baaac"},  // an empty match ends the loop
      {"a*", "aab", "-", RWCString::all, "--b"},
      {"b+", "abbcbd", "B", RWCString::all, "aBcBd"},
      {"", "", "x", RWCString::all, "x"},
  };
  for (const Case& c : cases) {
    RWCString text(c.text);
    const RWCRegexp re(c.pattern);
    EXPECT_STREQ(text.replace(re, c.with, c.scope).data(), c.expected)
        << c.pattern << " in " << c.text;
  }
}
