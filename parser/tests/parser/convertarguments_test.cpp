// convertarguments_test.cpp - program data after a header into the typed argument parcel
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "parser/commandcontext.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"

namespace {

using P = ParserClass;
using Strings = std::vector<std::string>;

// The arguments as text: "i3 u1 d2.5 f2.5 s'ab'", and the format letters.
std::string Render(const DataParcel& parcel) {
  std::string text;
  for (unsigned long i = 0; i < parcel.length(); ++i) {
    const DataItem& item = parcel[i];
    if (!text.empty()) text += ' ';
    // Stays empty for strings and null items, which write to text directly, so the append after
    // the switch adds nothing for them.
    char number[40] = "";
    switch (item.ValueType()) {
      case DIintT:
        std::snprintf(number, sizeof number, "i%ld", item.i());
        break;
      case DIuintT:
        std::snprintf(number, sizeof number, "u%lu", item.u());
        break;
      case DIfloatT:
        std::snprintf(number, sizeof number, "f%g", static_cast<double>(item.f()));
        break;
      case DIdoubleT:
        std::snprintf(number, sizeof number, "d%g", item.d());
        break;
      case DIstringT:
        // The length is passed along so that zero bytes inside the string survive.
        text += "s'" + std::string(item.s().c_str(), item.s().length()) + "'";
        break;
      default:
        text += "null";
    }
    text += number;
  }
  return text;
}

std::string Letters(const DataParcel& parcel) {
  Dstring letters;
  // The letters for all arguments sit together in the tag of item 0, "NNN" for three numbers. The
  // length is tested first because an empty parcel has no item 0, and a nonzero result of GetTag
  // means that there is no such text.
  if (parcel.length() == 0 || parcel[0].GetTag(letters) != 0) return "(none)";
  return letters.c_str();
}

// Holds a small tree with one keyword per format list, and one CommandContext whose scanner,
// arguments and reports the conversions of a test share.
class ConvertTest : public ::testing::Test {
protected:
  ConvertTest() {
    ParseTree* node = Add("INT");
    node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_INT32, nullptr);
    node = Add("INTOPT");
    node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_INT32, nullptr);
    // This alternative makes the parameter optional, so INTOPT accepts a header with no data where
    // INT reports missing arguments.
    node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_OPTIONAL, 0, nullptr);
    node = Add("ENUM");
    // Words convert to their index in the list, counted from 0. With the decimal alternative
    // below, both OFF and 1 give u1; only the format letter, C or N, tells them apart.
    node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_CHARACTER, P::DT_UINT32, "ON OFF");
    node->AddInputFormat(P::COMMAND_ALTERNATIVE, P::IN_DECIMAL, P::DT_UINT32, nullptr);
    Add("STR")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_STRING, P::DT_STRING, nullptr);
    Add("BLK")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_BLOCK, P::DT_BINARY, nullptr);
    Add("EXPR")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_EXPRESSION, P::DT_EXPRESSION, nullptr);
    Add("NDEC")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_NON_DECIMAL, P::DT_UINT32, nullptr);
    Add("WORD")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_CHARACTER, P::DT_STRING, nullptr);
    Add("UINT")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_UINT32, nullptr);
    Add("FLT")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_FLOAT, nullptr);
    // A decimal number paired with a string type can be declared, but converting a value by it is
    // refused.
    Add("BADPAIR")->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_STRING, nullptr);
    node = Add("THREE");
    for (int i = 0; i < 3; ++i)
      node->AddInputFormat(P::COMMAND_PARAMETER, P::IN_DECIMAL, P::DT_DOUBLE, nullptr);
    // Only the query form gets a list, so the same data is accepted with query 1 and refused with
    // query 0.
    Add("QRY")->AddInputFormat(P::QUERY_PARAMETER, P::IN_STRING, P::DT_STRING, nullptr);
  }
  ~ConvertTest() override { ParseTree::DeleteNode(root); }

  // The constructor hangs the new node below root, so callers may drop the returned pointer and
  // find the node again by name.
  ParseTree* Add(const char* name) { return new ParseTree(root, name, 0, 0); }

  // FindChild needs the suffix parcel and the optional node as outputs; the tests have no use for
  // either.
  ParseTree* Node(const char* name) {
    DataParcel suffixes;
    ParseTree* optional = nullptr;
    return root->FindChild(name, suffixes, optional);
  }

  // Runs the conversion over the text that follows the header.
  ExState Convert(const char* header, int query, const std::string& data) {
    text.setbin(data.data(), data.size());
    context.scanner.adoptString(text);
    // ConvertArguments starts from the current token, so the first one must be fetched here. It
    // has to be the blank after the header: with "'abc'" it is a string, and the arguments count
    // as missing.
    context.scanner.gettoken(context.currentToken);
    return context.ConvertArguments(query, Node(header));
  }

  ParseTree* root = new ParseTree();
  Dstring text;
  CommandContext context;
};

}  // namespace

TEST_F(ConvertTest, ConvertsEachKindOfProgramData) {
  // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3. Rounding may reach the top of
  // the range, as 4294967294.6 becomes 4294967295. A quoted BLK value is read as pairs of hex
  // digits, so '0A0B' gives the bytes 10 and 11; in "#15hello" the 1 says that one length digit
  // follows, and the 5 is the length.
  struct Case {
    const char* header;
    int query;
    const char* data;
    const char* arguments;
    const char* letters;
  } cases[] = {
      {"INT", 0, "  2.5", "i3", "N"},
      {"INT", 0, " -2.5", "i-3", "N"},
      {"INTOPT", 0, " 7", "i7", "N"},
      {"ENUM", 0, " OFF", "u1", "C"},
      {"ENUM", 0, " on", "u0", "C"},
      {"ENUM", 0, " 1", "u1", "N"},
      {"STR", 0, " 'It''s'", "s'It's'", "S"},
      {"BLK", 0, " '0A0B'", "s'\n\v'", "B"},
      {"BLK", 0, " #15hello", "s'hello'", "B"},
      {"EXPR", 0, " (1,(2,3))", "s'(1,(2,3))'", "E"},
      {"NDEC", 0, " #HFF", "u255", "D"},
      {"WORD", 0, " _ABC", "s'_ABC'", "C"},
      {"UINT", 0, " 4294967294.6", "u4294967295", "N"},
      {"FLT", 0, " 1.5", "f1.5", "N"},
      {"THREE", 0, " 1 , 2 ,3", "d1 d2 d3", "NNN"},
      {"THREE", 0, " 1,2, 3.5e1", "d1 d2 d35", "NNN"},
      {"QRY", 1, " \"x\"", "s'x'", "S"},
  };
  for (const Case& c : cases) {
    // One context serves all cases, so it is emptied first and the checks see the results of this
    // case alone.
    context.conditions.remove();
    context.arguments.remove();
    EXPECT_EQ(Convert(c.header, c.query, c.data), 0) << c.header << c.data;
    EXPECT_EQ(Render(context.arguments), c.arguments) << c.header << c.data;
    EXPECT_EQ(Letters(context.arguments), c.letters) << c.header << c.data;
    EXPECT_EQ(context.argumentCount, static_cast<int>(context.arguments.length()));
    EXPECT_EQ(Tokens(context.conditions), Strings{}) << c.header << c.data;
    // The end of the text reads as a message terminator, which shows that the conversion consumed
    // all the data.
    EXPECT_EQ(context.currentToken, ScannerBase::PROGRAM_MESSAGE_TERMINATOR);
  }
}

TEST_F(ConvertTest, RefusesWhatTheFormatsDoNotAccept) {
  // The range cases lie just past a limit: 3000000000 exceeds 2147483647, 1e39 exceeds the largest
  // float of about 3.4e38, #H1FFFFFFFF needs 33 bits, and ENUM has two words, so its highest index
  // is 1. '0A0' leaves half a byte over, and #9123 announces nine length digits but has three.
  struct Case {
    const char* header;
    int query;
    const char* data;
    const char* token;
  } cases[] = {
      {"INT", 0, "'abc'", "PARSER_ARGUMENTS_MISSING"},  // no blank after the header
      {"INT", 0, "", "PARSER_ARGUMENTS_MISSING"},
      {"INT", 0, " ;", "PARSER_ARGUMENTS_MISSING"},
      {"INT", 0, " 1,2", "PARSER_INVALID_ARGUMENT"},  // beyond the last parameter
      {"INT", 0, " 'x'", "PARSER_INVALID_ARGUMENT"},
      {"INT", 0, " 3000000000", "PARSER_RANGE_OVERFLOW"},
      {"ENUM", 0, " 2", "PARSER_ENUM_OUT_OF_RANGE"},
      {"ENUM", 0, " MAYBE", "PARSER_ENUM_VALUE_NOT_VALID"},
      {"STR", 0, " #H10", "PARSER_INVALID_ARGUMENT"},
      {"BLK", 0, " '0A0'", "PARSER_HEX_STRING_NOT_VALID"},
      {"BLK", 0, " 'GG'", "PARSER_HEX_STRING_NOT_VALID"},
      {"BLK", 0, " #9123", "PARSER_END_OF_INPUT_UNEXPECTED"},
      {"THREE", 0, " 1,,2", "PARSER_UNEXPECTED_TOKEN"},
      {"THREE", 0, " 1,2", "PARSER_ARGUMENTS_MISSING"},
      {"UINT", 0, " -1", "PARSER_RANGE_OVERFLOW"},
      {"FLT", 0, " 1e39", "PARSER_RANGE_OVERFLOW"},
      {"BADPAIR", 0, " 1", "PARSER_INVALID_ARGUMENT"},
      {"QRY", 0, " 'x'", "PARSER_INVALID_ARGUMENT"},  // the command form has no list
      {"NDEC", 0, " #H1FFFFFFFF", "PARSER_NON_DECIMAL_OVERFLOW"},
      {"EXPR", 0, " (1,2", "PARSER_EXPRESSION_MISSING_PARANTHESIS"},
      {"STR", 0, " ?", "PARSER_UNEXPECTED_TOKEN"},
  };
  for (const Case& c : cases) {
    context.conditions.remove();
    EXPECT_EQ(Convert(c.header, c.query, c.data), 2) << c.header << c.data;
    // Comparing the whole list also proves that one mistake gives one report, with no follow-up
    // errors.
    EXPECT_EQ(Tokens(context.conditions), Strings{c.token}) << c.header << c.data;
  }
}

TEST_F(ConvertTest, ReportsCarryTheValuesAndTheColumn) {
  // The column counts the characters read up to and including the token at fault: a blank and five
  // letters make 6 for " MAYBE". In " 1,,2" the second comma is character 4, and the dots stand
  // for the text behind it.
  struct Case {
    const char* header;
    const char* data;
    const char* message;
  } cases[] = {
      {"ENUM", " 2", "Value 2 is above the highest word index 1 at column 2 after \" 2\""},
      {"ENUM", " MAYBE",
       "MAYBE is not one of the words this parameter accepts, at column 6 after \" MAYBE\""},
      {"THREE", " 1,,2", "Unexpected COMMA at column 4 after \" 1,,...\""},
  };
  for (const Case& c : cases) {
    context.conditions.remove();
    Convert(c.header, 0, c.data);
    // Must stop the test on failure, since the lines below index the first condition.
    ASSERT_EQ(context.conditions.length(), 1u);
    EXPECT_STREQ(context.conditions[0].message.c_str(), c.message);
    EXPECT_EQ(context.conditions[0].level, ERROR);
  }
}

TEST_F(ConvertTest, WithoutArgumentsTheParcelIsLeftAsPrepared) {
  for (const char* data : {"", " ", ";X", " ;"}) {
    context.arguments.remove();
    // This item shows that the parcel is not cleared when no argument follows. It has no tag, so
    // Letters gives "(none)", and argumentCount is 0 although the parcel holds one item.
    context.arguments.append(DataItem(Dstring("kept")));
    EXPECT_EQ(Convert("INTOPT", 0, data), 0) << data;
    EXPECT_EQ(Render(context.arguments), "s'kept'");
    EXPECT_EQ(Letters(context.arguments), "(none)");
    EXPECT_EQ(context.argumentCount, 0);
    EXPECT_EQ(context.conditions.length(), 0u);
  }
}

TEST_F(ConvertTest, StopsAtTheFirstTokenAfterTheList) {
  // The separator stays the current token and is not consumed, so the caller can see how the list
  // ended and go on with the next header.
  EXPECT_EQ(Convert("INT", 0, " 5 ;:NEXT"), 0);
  EXPECT_EQ(context.currentToken, ScannerBase::SEMICOLONE);
  EXPECT_EQ(Render(context.arguments), "i5");
  EXPECT_EQ(Convert("INT", 0, " 5\n"), 0);
  EXPECT_EQ(context.currentToken, ScannerBase::PROGRAM_MESSAGE_TERMINATOR);
}

TEST_F(ConvertTest, AWarningOfTheScannerKeepsTheConversionGoing) {
  // A lone sign has no digits. The result is 1, a warning, instead of 2, and the argument is still
  // delivered with the value 0.
  EXPECT_EQ(Convert("INT", 0, " -"), 1);
  EXPECT_EQ(Render(context.arguments), "i0");
  EXPECT_EQ(Tokens(context.conditions), Strings{"PARSER_NO_MANTISSA_DIGITS"});
}
