// descriptorentry_test.cpp - the compact notation of descriptor entries and their extras
#include "descriptorentry.h"

#include <gtest/gtest.h>

namespace {

// Literal texts go through ParseEntry, Notation, TakeExtras and the two splitting functions, and
// the fields, canonical texts and refusal reasons that come back are compared. Parse serves the
// texts that must be accepted: it records a failure with the text and the reason, but still
// returns the entry, so the comparisons after it run as well. It drops the list of keys, so tests
// that need to know which extras were written, or that expect a refusal, call ParseEntry
// themselves.
DescriptorEntry Parse(const std::string& text) {
  DescriptorEntry entry;
  std::vector<std::string> keys;
  std::string reason;
  EXPECT_TRUE(ParseEntry(text, entry, keys, reason)) << text << ": " << reason;
  return entry;
}

TEST(DescriptorEntry, ReadsNotationAndExtras) {
  // The text uses two layers of escaping: the C++ literal turns \\\" into \", and the parser turns
  // that into a plain quote inside the attribute.
  const DescriptorEntry entry =
      Parse("PERIOD/d/0010 =6 reset=1e-08 hkey=40 hdlr=PropHdlrPeriod attr=\"(\\\"s\\\",-12,0)\"");
  EXPECT_EQ(entry.name, "PERIOD");
  EXPECT_EQ(entry.type, 'd');
  EXPECT_EQ(entry.flags, 0x0010u);
  EXPECT_EQ(entry.definition, 6);
  // The reset value stays the text that was written and is not converted to a number, so its
  // spelling survives; resetIsText records whether it stood in quotes.
  EXPECT_EQ(entry.reset, "1e-08");
  EXPECT_FALSE(entry.resetIsText);
  EXPECT_EQ(entry.handlerKey, 40);
  EXPECT_EQ(entry.handlerFactory, "PropHdlrPeriod");
  EXPECT_EQ(entry.attribute, "(\"s\",-12,0)");
}

// Notation covers name, type, flags, link and pins but not the extras, so reset="660" and hkey=3
// are gone from the expected texts. A range of a single pin is shortened: [6-6] comes back as [6].
TEST(DescriptorEntry, WritesTheCanonicalNotation) {
  const struct {
    const char* text;
    const char* notation;
  } cases[] = {
      {"BOARD_SPEED/s reset=\"660\"", "BOARD_SPEED/s"},
      {"STATE/u/0100 [1]", "STATE/u/0100 [1]"},
      {"CAL_MISC_FLOAT/u [1-5]", "CAL_MISC_FLOAT/u [1-5]"},
      {"TERM_VOLT/f/0020 [6-6]", "TERM_VOLT/f/0020 [6]"},
      {"OPC ^11", "OPC ^11"},
      {"MCLK_PER ^1 [2] hkey=3", "MCLK_PER ^1 [2]"},
      {"DARK_LEVEL_CALIBRATION/n", "DARK_LEVEL_CALIBRATION/n"},
      {".FAB_CMD/s", ".FAB_CMD/s"},
      {"13G_Revision_State/u", "13G_Revision_State/u"},
      {"CDR_CURRENT/s/0010 =18", "CDR_CURRENT/s/0010 =18"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.text).Notation(), c.notation) << c.text;
}

// The accepted value is kept as written, so 0x10 does not become 16. 4294967295 is 2^32 - 1, the
// largest value that type u takes; the refusal cases below go one higher.
TEST(DescriptorEntry, AcceptsResetValuesThatFitTheDataType) {
  EXPECT_EQ(Parse("A/i reset=-5").reset, "-5");
  EXPECT_EQ(Parse("A/u reset=0x10").reset, "0x10");
  EXPECT_EQ(Parse("A/u reset=4294967295").reset, "4294967295");
  EXPECT_EQ(Parse("A/f reset=1.5").reset, "1.5");
  EXPECT_EQ(Parse("A/s reset=\"a, \\\"b\\\"\"").reset, "a, \"b\"");
  EXPECT_TRUE(Parse("A/s reset=\"\"").resetIsText);
}

// The bad numbers sit just past a limit: the link 2147483648 is 2^31, one more than a signed
// 32-bit number holds, and the reset 4294967296 is 2^32. The flags 1000 are refused although they
// are valid, because an entry has just one canonical spelling and the default is left out.
TEST(DescriptorEntry, RefusesBadEntriesWithAReason) {
  const struct {
    const char* text;
    const char* reason;
  } cases[] = {
      {"", "an entry needs a property name"},
      {"/u", "an entry needs a property name"},
      {"-__EOT__-/u", "\"-__EOT__-\" marks the end of a table"},
      {"A/x", "unknown data type \"x\" of A (n, i, u, s, f or d)"},
      {"A/u/010", "the flags of A need four hexadecimal digits"},
      {"A/u/1000", "the flags 1000 of A are the default and are not written"},
      {"A/u/0008", "the flags 0008 of A hold an unknown category"},
      {"A", "A needs a data type (NAME/T) or a reference (NAME ^N)"},
      {"A/u ^3", "the reference A takes no data type"},
      {"A/u =0", "bad external link =0 of A"},
      {"A/u =2147483648", "bad external link =2147483648 of A"},
      {"A/u [2-1]", "bad pin range [2-1] of A"},
      {"A/u [0]", "bad pin range [0] of A"},
      {"A/u colour=red", "unexpected \"colour=red\" in the entry of A"},
      {"A/u reset=1 reset=2", "reset is given twice for A"},
      {"A/u reset=-1", "the reset value of A does not fit its data type"},
      {"A/u reset=4294967296", "the reset value of A does not fit its data type"},
      {"A/i reset=1.5", "the reset value of A does not fit its data type"},
      {"A/s reset=5", "the reset value of A does not fit its data type"},
      {"A/f reset=\"5\"", "the reset value of A does not fit its data type"},
      {"A/u reset=abc", "the reset value of A must be a number or a quoted text"},
      {"A/f reset=inf", "the reset value of A must be a number or a quoted text"},
      {"A/n reset=0", "A has no value to reset"},
      {"A/u attr=x", "the attribute text of A must stand in double quotes"},
      {"A/u hdlr=9x", "\"9x\" is not a factory name"},
      {"A/u hkey=-1", "hkey of A must be a number of 0 or more"},
      {"A ^2 reset=1", "reset has no use in the reference A"},
      {"A ^2 prop=Factory", "prop has no use in the reference A"},
      {"A/s reset=\"open", "a double quote is not closed"},
  };
  for (const auto& c : cases) {
    // Fresh objects for each case keep the fields and the reason of one refusal from showing up in
    // the next.
    DescriptorEntry entry;
    std::vector<std::string> keys;
    std::string reason;
    EXPECT_FALSE(ParseEntry(c.text, entry, keys, reason)) << c.text;
    // The reason is compared in full, so a change of wording in the parser has to be made here
    // too.
    EXPECT_EQ(reason, c.reason) << c.text;
  }
}

TEST(DescriptorEntry, SplitsListsOutsideQuotes) {
  // The comma between x and y stands inside quotes and does not split. Blanks around a piece are
  // trimmed, as the one before ",C" shows.
  EXPECT_EQ(SplitOutside("A/u, B/s reset=\"x, y\" ,C ^1", ','),
            (std::vector<std::string>{"A/u", "B/s reset=\"x, y\"", "C ^1"}));
  std::vector<std::string> words;
  std::string reason;
  ASSERT_TRUE(SplitWords("@frontend 26 \"FE_R2350\" connectors \"TRIG OUT\"", words, reason));
  // SplitWords leaves the quotes on a word, which lets its caller tell a quoted text such as
  // "FE_R2350" from a bare keyword such as connectors.
  EXPECT_EQ(words, (std::vector<std::string>{"@frontend", "26", "\"FE_R2350\"", "connectors",
                                             "\"TRIG OUT\""}));
}

TEST(DescriptorEntry, TakesTheExtrasThatAreGiven) {
  DescriptorEntry entry = Parse("PRODNO/s reset=\"R2350B\" prop=Constant");
  DescriptorEntry changes;
  std::vector<std::string> keys;
  std::string reason;
  ASSERT_TRUE(ParseEntry("PRODNO/s reset=\"R2353A\"", changes, keys, reason));
  // The keys say which extras the second text really gave. Here they name reset alone, so
  // prop=Constant stays, although changes has no property factory of its own.
  entry.TakeExtras(changes, keys);
  EXPECT_EQ(entry.reset, "R2353A");
  EXPECT_EQ(entry.propertyFactory, "Constant");
}

TEST(DescriptorEntry, TheFactoryNameNoneTakesAFactoryAway) {
  DescriptorEntry entry = Parse("DESKEW_0/f prop=Reader hdlr=Limits drv=Writer");
  DescriptorEntry changes;
  std::vector<std::string> keys;
  std::string reason;
  ASSERT_TRUE(ParseEntry("DESKEW_0/f hdlr=none drv=none", changes, keys, reason));
  // A factory named none is an order to remove, which differs from not naming the factory at all:
  // hdlr and drv are given and go away, while prop is not given and keeps Reader.
  entry.TakeExtras(changes, keys);
  EXPECT_EQ(entry.propertyFactory, "Reader");
  EXPECT_EQ(entry.handlerFactory, "");
  EXPECT_EQ(entry.driverFactory, "");
}

}  // namespace
