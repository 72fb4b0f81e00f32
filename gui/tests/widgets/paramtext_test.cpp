// paramtext_test.cpp - the texts of the numeric parameter fields: value format, prefixes, the
// unit attributes read and written, and the value a commit or a step sends
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "basetypes/conditionlist.h"
#include "panelcore/paramtext.h"
#include "panelcore/unitsdialog.h"

namespace {

constexpr long kBadFormat = 61040;  // GUI_ATTR_QUERY_BAD_FORMAT

// The arguments follow the order of the attribute text: unit, lowest exponent, highest exponent,
// current exponent, step. An expected record can so be checked by eye against the answer string
// beside it.
UnitsData Units(const char* unit, int minExponent, int maxExponent, int exponent, double step) {
  UnitsData units;
  units.unit = Dstring(unit);
  units.minExponent = minExponent;
  units.maxExponent = maxExponent;
  units.exponent = exponent;
  units.step = step;
  return units;
}

TEST(ParamText, FormatValueShowsSmallExponentsPlainlyAndCutsTheMantissaOfOthers) {
  // The value is divided by ten to the exponent before it is written, so 0.25 at exponent -3 is
  // shown as 250.
  struct Case {
    double value;
    int exponent;
    int digits;
    const char* shown;
  };
  // The digits limit counts differently in the two forms. Plain text is cut to that many digits in
  // total, so 1.23456789012 with 8 becomes 1.2345679, while a mantissa keeps that many decimals,
  // so 123456789 with 8 is still 1.23456789e8. The cases also hold both edges of the plain form:
  // 0.001 and 1234.5 stay plain, 0.0001 and 12345.6 do not.
  const Case cases[] = {
      {1234.5, 0, 12, "1234.5"},     {0.001, 0, 12, "0.001"},      {12345.6, 0, 12, "1.23456e4"},
      {0.0001, 0, 12, "1e-4"},       {0.25, -3, 12, "250"},        {-12345.6, 0, 12, "-1.23456e4"},
      {0, 0, 12, "0"},               {1.5e-9, -9, 12, "1.5"},      {2e10, 0, 12, "2e10"},
      {1.23456789012, 0, 8, "1.2345679"}, {123456789, 0, 8, "1.23456789e8"}, {0.26, -3, 12, "260"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(std::string(c.shown), FormatValue(c.value, c.exponent, c.digits).c_str())
        << c.value << " in 1e" << c.exponent << " with " << c.digits << " digits";
}

TEST(ParamText, PrefixesFollowTheMultipleOfThreeNearerToZeroAndAreBlankOutsideTheTable) {
  // Exponents between two multiples of three go towards zero: 5 gives the prefix of 3 and -14 that
  // of -12, where rounding down would give -15. A blank is one space and not an empty text, for
  // exponent 0 as well as for -15 and 12, which lie outside the table.
  const std::pair<int, const char*> cases[] = {
      {-12, "p"}, {-9, "n"}, {-6, "u"}, {-3, "m"}, {0, " "}, {3, "k"}, {6, "M"}, {9, "G"}, {-1, " "},
      {-2, " "},  {4, "k"},  {5, "k"},  {-14, "p"}, {11, "G"}, {-15, " "}, {12, " "},
  };
  for (const auto& [exponent, prefix] : cases) EXPECT_STREQ(prefix, UnitPrefix(exponent)) << exponent;
}

TEST(ParamText, AGoodAnswerFillsTheAttributesAndTheLabel) {
  UnitsData units;
  ConditionList conditions;
  EXPECT_EQ(0, ReadUnitsAttributes(Dstring("(\"V\",-3,0,-3,0.1d)"), units, conditions));
  EXPECT_EQ(0u, conditions.length());
  EXPECT_FALSE(units != Units("V", -3, 0, -3, 0.1));
  EXPECT_STREQ("mV", UnitLabelText(units).c_str());
  units.exponent = 0;
  // Exponent 0 still puts its blank prefix before the unit, so the label keeps the same number of
  // characters as "mV".
  EXPECT_STREQ(" V", UnitLabelText(units).c_str());
  units.exponent = kUnknownExponent;
  // An unknown exponent empties the whole label, although the unit is still held.
  EXPECT_STREQ("", UnitLabelText(units).c_str());
}

TEST(ParamText, AnUnknownExponentTakesTheOneNearestToOneWithinTheRange) {
  const struct {
    const char* answer;
    // The expected exponent is 0 moved into the range: -9 to -3 ends at -3, 3 to 9 starts at 3,
    // and -3 to 3 contains 0 itself.
    int exponent;
  } cases[] = {{"(\"s\",-9,-3,9999,1.0)", -3}, {"(\"Hz\",3,9,9999,1.0)", 3}, {"(\"V\",-3,3,9999,1.0)", 0}};
  for (const auto& c : cases) {
    UnitsData units;
    ConditionList conditions;
    EXPECT_EQ(0, ReadUnitsAttributes(Dstring(c.answer), units, conditions)) << c.answer;
    EXPECT_EQ(c.exponent, units.exponent) << c.answer;
  }
}

TEST(ParamText, EachBadItemGetsItsDefaultAndOneCondition) {
  const struct {
    const char* answer;
    // Number of items that get a condition; an item replaced by its default without complaint,
    // such as the step 9.91E37, is not counted.
    unsigned long bad;
    UnitsData read;
  } cases[] = {
      {"(\"V\",-3,0,-3,ON)", 1, Units("V", -3, 0, -3, 1)},     // unreadable step becomes 1
      {"(\"V\",-3,0,-3,9.91E37)", 0, Units("V", -3, 0, -3, 1)},  // no step: 1
      {"(V,-3,0,-3,0.5)", 0, Units("V", -3, 0, -3, 0.5)},         // a word, a float step
      {"(\"V\",-3.0,0,-3,0.1d)", 1, Units("V", 0, 0, -3, 0.1)},   // minimum not an integer
      {"(1,-3,0,-3,0.1d)", 1, Units("", -3, 0, -3, 0.1)},
      {"(\"V\",-9,-3)", 2, Units("V", -9, -3, -3, 1)},              // exponent missing: nearest to one
      {"", 5, Units("", 0, 0, 0, 1)},
      {"((((", 5, Units("", 0, 0, 0, 1)},
  };
  for (const auto& c : cases) {
    // Both are made anew for each answer, since conditions left from an earlier row would spoil
    // the count and old units could hide a default that was not set.
    UnitsData units;
    ConditionList conditions;
    // The result is 1 however many items are bad: one unreadable step and five missing items
    // return the same.
    EXPECT_EQ(c.bad ? 1 : 0, ReadUnitsAttributes(Dstring(c.answer), units, conditions)) << c.answer;
    ASSERT_EQ(c.bad, conditions.length()) << c.answer;
    for (unsigned long i = 0; i < conditions.length(); ++i) {
      EXPECT_EQ(kBadFormat, conditions[i].tokenId);
      // Each message quotes the complete answer, not just the item that could not be read.
      EXPECT_NE(std::string::npos, std::string(conditions[i].message.c_str()).find(c.answer)) << c.answer;
    }
    EXPECT_FALSE(units != c.read) << c.answer << " read as " << units.unit.c_str() << "," << units.minExponent << ","
                                  << units.maxExponent << "," << units.exponent << "," << units.step;
  }
}

TEST(ParamText, WrittenAttributesReadBackTheSame) {
  const UnitsData units = Units("V", -3, 0, -3, 0.1);
  // The step is written with six decimals and a trailing d, the form the reader accepts without a
  // condition.
  EXPECT_STREQ("(\"V\",-3,0,-3,0.100000d)", UnitsAttributesText(units).c_str());
  UnitsData read;
  ConditionList conditions;
  // 0.100000 parses to the same double as 0.1, so the records agree even when the steps are
  // compared exactly.
  EXPECT_EQ(0, ReadUnitsAttributes(UnitsAttributesText(units), read, conditions));
  EXPECT_FALSE(read != units);
}

TEST(ParamText, TheEnteredValueIsScaledAndSteppedInTheCurrentUnit) {
  // Typed numbers count in the current unit, here mV, and so does the step of 10. Typing 250 and
  // stepping up gives (250 + 10) * 1e-3, sent as 0.26 in volts.
  const UnitsData units = Units("V", -3, 0, -3, 10);
  const struct {
    const char* typed;
    // 1 steps up, -1 steps down, and 0 commits the typed value as it is. Text that is no number
    // counts as 0, so "abc" with a step up sends 10 mV.
    int direction;
    const char* sent;
  } cases[] = {{"250", 1, "2.600000000000E-01"},  {"250", -1, "2.400000000000E-01"}, {"250", 0, "2.500000000000E-01"},
               {"abc", 0, "0.000000000000E+00"},  {"abc", 1, "1.000000000000E-02"},  {"1e3", 0, "1.000000000000E+00"}};
  for (const auto& c : cases) EXPECT_STREQ(c.sent, EnteredValueText(c.typed, c.direction, units).c_str()) << c.typed;
}

}  // namespace
