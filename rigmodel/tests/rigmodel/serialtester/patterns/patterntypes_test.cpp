// patterntypes_test.cpp - pattern types, pattern file names, mark densities and the zero run
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "serialtester/patterns/patternfile.h"
#include "serialtester/patterns/patterntypes.h"
#include "serialtester/patterns/zerorun.h"

namespace {

// Type numbers past a family's own range fold back onto it: 19, 23 and 35 normalize 6 lower, to
// 13, 17 and 29, while 49, 54 and 61 drop by 13, to 36, 41 and 48. Types 36 and 37 share family 5
// and number 1 yet stay distinct after normalizing, so family and number together do not identify
// a type. Out-of-range types such as 63 and -1 give family 0 and number -1, and normalize to
// themselves.
TEST(LumiPatternTypes, TypesDecodeToFamilyAndNumber) {
  struct Case {
    int type, family, number, normalized;
  };
  const Case cases[] = {
      {0, 1, 7, 0},    {4, 1, 23, 4},   {5, 1, 31, 5},   {6, 2, 7, 6},    {9, 2, 13, 9},
      {12, 3, 7, 12},  {19, 3, 10, 13}, {23, 3, 23, 17}, {24, 4, 7, 24},  {35, 4, 23, 29},
      {36, 5, 1, 36},  {37, 5, 1, 37},  {38, 5, 2, 38},  {48, 5, 12, 48}, {49, 5, 1, 36},
      {54, 5, 5, 41},  {61, 5, 12, 48}, {62, 6, 0, 62},  {63, 0, -1, 63}, {-1, 0, -1, -1},
  };
  for (const Case& c : cases) {
    const LumiPatternPolynomial p = LumiPatternTypeToPolynomial(c.type);
    EXPECT_EQ(p.family, c.family) << c.type;
    EXPECT_EQ(p.number, c.number) << c.type;
    EXPECT_EQ(LumiPatternFamily(c.type), c.family) << c.type;
    EXPECT_EQ(NormalizePatternType(c.type), c.normalized) << c.type;
  }
}

// The density index picks the file suffix for family 4 alone. Type 7 with density 0 still yields
// 1-2, where type 24 with density 0 yields 1-8. Index 5 has no suffix, so just the bare folder
// comes back. User types fold first: 51 becomes 38, which is UPAT2.
TEST(LumiPatternTypes, FileNamesOfTypes) {
  struct Case {
    int type, density;
    const char* file;
  };
  const Case cases[] = {
      {24, 0, "f/PRBS7_1-8.ptrn"},  {31, 1, "f/PRBS10_2-8.ptrn"}, {26, 2, "f/PRBS11_1-2.ptrn"},
      {33, 3, "f/PRBS13_6-8.ptrn"}, {29, 4, "f/PRBS23_7-8.ptrn"}, {29, 5, "f/"},
      {7, 0, "f/PRBS10_1-2.ptrn"},  {15, 0, "f/PRBS13_1-2.ptrn"}, {23, 0, "f/PRBS23_1-2.ptrn"},
      {6, 0, "f/PRBS7_1-2.ptrn"},   {0, 0, "f/PRBS7_1-2.ptrn"},   {62, 0, "f/PRBS7_1-2.ptrn"},
      {37, 0, "u/UPAT1.ptrn"},      {36, 0, "u/UPAT1.ptrn"},      {50, 0, "u/UPAT1.ptrn"},
      {51, 0, "u/UPAT2.ptrn"},      {48, 0, "u/UPAT12.ptrn"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PatternFileOfType("u/", "f/", c.type, c.density), c.file) << c.type;
}

// The interval ends are excluded: 0.12 and 0.88 give -1, though 0.1299 still counts as 0.125. In
// the other direction, the out-of-range index 9 falls back to 0.5.
TEST(LumiPatternTypes, MarkDensitiesMapByOpenIntervals) {
  const std::pair<double, int> cases[] = {{0.125, 0}, {0.12, -1}, {0.1299, 0}, {0.25, 1},
                                          {0.5, 2},   {0.3, -1},  {0.75, 3},   {0.875, 4},
                                          {0.88, -1}, {1.0, -1}};
  for (auto [density, index] : cases) EXPECT_EQ(MarkDensityIndex(density), index) << density;
  EXPECT_FLOAT_EQ(MarkDensityValue(0), 0.125f);
  EXPECT_FLOAT_EQ(MarkDensityValue(4), 0.875f);
  EXPECT_FLOAT_EQ(MarkDensityValue(2), 0.5f);
  EXPECT_FLOAT_EQ(MarkDensityValue(9), 0.5f);
}

// The name "a.ptrn.ptrn" is refused, so comparing the last five characters is not enough. In the
// path table, backslashes become slashes and a doubled slash is kept, while absolute paths, drive
// letters and names climbing with ".." are refused.
TEST(LumiPatternTypes, PtrnEndingAndNamesInsideTheUserFolder) {
  for (auto [name, ok] : {std::pair{"a.ptrn", true}, {"A.PTRN", true}, {"b.PtRn", true},
                          {"a.ptrn.txt", false}, {"a.ptrn.ptrn", false}, {"ptrn", false}, {"", false}})
    EXPECT_EQ(HasPtrnEnding(name), ok) << name;

  struct Case {
    const char* name;
    const char* path;  // nullptr: refused
  };
  const Case cases[] = {
      {"a.ptrn", "/u/a.ptrn"},   {"sub/a.ptrn", "/u/sub/a.ptrn"}, {"sub\\a.ptrn", "/u/sub/a.ptrn"},
      {"../a.ptrn", nullptr},    {"sub/../../a.ptrn", nullptr},   {"/etc/a.ptrn", nullptr},
      {"C:\\x\\a.ptrn", nullptr}, {"\\a.ptrn", nullptr},          {"", nullptr},
      {"sub//a.ptrn", "/u/sub//a.ptrn"},
  };
  for (const Case& c : cases) {
    PatternFile file;
    EXPECT_EQ(ResolvePatternFileName("/u/", c.name, file), c.path != nullptr) << c.name;
    // The folder and path are compared just for accepted names; a refusal promises nothing about
    // the contents of file.
    if (c.path != nullptr) {
      EXPECT_EQ(file.folder, "/u/") << c.name;
      EXPECT_EQ(file.Path(), c.path) << c.name;
    }
  }
}

// Bit 0 is the top bit of byte 0, so bit 9 is read from byte 1 with a shift of 6.
std::string AsBits(const std::vector<std::uint8_t>& bytes, std::uint64_t length) {
  std::string text;
  for (std::uint64_t i = 0; i < length; ++i) text += (bytes[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
  return text;
}

std::vector<std::uint8_t> FromBits(const std::string& text) {
  // Rounding up gives 10 bits two bytes; the six spare low bits stay 0.
  std::vector<std::uint8_t> bytes((text.size() + 7) / 8);
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == '1') bytes[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  return bytes;
}

// The start is an input, with -1 for a pattern that has no run. With start 5 and run 6 in ten
// bits, positions 5 to 9 and then 0 are cleared.
TEST(LumiZeroRun, TheRunGrowsToItsLengthAndWrapsRoundTheEnd) {
  struct Case {
    const char* pattern;
    int n;
    std::uint64_t run;
    std::int64_t start;
    const char* result;  // nullptr: refused, bits unchanged
  };
  const Case cases[] = {
      {"1100011111", 3, 3, 2, "1100011111"},
      {"1100011111", 3, 5, 2, "1100000111"},
      {"1111100011", 3, 6, 5, "0111100000"},  // wraps from bit 9 to bit 0
      {"1100011111", 3, 40, 2, "0010000000"},  // longer than the pattern: all cleared, then a one
      {"1100011111", 3, 2, 2, nullptr},         // a run below n
      {"1111111111", 3, 5, -1, nullptr},        // no run of n zeros
      {"", 3, 5, 0, nullptr},                   // an empty pattern
  };
  for (const Case& c : cases) {
    const std::string original = c.pattern;
    std::vector<std::uint8_t> bits = FromBits(original);
    const bool done = ExtendZeroRun(bits, original.size(), c.n, c.run, c.start);
    EXPECT_EQ(done, c.result != nullptr) << c.pattern << " " << c.run;
    // A refused call is compared with the original text, so a partial change before the refusal
    // would show up.
    EXPECT_EQ(AsBits(bits, original.size()), c.result ? c.result : c.pattern) << c.pattern << " " << c.run;
  }
}

}  // namespace
