// scanner_test.cpp - the four SCPI scanners: token rules, lexical elements, conversions and context
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "conditiontokens.h"
#include "dstringtexts.h"
#include "parser/scanners.h"

namespace {

using Strings = std::vector<std::string>;

// Indexed by token value, so the order must follow ScannerBase::Token. The 21 entries cover the
// values 0 to 20; a new token needs its name at the same position.
const char* const kShortNames[] = {"END", "BLOCK", "WS",  "STRING", "NONDEC", "DEC", "STAR",
                                   "?",   "COLON", "COMMA", ";",   "MNEMONIC", "EXPR", "UNDER",
                                   "AT",  "NR1",   "NR2",  "NR3", "(",       ")",    "PIN"};

// Every token up to the terminator or the first state 2, with its value:
// "NR2=1.5 WS COMMA NR1=2 END"; a state other than 0 follows as "!state".
template <class Scanner>
std::string Trace(Scanner& scanner) {
  std::string trace;
  // Ends the trace after 100 tokens, so a scanner that never reaches the end fails the comparison
  // instead of hanging the test.
  for (int guard = 0; guard < 100; ++guard) {
    ScannerBase::Token token;
    const ExState state = scanner.gettoken(token);
    if (!trace.empty()) trace += ' ';
    trace += kShortNames[token];
    char number[40];
    // The token decides which getter holds its value. Punctuation, white space and the terminator
    // carry none and leave just their short name.
    switch (token) {
      case ScannerBase::ASTERISK_PROGRAM_MNEMONIC:
      case ScannerBase::UNDERLINE_PROGRAM_MNEMONIC:
      case ScannerBase::PROGRAM_MNEMONIC:
        trace += '=';
        // Uses the scanner's own length instead of searching for an end mark.
        trace.append(scanner.getMnemonic(), scanner.getMnemonicLength());
        break;
      case ScannerBase::ARBITARY_BLOCK_PROGRAM_DATA:
      case ScannerBase::STRING_PROGRAM_DATA:
      case ScannerBase::EXPRESSION_PROGRAM_DATA:
      case ScannerBase::PIN_NAME:
        trace += '=';
        // Goes through BytesOf because a block may contain zero bytes, which must show up in the
        // trace.
        trace += BytesOf(scanner.getDstring());
        break;
      case ScannerBase::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
        trace += '=';
        trace += std::to_string(scanner.getUint32());
        break;
      case ScannerBase::DECIMAL_NUMERIC_PROGRAM_DATA:
      case ScannerBase::DECIMAL_NUMERIC_NR1:
      case ScannerBase::DECIMAL_NUMERIC_NR2:
      case ScannerBase::DECIMAL_NUMERIC_NR3:
        // Ten significant digits are enough to tell the table's values apart and still print 0.3
        // without rounding noise. Infinity and negative zero come out as inf and -0.
        std::snprintf(number, sizeof number, "=%.10g", scanner.getDouble());
        trace += number;
        break;
      default:
        break;
    }
    if (state != 0) {
      trace += '!';
      trace += std::to_string(state);
    }
    // State 1 reports a condition but lets scanning go on, so a lone minus sign gives "DEC=0!1
    // END". State 2 ends the trace at once, without an END behind it.
    if (state >= 2 || token == ScannerBase::PROGRAM_MESSAGE_TERMINATOR) break;
  }
  return trace;
}

// Selects the scanner class in TraceWith; the same text can give other tokens in another scanner,
// as 1 is DEC for COMMAND and NR1 for OUTPUT.
enum Kind { COMMAND, OUTPUT, EXPRESSION, CHANNELS };

struct ScanCase {
  Kind kind;
  // A std::string, so that a text can hold zero bytes. Such rows must pass the length explicitly,
  // because a plain literal would end at the first zero.
  std::string text;
  // Expected output of Trace, compared character by character, so a changed short name or number
  // format affects many rows.
  std::string trace;
  Strings conditions;
};

// The scanners are separate types and Trace is a template, so each case creates its own scanner
// and instantiates Trace for it. The final return is reached only by a value outside Kind.
std::string TraceWith(Kind kind, const Dstring& text, ConditionListLoader& loader) {
  switch (kind) {
    case COMMAND: {
      ScannerCommand scanner(text, loader);
      return Trace(scanner);
    }
    case OUTPUT: {
      ScannerOutput scanner(text, loader);
      return Trace(scanner);
    }
    case EXPRESSION: {
      ScannerExpression scanner(text, loader);
      return Trace(scanner);
    }
    case CHANNELS: {
      ScannerChannelList scanner(text, loader);
      return Trace(scanner);
    }
  }
  return "";
}

// Must stay above kScanCases, which copies both lists during its own initialisation; objects of
// one source file are initialised in the order they are defined.
const Strings kNoScannerConditions;
const Strings kUnexpectedCharacter{"PARSER_UNEXPECTED_CHARACTER"};

// Some rows need a second look. In "1.5 E3" the blank belongs to the number, giving 1500, but in
// "1.5 ,2" no exponent follows and the blank becomes a WS token. "#15hello," has one length digit,
// 1, then the length 5, so the comma is outside the block. "#200," has two length digits and an
// empty block. After #0 the block runs to the last line feed, so an inner one is data. "#b102"
// stops at the first digit that is not binary and leaves 2 as a new number.
const ScanCase kScanCases[] = {
    // Command scanner: headers and punctuation.
    {COMMAND, "", "END", kNoScannerConditions},
    {OUTPUT, "", "END", kNoScannerConditions},
    {EXPRESSION, "", "END", kNoScannerConditions},
    {CHANNELS, "", "END", kNoScannerConditions},
    {COMMAND, "abcdefghijklmnop1,", "MNEMONIC=ABCDEFGHIJKL COMMA END", kNoScannerConditions},
    {COMMAND, ":SYST:ERR?", "COLON MNEMONIC=SYST COLON MNEMONIC=ERR ? END", kNoScannerConditions},
    {COMMAND, "*idn?;_x @", "STAR=*IDN ? ; UNDER=_X WS AT END", kNoScannerConditions},
    {COMMAND, std::string("A\0B", 3), "MNEMONIC=A WS MNEMONIC=B END", kNoScannerConditions},
    {COMMAND, "\t \x01x", "WS MNEMONIC=X END", kNoScannerConditions},
    {COMMAND, ")", "END!2", kUnexpectedCharacter},
    {COMMAND, "\x80", "END!2", kUnexpectedCharacter},
    {COMMAND, "#x", "END!2", kUnexpectedCharacter},
    {COMMAND, "#", "END!2", kUnexpectedCharacter},
    // Decimal numbers.
    {COMMAND, "1.5 E3", "DEC=1500 END", kNoScannerConditions},
    {COMMAND, "1.5 ,2", "DEC=1.5 WS COMMA DEC=2 END", kNoScannerConditions},
    {COMMAND, "1.2.3", "DEC=1.2 DEC=0.3 END", kNoScannerConditions},
    {COMMAND, "-2.5e-3\n", "DEC=-0.0025 END", kNoScannerConditions},
    {COMMAND, "+.5E+ 2", "DEC=0.5!2", {"PARSER_EXPONENT_MISSING"}},
    {COMMAND, "-", "DEC=0!1 END", {"PARSER_NO_MANTISSA_DIGITS"}},
    {COMMAND, "1E", "DEC=1!2", {"PARSER_EXPONENT_MISSING"}},
    {COMMAND, "1E+", "DEC=1!2", {"PARSER_EXPONENT_MISSING"}},
    {COMMAND, "1E999", "DEC=inf END", kNoScannerConditions},
    {COMMAND, "-1E-999", "DEC=-0 END", kNoScannerConditions},
    {COMMAND, "1" + std::string(150, '0'), "DEC=1e+98 END", kNoScannerConditions},  // 99 characters count
    // Non-decimal numbers.
    {COMMAND, "#HfF", "NONDEC=255 END", kNoScannerConditions},
    {COMMAND, "#B ", "NONDEC=0 WS END", kNoScannerConditions},
    {COMMAND, "#q777", "NONDEC=511 END", kNoScannerConditions},
    {COMMAND, "#b102", "NONDEC=2 DEC=2 END", kNoScannerConditions},
    {COMMAND, "#H0FFFFFFFF", "NONDEC=4294967295 END", kNoScannerConditions},
    {COMMAND, "#H100000000", "NONDEC=0!2", {"PARSER_NON_DECIMAL_OVERFLOW"}},
    {COMMAND, "#Q10000000000", "NONDEC=1073741824!2", {"PARSER_NON_DECIMAL_OVERFLOW"}},
    // Blocks.
    {COMMAND, "#15hello,", "BLOCK=hello COMMA END", kNoScannerConditions},
    {COMMAND, std::string("#13\0\n\"", 6), std::string("BLOCK=\0\n\" END", 13), kNoScannerConditions},
    {COMMAND, "#200,", "BLOCK= COMMA END", kNoScannerConditions},
    {COMMAND, "#210abc", "BLOCK=!2", {"PARSER_END_OF_INPUT_UNEXPECTED"}},
    {COMMAND, "#31", "BLOCK=!2", {"PARSER_END_OF_INPUT_UNEXPECTED"}},
    {COMMAND, "#2a5", "BLOCK=!2", {"PARSER_END_OF_INPUT_UNEXPECTED"}},
    {COMMAND, "#9999999999", "BLOCK=!2", {"PARSER_END_OF_INPUT_UNEXPECTED"}},
    {COMMAND, "#0xyz\n", "BLOCK=xyz END", kNoScannerConditions},
    {COMMAND, "#0x\nz\n", "BLOCK=x\nz END", kNoScannerConditions},
    {COMMAND, "#0xyz", "BLOCK=xyz!1 END", {"PARSER_NL_MISSING_AT_END"}},
    {COMMAND, "#0", "BLOCK=!1 END", {"PARSER_NL_MISSING_AT_END"}},
    // Strings and expressions.
    {COMMAND, "'It''s'", "STRING=It's END", kNoScannerConditions},
    {COMMAND, "\"it's \"\"x\"\"\"", "STRING=it's \"x\" END", kNoScannerConditions},
    {COMMAND, "''", "STRING= END", kNoScannerConditions},
    {COMMAND, "'abc", "STRING=abc!2", {"PARSER_UNTERMINATED_STRING"}},
    {COMMAND, "'ab''", "STRING=ab'!2", {"PARSER_UNTERMINATED_STRING"}},
    {COMMAND, "(1,(2,3))", "EXPR=(1,(2,3)) END", kNoScannerConditions},
    {COMMAND, "('(')", "EXPR=!2", {"PARSER_EXPRESSION_MISSING_PARANTHESIS"}},  // quotes are plain
    {COMMAND, "(1,(2", "EXPR=!2", {"PARSER_EXPRESSION_MISSING_PARANTHESIS"}},
    // Response scanner.
    {OUTPUT, "1,2.5,3E2", "NR1=1 COMMA NR2=2.5 COMMA NR3=300 END", kNoScannerConditions},
    {OUTPUT, "*IDN;:A (1)", "STAR=*IDN ; COLON MNEMONIC=A WS EXPR=(1) END", kNoScannerConditions},
    {OUTPUT, "?", "END!2", kUnexpectedCharacter},
    {OUTPUT, "@", "END!2", kUnexpectedCharacter},
    // Nested-list scanner.
    {EXPRESSION, "(1,(2.5d,ON),'t')",
     "( NR1=1 COMMA ( NR2=2.5 MNEMONIC=D COMMA MNEMONIC=ON ) COMMA STRING=t ) END", kNoScannerConditions},
    {EXPRESSION, "(#H1F,#12ab)", "( NONDEC=31 COMMA BLOCK=ab ) END", kNoScannerConditions},
    {EXPRESSION, "*", "END!2", kUnexpectedCharacter},
    {EXPRESSION, "_", "END!2", kUnexpectedCharacter},
    {EXPRESSION, ";", "END!2", kUnexpectedCharacter},
    {EXPRESSION, ":", "END!2", kUnexpectedCharacter},
    {EXPRESSION, "?", "END!2", kUnexpectedCharacter},
    {EXPRESSION, "@", "END!2", kUnexpectedCharacter},
    // Channel-list scanner.
    {CHANNELS, "(@0101001:0101003,7)\n", "( AT PIN=0101001 COLON PIN=0101003 COMMA PIN=7 ) END",
     kNoScannerConditions},
    {CHANNELS, "(@1, 2)", "( AT PIN=1 COMMA END!2", kUnexpectedCharacter},
    {CHANNELS, "a", "END!2", kUnexpectedCharacter},
    {CHANNELS, "+1", "END!2", kUnexpectedCharacter},
    {CHANNELS, ".", "END!2", kUnexpectedCharacter},
    {CHANNELS, "'x'", "END!2", kUnexpectedCharacter},
    {CHANNELS, "#H1", "END!2", kUnexpectedCharacter},
    {CHANNELS, "*", "END!2", kUnexpectedCharacter},
    {CHANNELS, ";", "END!2", kUnexpectedCharacter},
};

class ScanTest : public testing::TestWithParam<ScanCase> {};

TEST_P(ScanTest, GivesTokensValuesAndConditions) {
  const ScanCase& scan = GetParam();
  const Dstring text = DstringOf(scan.text);
  // Declared before the loader, which writes into it.
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  // Scanning fills the conditions, so the trace has to be made before they are compared.
  EXPECT_EQ(TraceWith(scan.kind, text, loader), scan.trace);
  EXPECT_EQ(Tokens(conditions), scan.conditions);
}

INSTANTIATE_TEST_SUITE_P(Scanners, ScanTest, testing::ValuesIn(kScanCases));

class ScannerTest : public testing::Test {
protected:
  // Has to stay above loader_, which is built on it.
  ConditionList conditions_;
  ConditionListLoader loader_{conditions_};
};

TEST_F(ScannerTest, LineFeedIsConsumedAndEndOfTextRepeats) {
  const Dstring text("a\nb");
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  scanner.gettoken(token);
  // The column counts the bytes consumed so far: 1 after the a, 2 after the line feed, 3 at the
  // end of the text.
  EXPECT_EQ(scanner.getColumn(), 1u);
  EXPECT_EQ(scanner.gettoken(token), 0);
  // A line feed ends a message, not the text. The next call goes on behind it and finds the b.
  EXPECT_EQ(token, ScannerBase::PROGRAM_MESSAGE_TERMINATOR);
  EXPECT_EQ(scanner.getColumn(), 2u);
  scanner.gettoken(token);
  EXPECT_STREQ(scanner.getMnemonic(), "B");
  // Asking again at the end gives the terminator once more, with state 0 and an unmoved column, so
  // a caller may read past the end.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(scanner.gettoken(token), 0);
    EXPECT_EQ(token, ScannerBase::PROGRAM_MESSAGE_TERMINATOR);
    EXPECT_EQ(scanner.getColumn(), 3u);
  }
}

TEST_F(ScannerTest, NextTokenStartsBehindBlockAndIndefiniteBlockLeavesLineFeed) {
  const Dstring text("#15hello!");
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  scanner.gettoken(token);
  // Three bytes of header and five of data.
  EXPECT_EQ(scanner.getColumn(), 8u);

  const Dstring indefinite("#0xyz\n");
  // The same scanner takes a new text and counts from its start: two bytes of header and three of
  // data make 5. The line feed is left to become the terminator token.
  scanner.adoptString(indefinite);
  scanner.gettoken(token);
  EXPECT_EQ(scanner.getColumn(), 5u);
}

TEST_F(ScannerTest, ErrorReportNamesTheColumnAfterTheByte) {
  const Dstring text("AB )");
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  // Reads AB and the blank, which give state 0, and stops at the bracket with state 2.
  while (scanner.gettoken(token) < 2) {
  }
  ASSERT_EQ(conditions_.length(), 1u);
  // The bracket is the fourth byte and is already consumed when the report is written, hence
  // column 4.
  EXPECT_NE(std::string(conditions_[0].message.c_str()).find("column 4"), std::string::npos)
      << conditions_[0].message.c_str();
}

TEST_F(ScannerTest, DataTextIsEmptiedByEveryToken) {
  const Dstring text("'abc',");
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  scanner.gettoken(token);
  EXPECT_EQ(scanner.getDstring(), "abc");
  scanner.gettoken(token);
  // The comma has no data text, yet the text of the string is gone. A caller must take what it
  // needs before the next gettoken.
  EXPECT_EQ(scanner.getDstring().length(), 0u);
}

struct ConversionCase {
  const char* number;
  // Wider than the 32-bit target, as the rounded value is handed back even when the state reports
  // an overflow.
  long asInt;
  ExState intState;
  unsigned long asUnsigned;
  ExState unsignedState;
  ExState floatState;
};

// Halves are rounded away from zero: 2.5 gives 3 and -2.5 gives -3. The range check looks at the
// number before rounding, so 2147483647.4 is refused as a signed value although it rounds to the
// limit, and -0.2 is refused as an unsigned one although it rounds to 0. Numbers beyond long stop
// at its limits, and negative ones give 0 when unsigned.
const ConversionCase kConversions[] = {
    {"2.5", 3, 0, 3, 0, 0},
    {"-2.5", -3, 0, 0, 2, 0},
    {"0", 0, 0, 0, 0, 0},
    {"-0.2", 0, 0, 0, 2, 0},
    {"2147483647", 2147483647, 0, 2147483647, 0, 0},
    {"2147483647.4", 2147483647, 2, 2147483647, 0, 0},
    {"-2147483648", -2147483648L, 0, 0, 2, 0},
    {"4294967294.6", 4294967295L, 2, 4294967295UL, 0, 0},
    {"4294967295.5", 4294967296L, 2, 4294967296UL, 2, 0},
    {"3.4E38", 9223372036854775807L, 2, 18446744073709551615UL, 2, 0},
    {"-1E39", -9223372036854775807L - 1, 2, 0, 2, 2},
    {"1E999", 9223372036854775807L, 2, 18446744073709551615UL, 2, 2},
};

class ConversionTest : public testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionTest, RoundsAndChecksTheRange) {
  const ConversionCase& c = GetParam();
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  const Dstring text(c.number);
  ScannerCommand scanner(text, loader);
  ScannerBase::Token token;
  ASSERT_EQ(scanner.gettoken(token), 0);
  // Set to a value no row expects, so a conversion that leaves state unwritten is noticed.
  ExState state = -1;
  EXPECT_EQ(scanner.getDoubleAsInt32(state), c.asInt);
  EXPECT_EQ(state, c.intState);
  EXPECT_EQ(scanner.getDoubleAsUint32(state), c.asUnsigned);
  EXPECT_EQ(state, c.unsignedState);
  // Only the state is of interest here, so the converted value is dropped.
  scanner.getDoubleAsFloat(state);
  EXPECT_EQ(state, c.floatState);
  // A refused conversion adds one condition. For 1E999 all three fail and three reports are
  // expected; for -0.2 only the unsigned one fails, which makes one.
  const unsigned long reports = (c.intState != 0) + (c.unsignedState != 0) + (c.floatState != 0);
  EXPECT_EQ(Tokens(conditions), Strings(reports, "PARSER_RANGE_OVERFLOW"));
}

INSTANTIATE_TEST_SUITE_P(Numbers, ConversionTest, testing::ValuesIn(kConversions));

TEST_F(ScannerTest, RangeOverflowNamesTheNumberAndTheLimits) {
  const Dstring text("-0.2");
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  scanner.gettoken(token);
  ExState state;
  scanner.getDoubleAsUint32(state);
  ASSERT_EQ(conditions_.length(), 1u);
  // The message shows the number as scanned, not the rounded 0, which would seem to lie inside the
  // range.
  EXPECT_STREQ(conditions_[0].message.c_str(), "Number -0.2 is outside the range 0 to 4294967295");
}

struct HexCase {
  const char* text;
  std::string data;
  ExState state;
};

// Two digits make one byte, in upper or lower case, so 00FF10 becomes three bytes. An odd number
// of digits or a character that is no hex digit gives state 2 and leaves the text as it was.
const HexCase kHexCases[] = {
    {"'0a1B'", std::string("\x0a\x1b", 2), 0},
    {"'00FF10'", std::string("\x00\xff\x10", 3), 0},
    {"''", "", 0},
    {"'abc'", "abc", 2},
    {"'0g'", "0g", 2},
};

class HexTest : public testing::TestWithParam<HexCase> {};

TEST_P(HexTest, TurnsDigitPairsIntoBytes) {
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  const Dstring text(GetParam().text);
  ScannerCommand scanner(text, loader);
  ScannerBase::Token token;
  // The string has to be scanned first, because convertHexBin works on the data text of the
  // current token.
  scanner.gettoken(token);
  EXPECT_EQ(scanner.convertHexBin(), GetParam().state);
  // Read after the conversion, which replaces the digits with the bytes in the same data text.
  EXPECT_EQ(BytesOf(scanner.getDstring()), GetParam().data);
  EXPECT_EQ(Tokens(conditions), GetParam().state == 0 ? kNoScannerConditions : Strings{"PARSER_HEX_STRING_NOT_VALID"});
}

INSTANTIATE_TEST_SUITE_P(Strings, HexTest, testing::ValuesIn(kHexCases));

TEST_F(ScannerTest, StringBeforeColumnMarksCutEnds) {
  const Dstring text("ABCDE,0123456789012345678,XYZ");  // 29 bytes
  ScannerCommand scanner(text, loader_);
  ScannerBase::Token token;
  // Nothing has been consumed yet, so only the mark for the text that follows is left.
  EXPECT_EQ(scanner.getStringBeforeColumn(20), "...");
  scanner.gettoken(token);
  // Five bytes fit into the limit of 20, so the front has no mark.
  EXPECT_EQ(scanner.getStringBeforeColumn(20), "ABCDE...");
  scanner.gettoken(token);
  scanner.gettoken(token);  // the number ends at column 25
  // At column 25 the last 20 bytes start at column 5, with the comma. Text is cut off before and
  // behind them, so both ends are marked.
  EXPECT_EQ(scanner.getStringBeforeColumn(20), "...,0123456789012345678...");
  while (scanner.gettoken(token) == 0 && token != ScannerBase::PROGRAM_MESSAGE_TERMINATOR) {
  }
  // At the end of the text nothing follows, so only the front is marked.
  EXPECT_EQ(scanner.getStringBeforeColumn(3), "...XYZ");
}

TEST(ScannerTokenNames, NonDecimalSharesTheDecimalNameAndUnknownIsNamed) {
  // Two tokens share this name, so a name cannot be turned back into its token.
  EXPECT_EQ(ScannerBase::getTokenString(ScannerBase::NON_DECIMAL_NUMERIC_PROGRAM_DATA),
            "DECIMAL_NUMERIC_PROGRAM_DATA");
  EXPECT_EQ(ScannerBase::getTokenString(ScannerBase::SEMICOLONE), "SEMICOLONE");
  EXPECT_EQ(ScannerBase::getTokenString(ScannerBase::PIN_NAME), "PIN_NAME");
  // 21 is the first value behind the last token and -1 lies below the first, so both ends of the
  // range check are covered.
  EXPECT_EQ(ScannerBase::getTokenString(static_cast<ScannerBase::Token>(21)), "UNKNOWN");
  EXPECT_EQ(ScannerBase::getTokenString(static_cast<ScannerBase::Token>(-1)), "UNKNOWN");
}

TEST_F(ScannerTest, RestoredContextContinuesTheOuterText) {
  const Dstring outer("A;B");
  const Dstring inner("X");
  ScannerCommand scanner(outer, loader_);
  ScannerBase::Token token;
  scanner.gettoken(token);
  // Has to come before adoptString, which replaces the text and position that are to be kept.
  scanner.SaveContext();
  scanner.adoptString(inner);
  scanner.gettoken(token);
  EXPECT_STREQ(scanner.getMnemonic(), "X");
  scanner.RestoreContext();
  // Column 1 is the place behind the A, so the outer text goes on with the semicolon and does not
  // start over.
  EXPECT_EQ(scanner.getColumn(), 1u);
  scanner.gettoken(token);
  EXPECT_EQ(token, ScannerBase::SEMICOLONE);
  scanner.gettoken(token);
  EXPECT_STREQ(scanner.getMnemonic(), "B");
}

}  // namespace
