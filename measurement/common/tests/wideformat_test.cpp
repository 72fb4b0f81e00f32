// wideformat_test.cpp - the wide printf: conversions, UTF-16 and narrow texts, bounds, bad formats
#include <gtest/gtest.h>

#include <cstdarg>
#include <string>

#include "com/bstr.h"
#include "qzcommon/qzWideFormat.h"

namespace {

std::string Format(std::size_t maxUnits, const OLECHAR* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  const std::u16string text = qzcommon::FormatUtf16V(maxUnits, format, arguments);
  va_end(arguments);
  return com::Utf8FromUtf16(text);
}

TEST(WideFormat, ConvertsNumbersAndTextsAsPrintfDoes) {
  EXPECT_EQ("7 -3 ff 0X1F 17 4294967295",
            Format(1023, u"%d %i %x %#X %o %u", 7, -3, 255, 31, 15, 4294967295u));
  EXPECT_EQ("[   42][42   ][+0042]", Format(1023, u"[%5d][%-5d][%+05d]", 42, 42, 42));
  EXPECT_EQ("-9000000000 18446744073709551615 123",
            Format(1023, u"%lld %llu %zu", -9000000000LL, ~0ULL, std::size_t{123}));
  EXPECT_EQ("2.50 1.000000e+03 0.25", Format(1023, u"%.2f %e %g", 2.5, 1000.0, 0.25));
  EXPECT_EQ("[   ab][x  ]", Format(1023, u"[%*.*s][%-3c]", 5, 2, u"abc", u'x'));
  EXPECT_EQ("wide ü and narrow ß, (null)",
            Format(1023, u"%s %ls and %hs, %s", u"wide", u"ü", "narrow ß",
                   static_cast<const OLECHAR*>(nullptr)));
  EXPECT_EQ("N % w \xF0\x9F\x98\x80", Format(1023, u"%C %% %wc %s", 'N', u'w', u"\U0001F600"));
  EXPECT_EQ("Grüße 5", Format(1023, u"Grüße %d", 5));
}

// Output is cut to the bound without splitting a surrogate pair; widths are bounded too.
TEST(WideFormat, OutputStaysWithinItsBound) {
  const std::u16string long2000(2000, u'x');
  EXPECT_EQ(std::string(1023, 'x'), Format(1023, u"%s", long2000.c_str()));
  EXPECT_EQ(std::string(1023, ' '), Format(1023, u"%999999999d", 1).substr(0, 1023));
  EXPECT_EQ(1023u, Format(1023, u"%999999999d", 1).size());
  EXPECT_EQ("ab", Format(3, u"ab%s", u"\U0001F600"));
  EXPECT_EQ("", Format(0, u"anything %d", 1));
}

// A bad format ends the text at the bad conversion, taking no argument past it; ill-formed
// UTF-16 becomes U+FFFD; a null format gives nothing.
TEST(WideFormat, BadInputEndsTheTextOrIsReplaced) {
  struct Case {
    const OLECHAR* format;
    std::string expected;
  };
  const Case cases[] = {
      {u"count %d%n after", "count 1"},     {u"unknown %y %d", "unknown "},
      {u"unfinished %", "unfinished "},     {u"unfinished %5.", "unfinished "},
      {u"bad length %hf", "bad length "},   {u"bad length %Ld", "bad length "},
      {u"non-ASCII %\u00e9", "non-ASCII "}, {u"# on d: %#d", "# on d: 1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.expected, Format(1023, c.format, 1, 2)) << com::Utf8FromUtf16(c.format);

  const OLECHAR lone[] = {u'a', 0xD800, u'b', 0};
  EXPECT_EQ(
      "a\xEF\xBF\xBD"
      "b|a\xEF\xBF\xBD"
      "b",
      Format(1023, u"%s|%ls", lone, lone).substr(0, 11));
  EXPECT_EQ("\xEF\xBF\xBD", Format(1023, lone + 1).substr(0, 3));
  EXPECT_EQ("", Format(1023, nullptr));
}

}  // namespace
