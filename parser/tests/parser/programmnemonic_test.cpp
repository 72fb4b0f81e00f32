// programmnemonic_test.cpp - keyword forms and the plain, suffix and binary-search matches
#include "parser/programmnemonic.h"

#include <gtest/gtest.h>

#include <string>

// Checks how a keyword definition such as SYSTem becomes a stored name, a short form and a display
// form, and how header text is matched against it. The tests before the last walk tables, building
// a fresh mnemonic or calling the suffix function for each row. Plain matching knows two
// spellings, matching with suffix also deals with trailing digits, and the comparison gives the
// order a binary search needs. The last test pins down how long a returned form stays readable.
TEST(ProgramMnemonic, FormsFollowTheUpperCaseHead) {
  struct Case {
    // The leading capitals make the short form, so List gives L. Names are cut to 12 characters:
    // CONFigurationxyz is kept as CONFIGURATIO.
    const char* definition;
    const char* name;
    const char* shortForm;
    const char* display;
  } cases[] = {
      {"SYSTem", "SYSTEM", "SYST", "SYSTem"},
      {"IDN", "IDN", "IDN", "IDN"},
      {"List", "LIST", "L", "List"},
      {"INSTrument", "INSTRUMENT", "INST", "INSTrument"},
      {"ABCDEFGHIJKLmnop", "ABCDEFGHIJKL", "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
      {"CONFigurationxyz", "CONFIGURATIO", "CONF", "CONFiguratio"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    const ProgramMnemonic mnemonic(c.definition);
    EXPECT_STREQ(mnemonic.Name(), c.name) << c.definition;
    EXPECT_STREQ(mnemonic.ShortForm(), c.shortForm) << c.definition;
    EXPECT_STREQ(mnemonic.DisplayForm(), c.display) << c.definition;
  }
}

TEST(ProgramMnemonic, PlainMatchTakesOnlyTheShortAndTheLongForm) {
  struct Case {
    const char* definition;
    // Has to be in upper case already, as syst does not match. Spellings between the two forms,
    // such as SYSTE, are refused.
    const char* text;
    int matches;
  } cases[] = {
      {"SYSTem", "SYST", 1},      {"SYSTem", "SYSTEM", 1}, {"SYSTem", "SYSTE", 0},
      {"SYSTem", "SY", 0},        {"SYSTem", "SYSTEMS", 0}, {"SYSTem", "syst", 0},
      {"FREQuency", "FREQU", 0},  {"List", "L", 1},        {"List", "LIST", 1},
      {"List", "LI", 0},          {"IDN", "IDN", 1},       {"IDN", "", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgramMnemonic(c.definition).Matches(c.text), c.matches)
        << c.definition << " / " << c.text;
}

TEST(ProgramMnemonicWithSuffix, SuffixOneIsAcceptedOnEveryNode) {
  struct Case {
    const char* definition;
    // With 1 the digits are split off first, so PRBS31 is looked up as PRBS and fails. With 0 only
    // a suffix of value 1 passes, also written 01; 4294967297 must not pass by wrapping to 1 in 32
    // bits.
    int suffix;
    const char* text;
    int matches;
  } cases[] = {
      {"OUTPut", 1, "OUTP3", 1},   {"OUTPut", 1, "OUTP", 1},   {"OUTPut", 1, "OUTPUT12", 1},
      {"OUTPut", 0, "OUTP1", 1},   {"OUTPut", 0, "OUTP01", 1}, {"OUTPut", 0, "OUTP2", 0},
      {"OUTPut", 0, "OUTP", 1},    {"PRBS31", 0, "PRBS31", 1}, {"PRBS31", 1, "PRBS31", 0},
      {"OUTPut", 1, "OUTPU3", 0},  {"OUTPut", 0, "OUTP4294967297", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgramMnemonicWithSuffix(c.definition, c.suffix).Matches(c.text), c.matches)
        << c.definition << " suffix " << c.suffix << " / " << c.text;
}

TEST(ProgramMnemonicWithSuffix, SuffixValueOfTrailingDigits) {
  struct Case {
    const char* text;
    // Text without digits counts as 1, leading zeros are plain decimal (012 is 12), and larger
    // values stop at 4294967295.
    unsigned long value;
  } cases[] = {
      {"OUTP", 1},         {"OUTP3", 3},         {"CGR012", 12}, {"X0", 0},
      {"X4294967295", 4294967295UL}, {"X99999999999", 4294967295UL}, {"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SuffixValue(c.text), c.value) << c.text;
}

TEST(ProgramMnemonicWithSuffix, CompareToTextOrdersByNameAndFindsTheShortForm) {
  struct Case {
    const char* definition;
    int suffix;
    const char* text;
    int sign;
  } cases[] = {
      {"SYSTem", 0, "SYSTEM", 0}, {"SYSTem", 0, "SYST", 0},  {"SYSTem", 0, "SYSTE", 1},
      {"SYSTem", 0, "TRIG", -1},  {"SYSTem", 0, "ABOR", 1},  {"OUTPut", 1, "OUTP3", 0},
      // Digits are removed only on a node that takes a suffix.
      {"OUTPut", 0, "OUTP1", 1},  {"OUTPut", 0, "OUTP", 0},
  };
  for (const Case& c : cases) {
    const int order = ProgramMnemonicWithSuffix(c.definition, c.suffix)
                          .CompareToText(HeaderKeyword(c.text));
    // Only the sign of the order counts. It is that of the mnemonic against the text: SYSTem comes
    // before TRIG, giving -1, and after SYSTE, giving 1, yet equals its short form SYST.
    EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.definition << " / " << c.text;
  }
}

TEST(ProgramMnemonic, FormBuffersBelongToTheCallingThread) {
  const ProgramMnemonic first("SYSTem");
  const ProgramMnemonic second("TRIGger");
  const char* display = first.DisplayForm();
  // Copied because display points into a buffer that the next DisplayForm call of this thread
  // overwrites, even when made on another mnemonic.
  const std::string kept = display;
  second.ShortForm();
  EXPECT_EQ(std::string(display), kept);  // another operation leaves it alone
  second.DisplayForm();
  EXPECT_STREQ(display, "TRIGger");       // the same operation reuses the buffer
}
