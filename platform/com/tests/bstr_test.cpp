// bstr_test.cpp - BSTR allocation and the UTF-8 conversions
#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "com/memory.h"

namespace {

// Checks the string conversions against tables of UTF-8 and UTF-16 pairs, where the name
// identifies the failing case. Well-formed pairs go through a BSTR and back, ill-formed ones only
// one way, and the last test covers null strings and injected allocation failures.
struct Conversion {
  const char* name;
  std::string utf8;
  std::u16string utf16;
};

TEST(BstrTest, Utf8RoundTripsThroughBstr) {
  Conversion cases[] = {
      {"empty", "", u""},
      {"ascii", "ab", u"ab"},
      {"two bytes", "\xC3\xA9", u"\u00E9"},
      {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Conversion& c : cases) {
    BSTR text = com::BstrFromUtf8(c.utf8);
    // A null BSTR is accepted for the empty text only.
    ASSERT_TRUE(text || c.utf8.empty()) << c.name;
    EXPECT_EQ(com::View(text), c.utf16) << c.name;
    // Comparing lengths as well shows that an embedded zero does not end the string.
    EXPECT_EQ(SysStringLen(text), c.utf16.size()) << c.name;
    EXPECT_EQ(SysStringByteLen(text), c.utf16.size() * 2) << c.name;
    EXPECT_EQ(com::Utf8FromBstr(text), c.utf8) << c.name;
    SysFreeString(text);
  }
}

// The number of U+FFFD shows where decoding resumes: E2 82 is a valid prefix and gives one, while
// ED A0 80 breaks after its first byte and gives three.
TEST(BstrTest, IllFormedInputBecomesReplacementCharacters) {
  Conversion cases[] = {
      {"lone continuation", "a\x80z", u"a\uFFFDz"},
      {"truncated sequence", "\xE2\x82", u"\uFFFD"},
      {"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead", "\xFF", u"\uFFFD"},
  };
  for (const Conversion& c : cases) EXPECT_EQ(com::Utf16FromUtf8(c.utf8), c.utf16) << c.name;
  EXPECT_EQ(com::Utf8FromUtf16(u"x\xD800y"), "x\xEF\xBF\xBDy");
  EXPECT_EQ(com::Utf8FromUtf16(u"\xDC00"), "\xEF\xBF\xBD");
}

TEST(BstrTest, LongTextIsConvertedWhole) {
  std::string text;
  // Alternating characters make 7500 bytes but only 5000 UTF-16 units.
  for (int i = 0; i < 5000; ++i) text += (i % 2) ? "a" : "\xC3\xA9";
  BSTR wide = com::BstrFromUtf8(text);
  EXPECT_EQ(SysStringLen(wide), 5000u);
  EXPECT_EQ(com::Utf8FromBstr(wide), text);
  SysFreeString(wide);
}

TEST(BstrTest, NullIsTheEmptyStringAndAllocationFailureGivesNull) {
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(com::Utf8FromBstr(nullptr), "");
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
  SysFreeString(nullptr);
  // A null source with a length reserves zeroed space for three units plus the terminator.
  BSTR sized = SysAllocStringLen(nullptr, 3);
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(com::View(sized), std::u16string(3, u'\0'));
  EXPECT_EQ(sized[3], u'\0');
  SysFreeString(sized);

  com::testing::FailAllocationsAfter(0);
  EXPECT_EQ(SysAllocString(u"abc"), nullptr);
  EXPECT_EQ(com::BstrFromUtf8("abc"), nullptr);
  EXPECT_EQ(CoTaskMemAlloc(4), nullptr);
  // One allocation may still succeed, the next one fails.
  com::testing::FailAllocationsAfter(1);
  BSTR first = SysAllocString(u"a");
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(SysAllocString(u"b"), nullptr);
  // Turns the injected failures off again, so that they do not reach later tests.
  com::testing::FailAllocationsAfter(-1);
  SysFreeString(first);
}

}  // namespace
