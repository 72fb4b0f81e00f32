// commandlookup_test.cpp - header text to binding (Compile) and back (ConstructCommand)
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "parcelformat.h"
#include "parserfixture.h"

namespace {

using Strings = std::vector<std::string>;

// Checks the parser in both directions: Compile resolves header text to an application, operation
// code, subcode, mask and suffix values, and ConstructCommand turns a handle and such numbers back
// into header text. The parameterized cases fold the binding into one string to compare it, while
// the LookupTest cases call the fixture's parser directly and gather reports in a single
// ConditionList. Suffix values travel in a DataParcel, outermost keyword first, in both
// directions.
struct CompileCase {
  const char* header;
  const char* binding;  // "op.sub/mask", or "none"
  const char* suffixes;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the header in its output
// instead of the raw bytes of the struct.
void PrintTo(const CompileCase& c, std::ostream* out) { *out << c.header; }

class CompileCases : public ParserFixture, public ::testing::WithParamInterface<CompileCase> {};

TEST_P(CompileCases, BindingAndSuffixValues) {
  ParserApplication* application = nullptr;
  // No expected binding contains -7, so an output that Compile leaves alone can be told from one
  // it sets to 0.
  int opcode = -7;
  int subcode = -7;
  int mask = -7;
  DataParcel suffixes;
  ConditionList conditions;
  // A header without a binding is no error here: "TST:RANG:KILO" and ":" also return 0 and report
  // nothing. The application pointer that stays null is what tells the caller.
  EXPECT_EQ(parser.Compile(kClient, GetParam().header, application, opcode, subcode, mask, suffixes,
                           conditions),
            0);
  EXPECT_EQ(conditions.length(), 0u);
  const std::string binding = application ? std::to_string(opcode) + "." + std::to_string(subcode) +
                                                "/" + std::to_string(mask)
                                          : "none";
  EXPECT_EQ(binding, GetParam().binding);
  if (!application) {
    EXPECT_EQ(opcode, -7);  // the outputs keep their values
  }
  EXPECT_EQ(Describe(suffixes), GetParam().suffixes);
  EXPECT_TRUE(!application || application == &app);
}

// A leading colon changes nothing. A suffix that is not written reads as 1, even when its optional
// keyword is left out: "TST:DEL" gives "u:1". Text after the blank is not read as header, so the
// colon in "1,x:y" does no harm.
INSTANTIATE_TEST_SUITE_P(
    Headers, CompileCases,
    ::testing::Values(
        CompileCase{"TST:CGR2:MOD3:CONN4:VAL", "3.1/0", "u:2 u:3 u:4"},
        CompileCase{":TST:CGR2:MOD3:CONN4:VAL", "3.1/0", "u:2 u:3 u:4"},
        CompileCase{"tst:sour2:high?", "4.1/0", "u:2"}, CompileCase{"TST:DEL", "4.3/0", "u:1"},
        CompileCase{"TST:OUTP3", "5.1/0", "u:3"}, CompileCase{"TST:RANG:KILO?", "8.11/0", ""},
        CompileCase{"TST:RANG:KILO", "none", ""},
        CompileCase{"TST:DIAG:MARK?", "7.2/536870912", ""},
        CompileCase{"TST:SYST:ERR? 1,x:y", "2.1/0", ""}, CompileCase{":", "none", ""}));

class LookupTest : public ParserFixture {
protected:
  // Packs plain numbers into the suffix parcel in the order given. A query value of 1 asks for the
  // form that ends in a question mark.
  Dstring Construct(const char* handle, int opcode, int subcode,
                    std::initializer_list<unsigned long> values, int query) {
    DataParcel suffixes;
    for (unsigned long value : values) suffixes.append(DataItem(value));
    return parser.ConstructCommand(handle, opcode, subcode, suffixes, query);
  }

  ConditionList conditions;
};

TEST_F(LookupTest, CompileRefusesUnknownKeywordsAndOtherClientsHandles) {
  RecordingApplication other(&parser, "B");
  // Client 9 holds the handle MINE, while the two refused calls below come from kClient.
  ASSERT_EQ(Add("MINE", other, 9, 0), 0);
  ParserApplication* application = nullptr;
  int opcode = 0, subcode = 0, mask = 0;
  DataParcel suffixes;
  EXPECT_EQ(parser.Compile(kClient, "TST:NOPE:VAL", application, opcode, subcode, mask, suffixes,
                           conditions),
            2);
  EXPECT_EQ(parser.Compile(kClient, "MINE:SYST:ERR?", application, opcode, subcode, mask, suffixes,
                           conditions),
            2);
  // The same header compiles for client 9, so the refusal before it was due to the client and not
  // to the keywords.
  EXPECT_EQ(
      parser.Compile(9, "MINE:SYST:ERR?", application, opcode, subcode, mask, suffixes, conditions),
      0);
  EXPECT_EQ(application, &other);
  EXPECT_EQ(Tokens(conditions), (Strings{"PARSER_NODE_NOT_FOUND", "PARSER_HANDLE_MISUSE"}));
}

TEST_F(LookupTest, ConstructCommandWritesSuffixValuesOutermostFirst) {
  EXPECT_STREQ(Construct("TST", 3, 1, {2, 3, 4}, 0).c_str(), ":CGR2:MOD3:CONN4:VAL");
  EXPECT_STREQ(Construct("TST", 3, 1, {2, 3, 4}, 1).c_str(), ":CGR2:MOD3:CONN4:VAL?");
  // Values are taken from the innermost keyword outwards; one missing reads as 1.
  EXPECT_STREQ(Construct("TST", 3, 1, {4}, 0).c_str(), ":CGR:MOD:CONN4:VAL");
  // Optional keywords are left out unless they take a suffix.
  EXPECT_STREQ(Construct("TST", 4, 1, {2}, 0).c_str(), ":SOUR2:HIGH");
  // CHAN may be left out, as "TST:DEL" compiles without it, but it is written here because it
  // carries the suffix 3.
  EXPECT_STREQ(Construct("TST", 4, 3, {3}, 0).c_str(), ":CHAN3:DEL");
  EXPECT_STREQ(Construct("TST", 2, 1, {}, 1).c_str(), ":SYST:ERR?");
  EXPECT_STREQ(Construct("TST", 8, 11, {}, 1).c_str(), ":RANG:KILO?");
}

// Each miss has another cause: the wrong form, an unknown operation code, an unknown handle. The
// result is an empty string in all three cases.
TEST_F(LookupTest, ConstructCommandGivesNothingWithoutSuchBinding) {
  EXPECT_STREQ(Construct("TST", 8, 11, {}, 0).c_str(), "");  // a query only
  EXPECT_STREQ(Construct("TST", 99, 1, {}, 1).c_str(), "");
  EXPECT_STREQ(Construct("NOPE", 2, 1, {}, 1).c_str(), "");
}

TEST_F(LookupTest, ConstructCommandThroughAnAlias) {
  ASSERT_EQ(parser.RegisterAlterApplicationHandle(kClient, "TST", "MYTST", conditions), 0);
  EXPECT_STREQ(Construct("MYTST", 2, 1, {}, 1).c_str(), ":SYST:ERR?");
  // The alias has to go on working after the handle it was made from is gone.
  ASSERT_EQ(parser.UnregisterApplicationHandle(kClient, "TST", conditions), 0);
  EXPECT_STREQ(Construct("MYTST", 3, 1, {5, 6, 7}, 0).c_str(), ":CGR5:MOD6:CONN7:VAL");
}

}  // namespace
