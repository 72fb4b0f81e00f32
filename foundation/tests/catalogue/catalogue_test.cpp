// catalogue_test.cpp - the catalogue compiler accepts sound .msg files and names file, line and reason of bad ones
#include "catalogue.h"

#include <gtest/gtest.h>

namespace {

// Feeds catalogue text to AddFile under made-up file names and checks the entries kept and the
// problems gathered. A table of bad texts drives one parameterized test, where each row must give
// exactly one problem. The other tests cover sound lines, clashes between files and several bad
// lines in one file. Problems are collected instead of ending the reading, so sound lines after a
// bad one still become entries.
struct BadCatalogue {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  const char* text;
  // Counted from 1; 0 means that the problem concerns the whole file.
  int line;
  // Only a part of the expected reason, searched for in the full text.
  const char* reason;
};

// Each text is otherwise sound, so that no second problem hides the one meant: the duplicate token
// has its own id and the duplicate id its own token. ArgumentWithoutSlot has a highest slot that
// matches ARGS, yet @1 is missing, so comparing the highest slot alone is not enough. A message
// before the block line must not bring a further report that the block is missing.
const BadCatalogue kBadCatalogues[] = {
    {"EmptyFile", "", 0, "no \"@block FIRST LAST\" line"},
    {"MessageBeforeBlock", "# comment\nA_B 0 1000 NOTE Text\n", 2, "must begin with \"@block"},
    {"BlockWithoutLast", "@block 1000\n", 1, "expected \"@block FIRST LAST\""},
    {"BlockReversed", "@block 1999 1000\n", 1, "expected \"@block FIRST LAST\""},
    {"SecondBlock", "@block 1000 1999\n@block 2000 2999\n", 2, "second @block line"},
    {"MissingTemplate", "@block 1000 1999\nA_B 0 1000 NOTE\n", 2, "expected TOKEN ARGS ID LEVEL template"},
    {"BadTokenCharacter", "@block 1000 1999\nA-B 0 1000 NOTE Text\n", 2, "token \"A-B\" must be"},
    {"TokenStartsWithDigit", "@block 1000 1999\n1AB 0 1000 NOTE Text\n", 2, "token \"1AB\" must be"},
    {"ArgsNotANumber", "@block 1000 1999\nA_B x 1000 NOTE Text\n", 2, "ARGS \"x\" is not a number"},
    {"ArgsTooLarge", "@block 1000 1999\nA_B 10 1000 NOTE Text\n", 2, "ARGS \"10\" is not a number"},
    {"NegativeId", "@block 1000 1999\nA_B 0 -5 NOTE Text\n", 2, "ID \"-5\" is not a number"},
    {"IdBelowBlock", "@block 1000 1999\nA_B 0 999 NOTE Text\n", 2, "id 999 is outside the block 1000-1999"},
    {"IdAboveBlock", "@block 1000 1999\nA_B 0 2000 NOTE Text\n", 2, "id 2000 is outside the block"},
    {"BadLevel", "@block 1000 1999\nA_B 0 1000 Error Text\n", 2, "level \"Error\" is not NOTE"},
    {"ArgsAboveSlots", "@block 1000 1999\nA_B 2 1000 NOTE Text @1\n", 2, "ARGS is 2 but the highest slot is @1"},
    {"ArgsBelowSlots", "@block 1000 1999\nA_B 1 1000 NOTE @1 and @2\n", 2, "ARGS is 1 but the highest slot is @2"},
    {"ArgsWithoutSlots", "@block 1000 1999\nA_B 1 1000 NOTE Text\n", 2, "ARGS is 1 but the highest slot is missing"},
    {"ArgumentWithoutSlot", "@block 1000 1999\nA_B 2 1000 NOTE Only @2\n", 2, "argument 1 has no slot @1"},
    {"RepeatedSlot", "@block 1000 1999\nA_B 1 1000 NOTE @1 and @1\n", 2, "slot @1 appears more than once"},
    {"SlotZero", "@block 1000 1999\nA_B 0 1000 NOTE Value @0\n", 2, "slot @0 names no argument"},
    {"CarriageReturn", "@block 1000 1999\nA_B 0 1000 NOTE Text\r\n", 2, "carriage return in line"},
    {"DuplicateToken", "@block 1000 1999\nA_B 0 1000 NOTE One\nA_B 0 1001 NOTE Two\n", 3,
     "token A_B is already defined at basetypes.msg:2"},
    {"DuplicateId", "@block 1000 1999\nA_B 0 1000 NOTE One\nC_D 0 1000 NOTE Two\n", 3,
     "id 1000 is already used by A_B at basetypes.msg:2"},
};

class BadCatalogueTest : public testing::TestWithParam<BadCatalogue> {};

TEST_P(BadCatalogueTest, ReportsLineAndReason) {
  Catalogue catalogue;
  // The duplicate rows quote this file name in their reasons, so both must change together.
  catalogue.AddFile("basetypes.msg", GetParam().text);
  // Fatal, because the first problem is read next.
  ASSERT_EQ(catalogue.Problems().size(), 1u);
  const CatalogueProblem& problem = catalogue.Problems()[0];
  EXPECT_EQ(problem.file, "basetypes.msg");
  EXPECT_EQ(problem.line, GetParam().line);
  EXPECT_NE(problem.reason.find(GetParam().reason), std::string::npos) << problem.reason;
}

INSTANTIATE_TEST_SUITE_P(Lines, BadCatalogueTest, testing::ValuesIn(kBadCatalogues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Catalogue, ReadsEveryFieldOfSoundLines) {
  Catalogue catalogue;
  // Mixes the permitted forms: indented comments, an empty line, tabs or several blanks between
  // fields, blanks after the template, ids at both ends of the block and ids out of order. An @
  // without a digit after it is plain text and needs no argument.
  catalogue.AddFile("parser.msg",
                    "# parser messages\n"
                    "\n"
                    "@block 10000 10999\n"
                    "   # indented comment\n"
                    "PARSER_SYNTAX   2 10000 ERROR  Syntax error at column @2 in \"@1\"   \n"
                    "PARSER_Mixed_9  0 10999\tFATAL\tOut of memory\n"
                    "NOTE_AT_SIGN    0 10001 NOTE mail @ home, @x stays\n");
  ASSERT_TRUE(catalogue.Problems().empty()) << FormatProblem(catalogue.Problems()[0]);
  ASSERT_EQ(catalogue.Entries().size(), 3u);
  const CatalogueEntry& first = catalogue.Entries()[0];
  EXPECT_EQ(first.token, "PARSER_SYNTAX");
  EXPECT_EQ(first.args, 2);
  EXPECT_EQ(first.id, 10000);
  // Levels are stored as numbers: NOTE is 0, ERROR 2 and FATAL 3.
  EXPECT_EQ(first.level, 2);
  EXPECT_EQ(first.text, "Syntax error at column @2 in \"@1\"");
  EXPECT_EQ(first.file, "parser.msg");
  // Comments and empty lines count: two lines, the block line and the indented comment come before
  // this message.
  EXPECT_EQ(first.line, 5);
  EXPECT_EQ(catalogue.Entries()[1].level, 3);
  EXPECT_EQ(catalogue.Entries()[1].text, "Out of memory");
  EXPECT_EQ(catalogue.Entries()[2].level, 0);
}

// Tokens must be unique across all files, not just within one. The block 1500-2500 overlaps those
// of both earlier files, but only the first overlap is reported.
TEST(Catalogue, FindsDuplicatesAndOverlapsAcrossFiles) {
  Catalogue catalogue;
  catalogue.AddFile("a.msg", "@block 1000 1999\nA_B 0 1000 NOTE One\n");
  catalogue.AddFile("b.msg", "@block 2000 2999\nA_B 0 2000 NOTE Two\n");
  catalogue.AddFile("c.msg", "@block 1500 2500\nE_F 0 1500 NOTE Three\n");
  ASSERT_EQ(catalogue.Problems().size(), 2u);
  EXPECT_EQ(FormatProblem(catalogue.Problems()[0]), "b.msg:2: token A_B is already defined at a.msg:2");
  EXPECT_EQ(FormatProblem(catalogue.Problems()[1]),
            "c.msg:1: block 1500-2500 overlaps the block 1000-1999 of a.msg");
  // Only the message of a.msg remains: the repeated token is dropped, and so is the message below
  // the overlapping block, without a problem of its own.
  EXPECT_EQ(catalogue.Entries().size(), 1u);
}

// Id 10 lies just above the block 1-9 and LOUD is no level; A and D around them are still kept.
TEST(Catalogue, ReportsEveryBadLineOfAFile) {
  Catalogue catalogue;
  catalogue.AddFile("x.msg", "@block 1 9\nA 0 1 NOTE ok\nB 0 10 NOTE far\nC 0 2 LOUD x\nD 0 3 NOTE ok\n");
  ASSERT_EQ(catalogue.Problems().size(), 2u);
  EXPECT_EQ(catalogue.Problems()[0].line, 3);
  EXPECT_EQ(catalogue.Problems()[1].line, 4);
  EXPECT_EQ(catalogue.Entries().size(), 2u);
}

TEST(Catalogue, WholeFileProblemHasNoLineNumber) {
  EXPECT_EQ(FormatProblem({"empty.msg", 0, "no \"@block FIRST LAST\" line"}),
            "empty.msg: no \"@block FIRST LAST\" line");
}

}  // namespace
