// dstring_test.cpp - Dstring sharing, growth, formatting and comparison
#include "basetypes/dstring.h"

#include <gtest/gtest.h>

#include <string>

#include "dstringinspector.h"

namespace {

using I = DstringInspector;

// Takes the length from the string, so bytes after an embedded NUL take part in comparisons that
// c_str() alone would cut short.
std::string Bytes(const Dstring& s) { return std::string(s.c_str(), s.length()); }

// An own string of length 31 in a 32-byte buffer.
Dstring Own31() {
  // The first character on an empty string brings a 32-byte buffer. The 30 that follow make 31,
  // which with the terminator fills it exactly, so the next append has to grow.
  Dstring s;
  s += 'a';
  s += std::string(30, 'b').c_str();
  return s;
}

// A maxLen of 0 means no limit, and a limit beyond the text adds nothing: "ab" with 5 takes 3
// bytes, two characters and the terminator. Null and empty text get no header at all.
TEST(DstringConstruct, FromCStringHonoursNullEmptyAndMaxLen) {
  struct Case {
    const char* text;
    unsigned long maxLen;
    const char* expected;
    unsigned bufferSize;  // 0: no header
  } cases[] = {
      {nullptr, 0, "", 0}, {"", 0, "", 0},      {"", 4, "", 0},
      {"abcdef", 3, "abc", 4}, {"ab", 5, "ab", 3}, {"abcdef", 0, "abcdef", 7},
  };
  for (const Case& c : cases) {
    Dstring s(c.text, c.maxLen);
    EXPECT_STREQ(s.c_str(), c.expected) << c.expected;
    EXPECT_EQ(s.length(), std::string(c.expected).size());
    EXPECT_EQ(I::BufferSize(s), c.bufferSize) << c.expected;
    EXPECT_EQ(I::IsNull(s), c.bufferSize == 0);
  }
}

// Copies share one header and count its holders. The count goes from 3 to 2 when c takes another
// text, and up and back again with the life of d.
TEST(DstringShare, CopyAndAssignmentShareOneHeader) {
  Dstring a("text");
  Dstring b(a);
  Dstring c;
  c = b;
  EXPECT_EQ(I::Header(a), I::Header(b));
  EXPECT_EQ(I::Header(a), I::Header(c));
  EXPECT_EQ(I::RefCount(a), 3u);
  c = "other";
  EXPECT_EQ(I::RefCount(a), 2u);
  { Dstring d(a); EXPECT_EQ(I::RefCount(a), 3u); }
  EXPECT_EQ(I::RefCount(a), 2u);
}

// The writable index hands out a reference that may be written at any later time. The string
// therefore first gets a buffer of its own and then refuses to share it, or a late write would
// show in copies made meanwhile.
TEST(DstringShare, WritableIndexUnsharesAndStopsLaterSharing) {
  Dstring first("hello");
  Dstring copy(first);
  copy[0] = 'j';
  EXPECT_EQ(Bytes(first), "hello");
  EXPECT_EQ(Bytes(copy), "jello");
  EXPECT_EQ(I::RefCount(first), 1u);
  EXPECT_EQ(I::Shareable(copy), 0);

  // A copy of an unshareable string gets its own exact buffer, 5 characters and the terminator,
  // and can itself be shared again.
  Dstring later(copy);
  EXPECT_NE(I::Header(later), I::Header(copy));
  EXPECT_EQ(I::BufferSize(later), 6u);
  EXPECT_EQ(I::Shareable(later), 1);
  Dstring assigned;
  assigned = copy;
  EXPECT_NE(I::Header(assigned), I::Header(copy));
  EXPECT_EQ(Bytes(assigned), "jello");
}

TEST(DstringShare, WritableIndexPastEndGivesSpareCharacter) {
  Dstring s("ab");
  // Index 5 is beyond the two characters, so the write goes to a spare character outside the
  // string. Neither content nor length changes, and an empty string does not gain a header from
  // it.
  s[5] = 'x';
  EXPECT_EQ(Bytes(s), "ab");
  Dstring empty;
  empty[0] = 'y';
  EXPECT_TRUE(I::IsNull(empty));
  EXPECT_EQ(s[1], 'b');
  const Dstring& view = s;
  // Through a const reference the reading index is chosen, which answers 0 for the end and
  // everything beyond.
  EXPECT_EQ(view[2], 0);
  EXPECT_EQ(view[100], 0);
}

// Growing an own buffer takes the needed bytes times 1.2, rounded down, but at least 32. Own31
// plus one character needs 33 and gets 39; "abc" plus 40 needs 44 and gets 52; "ab" plus a NUL
// needs only 4 and gets 32.
TEST(DstringGrowth, AppendFollowsGrowthRule) {
  // keepAlive lets a row build a shared string: the maker stores the text there and returns a
  // copy, so two holders exist while append runs. Rows for own or empty strings leave it unused.
  struct Case {
    const char* name;
    Dstring (*make)(Dstring& keepAlive);
    void (*append)(Dstring&);
    unsigned long length;
    unsigned bufferSize;
  } cases[] = {
      {"char to own 31 in 32 grows by 1.2", [](Dstring&) { return Own31(); },
       [](Dstring& s) { s += 'x'; }, 32, 39},
      {"char to shared 10 copies into 32",
       [](Dstring& keep) { keep = "0123456789"; return keep; },
       [](Dstring& s) { s += 'x'; }, 11, 32},
      {"char to empty gives 32", [](Dstring&) { return Dstring(); },
       [](Dstring& s) { s += 'x'; }, 1, 32},
      {"NUL char counts", [](Dstring&) { return Dstring("ab"); },
       [](Dstring& s) { s += '\0'; }, 3, 32},
      {"C string to empty is exact", [](Dstring&) { return Dstring(); },
       [](Dstring& s) { s += "abc"; }, 3, 4},
      {"C string to own that fits stays", [](Dstring&) { return Own31().Left(20); },
       [](Dstring& s) { s.prealloc(20); s += "xyz"; }, 23, 41},
      {"appendbin to empty takes bufSize", [](Dstring&) { return Dstring(); },
       [](Dstring& s) { s.appendbin("a\0b", 3, 100); }, 3, 100},
      {"appendbin to empty at least len + 1", [](Dstring&) { return Dstring(); },
       [](Dstring& s) { s.appendbin("a\0b", 3, 2); }, 3, 4},
      {"appendbin ignores bufSize when not empty", [](Dstring&) { return Dstring("abc"); },
       [](Dstring& s) { s.appendbin("d", 1, 500); }, 4, 32},
      {"appendbin of 0 bytes changes nothing", [](Dstring&) { return Dstring("abc"); },
       [](Dstring& s) { s.appendbin("d", 0, 500); }, 3, 4},
      {"appendbin to own that fits stays", [](Dstring&) { return Own31().Left(20); },
       [](Dstring& s) { s.prealloc(20); s.appendbin("x\0z", 3); }, 23, 41},
      {"appendbin to own that just fits stays", [](Dstring&) { return Dstring("abc"); },
       [](Dstring& s) { s.reset(); s.appendbin("xyz", 3); }, 3, 4},
      {"appendbin to shared 10 copies into 32",
       [](Dstring& keep) { keep = "0123456789"; return keep; },
       [](Dstring& s) { s.appendbin("x", 1); }, 11, 32},
      {"empty and null appends change nothing", [](Dstring&) { return Dstring("abc"); },
       [](Dstring& s) { s += ""; s += static_cast<const char*>(nullptr); s += Dstring(); }, 3, 4},
      {"own buffer that is too small", [](Dstring&) { return Dstring("abc"); },
       [](Dstring& s) { s += std::string(40, 'z').c_str(); }, 43, 52},
  };
  for (const Case& c : cases) {
    // Declared anew for each row and before s, so it outlives s and holds the second reference
    // throughout the append.
    Dstring keep;
    Dstring s = c.make(keep);
    c.append(s);
    EXPECT_EQ(s.length(), c.length) << c.name;
    EXPECT_EQ(I::BufferSize(s), c.bufferSize) << c.name;
    // The byte after the last character must be the terminator, whichever way the buffer was
    // reached.
    EXPECT_EQ(s.c_str()[s.length()], 0) << c.name;
  }
}

// With nothing to append to, the source's header is taken over and no characters are copied,
// unlike a C string, which gets a new exact buffer.
TEST(DstringGrowth, AppendingDstringToEmptySharesItsHeader) {
  Dstring source("abc");
  Dstring s;
  s += source;
  EXPECT_EQ(I::Header(s), I::Header(source));
}

TEST(DstringGrowth, AppendToSharedLeavesOtherHolder) {
  Dstring a("abc");
  a.prealloc(10);  // room enough: the shared buffer must still not be written
  Dstring b(a);
  b += "def";
  // a still has its first text although b was extended, so c can start from it again and take the
  // binary append.
  Dstring c(a);
  c.appendbin("gh", 2);
  EXPECT_EQ(Bytes(a), "abc");
  EXPECT_EQ(Bytes(b), "abcdef");
  EXPECT_EQ(Bytes(c), "abcgh");
}

// Here the source of the append is the buffer that growth replaces, so its bytes must last until
// they are copied. Own31 goes from 31 to 62 characters and cannot stay in its 32 bytes.
TEST(DstringGrowth, SelfAppendDoubles) {
  Dstring starts[] = {Dstring("abc"), Own31()};  // in place, and growing
  for (Dstring& s : starts) {
    std::string before = Bytes(s);
    s += s;
    EXPECT_EQ(Bytes(s), before + before);
  }
  // Two names on one header: the append must move one away without changing the text the other
  // still reads.
  Dstring shared("xy");
  Dstring other(shared);
  shared += other;
  EXPECT_EQ(Bytes(shared), "xyxy");
  EXPECT_EQ(Bytes(other), "xy");
}

// The need is length plus extra plus 1, without the factor of 1.2. A shared "abc" with 2 more gets
// exactly 6, an own one at least 32, and with 100 more exactly 104. A buffer that already suffices
// is kept.
TEST(DstringGrowth, PreallocUsesItsOwnSizes) {
  struct Case {
    const char* name;
    Dstring (*make)(Dstring& keepAlive);
    unsigned long extra;
    unsigned bufferSize;
  } cases[] = {
      {"empty gets extra + 1", [](Dstring&) { return Dstring(); }, 10, 11},
      {"shared copied exactly", [](Dstring& keep) { keep = "abc"; return keep; }, 2, 6},
      {"small own at least 32", [](Dstring&) { return Dstring("abc"); }, 2, 32},
      {"large own exactly need", [](Dstring&) { return Dstring("abc"); }, 100, 104},
      {"big enough stays", [](Dstring&) { return Dstring("abcdef"); }, 0, 7},
  };
  for (const Case& c : cases) {
    Dstring keep;
    Dstring s = c.make(keep);
    std::string before = Bytes(s);
    s.prealloc(c.extra);
    EXPECT_EQ(I::BufferSize(s), c.bufferSize) << c.name;
    EXPECT_EQ(Bytes(s), before) << c.name;
  }
}

// The expected text is a std::string because the padding consists of NULs, which a C string could
// not show. "ab" set to 5 has five characters, and the terminator follows at index 5.
TEST(DstringLength, SetterTruncatesOrPadsWithNul) {
  struct Case {
    const char* start;
    unsigned long n;
    std::string expected;
  } cases[] = {
      {"ab", 5, std::string("ab\0\0\0", 5)},
      {"abcdef", 2, "ab"},
      {"", 3, std::string(3, '\0')},
      {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    Dstring s(c.start);
    s.length(c.n);
    EXPECT_EQ(Bytes(s), c.expected);
    EXPECT_EQ(s.c_str()[c.n], 0);
  }
}

TEST(DstringLength, TruncatingSharedLeavesOtherHolder) {
  Dstring a("abcdef");
  Dstring b(a);
  // The terminator cannot be set inside the shared buffer without cutting a short too, so b moves
  // to a buffer of its own, here 32 bytes.
  b.length(2);
  EXPECT_EQ(Bytes(a), "abcdef");
  EXPECT_EQ(Bytes(b), "ab");
  EXPECT_EQ(I::BufferSize(b), 32u);
}

// A shared string just lets go of the header. Once b has gone, a is the only holder, so its reset
// keeps the 7 bytes for reuse and only the length becomes 0.
TEST(DstringReset, SharedLetsGoOwnKeepsBuffer) {
  Dstring a("abcdef");
  Dstring b(a);
  b.reset();
  EXPECT_TRUE(I::IsNull(b));
  EXPECT_EQ(Bytes(a), "abcdef");
  a.reset();
  EXPECT_FALSE(I::IsNull(a));
  EXPECT_EQ(a.length(), 0u);
  EXPECT_EQ(I::BufferSize(a), 7u);
  EXPECT_STREQ(a.c_str(), "");
}

TEST(DstringBinary, SetbinAndAdoptbin) {
  Dstring s("old");
  s.setbin("a\0b", 3, 10);
  EXPECT_EQ(Bytes(s), std::string("a\0b", 3));
  EXPECT_EQ(I::BufferSize(s), 10u);
  // Setting zero bytes is not the same as having no header: the string is empty but keeps a
  // buffer.
  s.setbin("x", 0);
  EXPECT_FALSE(I::IsNull(s));
  EXPECT_EQ(s.length(), 0u);

  // Ownership of the array passes to s, so it is not deleted here. All four bytes are characters,
  // which leaves no room for a terminator, and code working on an adopted buffer must not assume
  // one.
  char* buffer = new char[4]{'w', 'x', 'y', 'z'};
  s.adoptbin(buffer, 4);
  EXPECT_EQ(s.length(), 4u);
  EXPECT_EQ(I::BufferSize(s), 4u);
  EXPECT_EQ(s[3], 'z');
  Dstring copy(s);
  copy[0] = 'W';  // unsharing an adopted buffer makes room for the terminator
  EXPECT_EQ(Bytes(copy), "Wxyz");
  EXPECT_EQ(copy.c_str()[4], 0);
  // The append needs 6 bytes with its terminator, so the adopted array of 4 has to be replaced.
  s += '!';
  EXPECT_EQ(Bytes(s), "wxyz!");
}

TEST(DstringBinary, SetbinWritesOverAnOwnBufferOnly) {
  Dstring s("a longer first text");
  // Kept only to compare addresses, which tells whether the buffer was reused or replaced.
  const char* buffer = s.c_str();
  s.setbin("short", 5);
  EXPECT_EQ(s.c_str(), buffer);  // room enough: the same buffer
  EXPECT_EQ(Bytes(s), "short");
  Dstring copy(s);
  s.setbin("other", 5);  // a shared buffer is left to the copy
  EXPECT_EQ(Bytes(copy), "short");
  EXPECT_EQ(Bytes(s), "other");
  EXPECT_NE(s.c_str(), copy.c_str());
  Dstring large;
  large.setbin("x", 1, 100000);
  large.setbin("y", 1);  // a short text does not keep a much larger buffer
  EXPECT_LT(I::BufferSize(large), 100000u);
  EXPECT_EQ(Bytes(large), "y");
}

// The source lies inside the string's own buffer, so it must be copied before that buffer is
// released or overwritten. "abcdef" from index 2 gives "cdef", and two bytes of that from index 1
// give "de".
TEST(DstringBinary, AssignFromOwnCharacters) {
  Dstring s("abcdef");
  s = s.c_str() + 2;
  EXPECT_EQ(Bytes(s), "cdef");
  s.setbin(s.c_str() + 1, 2);
  EXPECT_EQ(Bytes(s), "de");
}

// A start at or after the end gives an empty string without a header, and the count is cut to what
// is left. With start 3 and count ~0UL the sum would wrap to 2, so the limit must not be found by
// adding the two.
TEST(DstringRead, MidAndLeft) {
  struct Case {
    unsigned long start, count;
    const char* expected;
  } cases[] = {
      {0, 0, ""}, {2, 100, "cdef"}, {6, 1, ""}, {1, 2, "bc"},
      {0, 6, "abcdef"}, {3, ~0UL, "def"}, {100, 1, ""},
  };
  Dstring s("abcdef");
  for (const Case& c : cases) {
    Dstring part = s.Mid(c.start, c.count);
    EXPECT_EQ(Bytes(part), c.expected) << c.start << "," << c.count;
    EXPECT_EQ(I::IsNull(part), *c.expected == 0);
  }
  EXPECT_EQ(Bytes(s.Left(0)), "");
  EXPECT_EQ(Bytes(s.Left(3)), "abc");
  EXPECT_EQ(Bytes(Dstring().Mid(0, 5)), "");
}

// The text is shortened only if it is longer than head, tail and fill together. With 2, 2 and 3
// the seven characters of "abcdefg" stay, while eight become "ab...gh". Two lengths of ~0UL must
// not wrap to a small sum and shorten the text.
TEST(DstringRead, Shortcut) {
  struct Case {
    const char* text;
    unsigned long head, tail, fill;
    const char* expected;
  } cases[] = {
      {"abcdefghij", 2, 2, 3, "ab...ij"},
      {"abcdefg", 2, 2, 3, "abcdefg"},
      {"abcdefgh", 2, 2, 3, "ab...gh"},
      {"abcdefghij", 0, 0, 0, ""},
      {"abcdefghij", ~0UL, ~0UL, 1, "abcdefghij"},
      {"", 0, 0, 0, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Bytes(Dstring(c.text).shortcut(c.head, c.tail, c.fill, '.')), c.expected) << c.text;
}

TEST(DstringWrite, ToUpperChangesOnlyLettersOfCopy) {
  // The byte after \xe4 is z, which is no hex digit, so the escape ends there. Being outside a to
  // z, \xe4 must stay as it is.
  Dstring a("ab\xe4z-9");
  Dstring b(a);
  b.toUpper();
  EXPECT_EQ(Bytes(a), "ab\xe4z-9");
  EXPECT_EQ(Bytes(b), "AB\xe4Z-9");
  // After the change b refuses to share, so the copy c below has to get a header of its own.
  EXPECT_EQ(I::Shareable(b), 0);
  EXPECT_EQ(I::BufferSize(b), I::BufferSize(a));
  Dstring c(b);
  EXPECT_NE(I::Header(c), I::Header(b));
}

// The sizes lie on both sides of 4096 and just below 8192, where a slip of one for the terminator
// would show. The longest accepted result is 33554431 characters; one more answers 0 and leaves
// the former text.
TEST(DstringFormat, SprintfStackHeapAndLimit) {
  struct Case {
    unsigned long size;
    int expected;
  } cases[] = {{0, 0}, {4095, 4095}, {4096, 4096}, {5000, 5000}, {8191, 8191},
               {33554431, 33554431}, {33554432, 0}};
  for (const Case& c : cases) {
    std::string text(c.size, 'q');
    Dstring s("before");
    int written = s.sprintf("%s", text.c_str());
    EXPECT_EQ(written, c.expected) << c.size;
    // Size 0 answers 0 as well, but as a success that empties the string, so it belongs to the
    // other branch.
    if (c.expected == 0 && c.size != 0)
      EXPECT_EQ(Bytes(s), "before");
    else
      EXPECT_EQ(s.length(), c.size);
  }
}

TEST(DstringFormat, SprintfStopsAtProducedNul) {
  Dstring s;
  // The answer counts all characters produced: a, the NUL, b, 4 and 2. The string itself ends at
  // the NUL and holds only "a".
  EXPECT_EQ(s.sprintf("a%cb%d", 0, 42), 5);
  EXPECT_EQ(Bytes(s), "a");
  s.sprintf("%s-%d", "pin", 7);
  EXPECT_EQ(Bytes(s), "pin-7");
}

// Equality looks at all bytes, while the ordering stops at the first NUL. These two strings are
// therefore unequal although neither is less, and <= and >= both hold, so equality must not be
// derived from the ordering.
TEST(DstringCompare, BinaryEqualityAndCStringOrdering) {
  Dstring x, y;
  x.setbin("a\0b", 3);
  y.setbin("a\0c", 3);
  EXPECT_FALSE(x == y);
  EXPECT_TRUE(x != y);
  EXPECT_FALSE(x < y);
  EXPECT_FALSE(x > y);
  EXPECT_TRUE(x <= y);
  EXPECT_TRUE(x >= y);
  EXPECT_TRUE(x == Dstring(x));
  EXPECT_TRUE(y == Dstring(y));
}

// A null pointer compares like an empty string. The byte \xff is greater than a, so bytes compare
// as unsigned even where char is signed.
TEST(DstringCompare, MixedOperandsTable) {
  struct Case {
    const char* a;
    const char* b;
    bool eq, lt, gt;
  } cases[] = {
      {"abc", "abc", true, false, false}, {"abc", "abd", false, true, false},
      {"b", "abc", false, false, true},   {"", nullptr, true, false, false},
      {"a", nullptr, false, false, true},  {"\xff", "a", false, false, true},
  };
  for (const Case& c : cases) {
    // Each operator runs with two Dstrings and with the C string on either side. With the C string
    // on the left the relation turns round, which is why c.b > a is checked against lt.
    Dstring a(c.a), b(c.b);
    EXPECT_EQ(a == b, c.eq);
    EXPECT_EQ(a == c.b, c.eq);
    EXPECT_EQ(c.b == a, c.eq);
    EXPECT_EQ(a != c.b, !c.eq);
    EXPECT_EQ(c.b != a, !c.eq);
    EXPECT_EQ(a < b, c.lt);
    EXPECT_EQ(a < c.b, c.lt);
    EXPECT_EQ(c.b > a, c.lt);
    EXPECT_EQ(a > b, c.gt);
    EXPECT_EQ(a > c.b, c.gt);
    EXPECT_EQ(c.b < a, c.gt);
    EXPECT_EQ(a <= b, !c.gt);
    EXPECT_EQ(a <= c.b, !c.gt);
    EXPECT_EQ(c.b >= a, !c.gt);
    EXPECT_EQ(a >= b, !c.lt);
    EXPECT_EQ(a >= c.b, !c.lt);
    EXPECT_EQ(c.b <= a, !c.lt);
  }
}

// Each sum is a new string. An operand that shares its buffer with the result must not be extended
// along with it, so both are read again afterwards.
TEST(DstringConcat, PlusLeavesOperands) {
  Dstring a("ab");
  Dstring b("cd");
  EXPECT_EQ(Bytes(a + b), "abcd");
  EXPECT_EQ(Bytes(a + "ef"), "abef");
  EXPECT_EQ(Bytes(Dstring() + "x"), "x");
  EXPECT_EQ(Bytes(a), "ab");
  EXPECT_EQ(Bytes(b), "cd");
}

}  // namespace
