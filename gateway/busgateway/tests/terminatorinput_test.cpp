// terminatorinput_test.cpp - the terminator as the Settings dialog names it and reads typed numbers
#include "busgateway/terminatorinput.h"

#include <gtest/gtest.h>

namespace {

TEST(TerminatorInputTest, TypedNumbersAreReadByTheirFirstCharacters) {
  const struct {
    const char* text;
    bool valid;
    int value;
    NumberKind kind;
  } cases[] = {
      {"0x0D", true, 13, NumberKind::Hexadecimal}, {"0X0d", true, 13, NumberKind::Hexadecimal},
      {"015", true, 13, NumberKind::Octal},        {"13", true, 13, NumberKind::Decimal},
      {"200", true, 200, NumberKind::Decimal},     {"0310", true, 200, NumberKind::Octal},
      {"0xC8", true, 200, NumberKind::Hexadecimal}, {"0x8", true, 8, NumberKind::Hexadecimal},
      {"7", true, 7, NumberKind::Decimal},         {"0", true, 0, NumberKind::Decimal},
      {"00", true, 0, NumberKind::Octal},          {"09", false, 0, NumberKind::None},
      {"A", false, 0, NumberKind::None},           {"", false, 0, NumberKind::None},
      {"0x", false, 0, NumberKind::None},          {"1a", false, 0, NumberKind::None},
      {"0xG1", false, 0, NumberKind::None},        {"99999999999999", true, 2147483647, NumberKind::Decimal},
  };
  for (const auto& c : cases) {
    const TerminatorInput input = ParseTerminatorInput(c.text);
    EXPECT_EQ(input.valid, c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(input.value, c.value) << c.text;
    EXPECT_EQ(input.kind, c.kind) << c.text;
  }
  EXPECT_EQ(MostTerminatorIn(NumberKind::Octal), "177");
  EXPECT_EQ(MostTerminatorIn(NumberKind::Decimal), "127");
  EXPECT_EQ(MostTerminatorIn(NumberKind::Hexadecimal), "7f");
}

TEST(TerminatorInputTest, CharactersAreNamedByAbbreviationOrShownQuoted) {
  const struct {
    int character;
    const char* name;
  } cases[] = {{0, "NUL"}, {8, "BS"}, {9, "HT"}, {10, "LF"}, {12, "FF"}, {13, "CR"}, {27, "ESC"},
               {31, "US"},  {32, "SP"}, {33, "'!'"}, {65, "'A'"}};
  for (const auto& c : cases) EXPECT_EQ(TerminatorName(c.character), c.name) << c.character;
}

}  // namespace
