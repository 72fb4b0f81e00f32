// settingtext_test.cpp - the texts of setting export and import: lists, templates, lines and commands
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exportsuffixes.h"
#include "settingexport.h"
#include "settingimport.h"

namespace {

using TextList = std::vector<std::string>;

}  // namespace

// Checks the text helpers of export and import with tables of input and expected output, without
// an application or a parser. The cases go from looking up suffix lists and splitting answers,
// through filling in templates, to turning a script into a command list and putting the handle in
// front of its commands. Many rows are edge cases whose exact result is fixed here, down to single
// blanks.
TEST(SettingText, SuffixListsHaveTheirTotals) {
  int terminalLists = 0;
  int connectorLists = 0;
  for (const ExportSuffixList& list : ExportSuffixLists()) {
    // The comparison adds 1 when true. Lists are told apart by the first letter of their name, so
    // the K list counts in neither total.
    terminalLists += list.name[0] == 'T';
    connectorLists += list.name[0] == 'C';
  }
  EXPECT_EQ(terminalLists, 23);
  EXPECT_EQ(connectorLists, 20);
  struct Case {
    char family;
    const char* key;
    const char* type;
    const char* name;
    std::size_t suffixes;
  };
  const Case cases[] = {{'T', "PDAT", "R2390A", "T1", 14},    {'T', "PDAT", "R2312A", "T4", 14},
                        {'T', "PDAT", "FE_R2385A", "T10", 29}, {'T', "PPUL", "FE_S2346A", "T23", 16},
                        {'C', "R2396A", "", "C4", 6},         {'C', "R2385A", "FE_R2385A", "C16", 31},
                        {'C', "R2336A", "FE_R2336A", "C21", 3}, {'K', "-", "R2353A", "K", 7}};
  for (const Case& c : cases) {
    const ExportSuffixList* list = FindExportSuffixList(c.family, c.key, c.type);
    ASSERT_NE(list, nullptr) << c.name;
    EXPECT_EQ(list->name, c.name);
    EXPECT_EQ(list->suffixes.size(), c.suffixes) << c.name;
  }
  // A type is found only together with its key: R2390A has a list under PDAT, but none under PPUL.
  EXPECT_EQ(FindExportSuffixList('T', "PPUL", "R2390A"), nullptr);
  EXPECT_TRUE(HasConnectorLists("S2313A"));
  EXPECT_FALSE(HasConnectorLists("R2350B"));
}

// An empty text gives no items rather than one empty item, while a trailing comma does add an
// empty one. Quotes inside the text are removed as well as the outer pair. A pin id may end in
// three digits or two: "0102003" and "010203" both give 1, 2, 3.
TEST(SettingText, CommaListsQuotesAndPinIds) {
  EXPECT_EQ(SplitCommaList(""), TextList{});
  EXPECT_EQ(SplitCommaList("a"), TextList{"a"});
  EXPECT_EQ(SplitCommaList("a,b,"), (TextList{"a", "b", ""}));
  EXPECT_EQ(StripQuotes("\"R2\"3\""), "R23");
  int g = -1, m = -1, c = -1;
  SplitPinId("0102003", g, m, c);
  EXPECT_EQ(std::vector<int>({g, m, c}), std::vector<int>({1, 2, 3}));
  SplitPinId("010203", g, m, c);
  EXPECT_EQ(std::vector<int>({g, m, c}), std::vector<int>({1, 2, 3}));
}

// The last argument selects the first or second part of the method. ERAT lands directly under OPT,
// not under POW, and a part the method lacks leaves just the template without its star.
TEST(SettingText, OpticalTemplatesFollowTheMethodAnswer) {
  struct Case {
    const char* method;
    const char* first;
    const char* second;
  };
  const Case cases[] = {{"AVER_ERAT", ":OUTP:OPT:POW:AVER", ":OUTP:OPT:ERAT"},
                        {"AVER_MAMP", ":OUTP:OPT:POW:AVER", ":OUTP:OPT:POW:MAMP"},
                        {"HIGH_LOW", ":OUTP:OPT:POW:HIGH", ":OUTP:OPT:POW:LOW"},
                        {"AVER", ":OUTP:OPT:POW:AVER", ":OUTP:OPT:POW:"},
                        {"", ":OUTP:OPT:POW:", ":OUTP:OPT:POW:"}};
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandOpticalTemplate(":OUTP:OPT:POW:*", c.method, 0), c.first) << c.method;
    EXPECT_EQ(ExpandOpticalTemplate(":OUTP:OPT:POW:*", c.method, 1), c.second) << c.method;
  }
}

TEST(SettingText, ScriptBecomesACommandListWithJoinedAndUnclosedItems) {
  struct Case {
    const char* script;
    const char* list;
  };
  // Double quotes enclose the list's items, so those within a command become single ones. A
  // comment is cut off but the blank before it stays. A line ending in a semicolon takes in the
  // next command, even across an empty line; if none follows, the item stays unclosed, as with
  // ":LAST 5;".
  const Case cases[] = {
      {"", "()"},
      {"// comment\n\n   \t\n", "()"},
      {":A 1\n:B \"x\"\n", "((\":A 1\"),(\":B 'x'\"))"},
      {"  :A 1 // note\n", "((\":A 1 \"))"},
      {":MULT  2;\n\n:DIV 3\n:E 4\n", "((\":MULT  2;:DIV 3\"),(\":E 4\"))"},
      {":A 1; \t\n:B 2", "((\":A 1; \t:B 2\"))"},
      {":A 1\n:LAST 5;\n", "((\":A 1\"),(\":LAST 5;)"},
      {":A 1/", "((\":A 1\"))"},
  };
  for (const Case& c : cases) {
    std::string list;
    ExportToCommandList(c.script, list);
    EXPECT_EQ(list, c.list) << c.script;
  }
}

TEST(SettingText, LinesGetAColonAndCommandsAreRootedOutsideStrings) {
  EXPECT_EQ(PrefixLine(":A 1"), ":A 1");
  EXPECT_EQ(PrefixLine("   :A 1"), "   :A 1");
  EXPECT_EQ(PrefixLine("A 1;"), ":A 1;\n");
  struct Case {
    const char* command;
    const char* rooted;
  };
  // The handle goes in only where a semicolon is directly followed by a colon outside both kinds
  // of quotes. A blank between the two, or a semicolon at the very start, leaves the text alone; a
  // carriage return at the end is dropped.
  const Case cases[] = {
      {"_H:A 1;:B 2\r", "_H:A 1;:_H:B 2"},
      {"_H:A \"x;:y\";:B 'p;:q'", "_H:A \"x;:y\";:_H:B 'p;:q'"},
      {"_H:A 1; :B 2", "_H:A 1; :B 2"},
      {";:A", ";:A"},
  };
  for (const Case& c : cases) EXPECT_EQ(RootEachCommand(c.command, "_H"), c.rooted) << c.command;
}
