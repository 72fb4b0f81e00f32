// parseroutput_test.cpp - response units, headers, data elements and their errors
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parcelformat.h"
#include "parser/parseroutput.h"

namespace {

using Strings = std::vector<std::string>;

// One row of the response table. The texts are std::string because some hold a zero byte, which a
// plain C string would end at.
struct ResponseCase {
  std::string text;
  std::string units;  // each Parse result with its parcel, until 1 or -1
  Strings conditions;
};

// Defined ahead of the table, which copies them: objects in one source file are initialised in
// order of definition.
const Strings kNoOutputConditions;
const Strings kUnexpectedOutputToken{"PARSER_UNEXPECTED_TOKEN"};

// In units, "1;2" gives "0[i:1] 0[i:2] 1[]": two units, then the end with an empty parcel. A fault
// gives -1 and keeps what was read before it, as in "1, 2", which stops at the blank with i:1. The
// block "#14a\0;d" has one length digit, 4, so its four bytes include the zero byte and the
// semicolon; the explicit lengths 7 and 13 keep the literals whole.
const ResponseCase kResponses[] = {
    {"1,2.5,#H1F,'ab'", "0[i:1 d:2.5 u:31 s:ab] 1[]", kNoOutputConditions},
    {":SOUR:VOLT 5", "0[s::SOUR:VOLT i:5] 1[]", kNoOutputConditions},
    {"SOUR:VOLT 5", "0[s:SOUR:VOLT i:5] 1[]", kNoOutputConditions},
    {"*IDN ABC,1", "0[s:*IDN s:ABC i:1] 1[]", kNoOutputConditions},
    {"sour 1E3", "0[s:SOUR d:1000] 1[]", kNoOutputConditions},
    {"ON", "0[s:ON] 1[]", kNoOutputConditions},
    {"ON,OFF", "0[s:ON s:OFF] 1[]", kNoOutputConditions},
    {"1;2", "0[i:1] 0[i:2] 1[]", kNoOutputConditions},
    {":A 'x';*RST 1\n", "0[s::A s:x] 0[s:*RST i:1] 1[]", kNoOutputConditions},
    {"", "0[] 1[]", kNoOutputConditions},
    {std::string("#14a\0;d", 7), std::string("0[s:a\0;d] 1[]", 13), kNoOutputConditions},
    {"#0abc", "0[s:abc] 1[]", {"PARSER_NL_MISSING_AT_END"}},
    {"3000000000.0", "0[d:3000000000] 1[]", kNoOutputConditions},
    {"3000000000", "-1[]", {"PARSER_RANGE_OVERFLOW"}},
    {"1, 2", "-1[i:1]", kUnexpectedOutputToken},
    {":VOLT5", "-1[s::VOLT5]", kUnexpectedOutputToken},
    {"_X 1", "-1[s:]", kUnexpectedOutputToken},
    {"*IDN:X 1", "-1[s:*IDN]", kUnexpectedOutputToken},
    {":A:", "-1[s::A:]", kUnexpectedOutputToken},
    {":A 1,,2", "-1[s::A i:1]", kUnexpectedOutputToken},
    {"(1)", "-1[]", kUnexpectedOutputToken},
    {";", "-1[]", kUnexpectedOutputToken},
    {"1?", "-1[i:1]", {"PARSER_UNEXPECTED_CHARACTER"}},
    {"'ab", "-1[]", {"PARSER_UNTERMINATED_STRING"}},
    {"1E", "-1[]", {"PARSER_EXPONENT_MISSING"}},
};

class ResponseTest : public testing::TestWithParam<ResponseCase> {};

TEST_P(ResponseTest, ReadsUnitsOrReportsTheFault) {
  const ResponseCase& c = GetParam();
  Dstring text;
  // Passes the length along, so a zero byte inside the text reaches the reader.
  text.setbin(c.text.data(), c.text.size());
  ConditionList conditions;
  ParserOutput reader(text, conditions);
  DataParcel unit;
  std::string units;
  // The longest row needs three calls; the limit of five ends the loop even if Parse never reports
  // the end.
  for (int call = 0; call < 5; ++call) {
    const int result = reader.Parse(unit);
    if (!units.empty()) units += ' ';
    units += std::to_string(result) + "[" + Describe(unit) + "]";
    if (result != 0) break;
  }
  EXPECT_EQ(units, c.units);
  EXPECT_EQ(Tokens(conditions), c.conditions);
}

INSTANTIATE_TEST_SUITE_P(Responses, ResponseTest, testing::ValuesIn(kResponses));

// A reader that has reached its end, with result 1 and an emptied parcel, reads again from the
// start of the newly adopted text.
TEST(ParserOutput, AdoptedTextStartsAfresh) {
  ConditionList conditions;
  const Dstring first("1");
  const Dstring second("2,3");
  ParserOutput reader(first, conditions);
  DataParcel unit;
  EXPECT_EQ(reader.Parse(unit), 0);
  EXPECT_EQ(reader.Parse(unit), 1);
  EXPECT_EQ(unit.length(), 0u);
  reader.adoptString(second);
  EXPECT_EQ(reader.Parse(unit), 0);
  EXPECT_EQ(Describe(unit), "i:2 i:3");
}

}  // namespace
