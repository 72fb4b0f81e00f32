// descriptorfile_test.cpp - reading the descriptor data file: tables, "like" clauses and problems
#include "descriptorfile.h"

#include <gtest/gtest.h>

#include "descriptorsource.h"

namespace {

using Strings = std::vector<std::string>;

// Descriptor data is fed to DescriptorFile::Read as literal texts, and three results are checked:
// the expanded tables, the C++ source that DescriptorSource writes from them, and the problems
// with their line and reason. ReadClean serves the tests that expect no problem, while the problem
// tests call Read directly and look at Problems. Several texts start with kBase, the table that
// later ones are written like. Each property name in an entry must be in this set or be listed
// with @unexported, which is why Z is refused below.
const std::set<std::string> kNames = {"A", "B", "C", "D", "E", "PERIOD", "PRODNO", "OPC"};

// Reduces a table to the notations of its entries, so that content and order are compared in one
// step. Extras such as reset or dkey are not part of a notation and need checks of their own.
Strings Notations(const DescriptorTable& table) {
  Strings notations;
  for (const DescriptorEntry& entry : table.entries) notations.push_back(entry.Notation());
  return notations;
}

// Each problem becomes a test failure of its own, but not a fatal one, so the file is still
// returned and the caller's checks run.
DescriptorFile ReadClean(const std::string& text) {
  DescriptorFile file;
  file.Read(text, kNames);
  for (const DataProblem& problem : file.Problems())
    ADD_FAILURE() << FormatProblem("test.txt", problem);
  return file;
}

const char kBase[] =
    "@module 0 \"base\" rows 5 requires 2 anyof all\n"
    "A/u\nB/s reset=\"b\"\nC/f/0010\nD ^3\nE/d =4\n";

TEST(DescriptorFile, ExpandsTablesWrittenLikeEarlierOnes) {
  const DescriptorFile file = ReadClean(std::string(kBase) +
                                        "@module 1 \"derived\" rows 7 requires none anyof 3 4\n"
                                        "like module 0\n"
                                        "without B/s, D ^3\n"
                                        "with PERIOD/d =6, B/s after C/f/0010\n"
                                        "with OPC ^11 at start\n"
                                        "with PRODNO/s after C/f/0010\n"
                                        "set E/d =4 reset=2.5 dkey=7\n");
  const DescriptorTable* derived = file.Find(TableKind::Module, 1);
  ASSERT_NE(derived, nullptr);
  // The base A B C D E loses B and D, which leaves A C E. PERIOD and B then go in behind C, and
  // OPC goes to the start. PRODNO also names C as its place but lands behind B, because a later
  // insertion at the same entry follows the earlier ones. That makes the seven rows stated in the
  // directive.
  EXPECT_EQ(Notations(*derived),
            (Strings{"OPC ^11", "A/u", "C/f/0010", "PERIOD/d =6", "B/s", "PRODNO/s", "E/d =4"}));
  // The set clause changes extras only, so E/d =4 looks the same in the list above and its new
  // values have to be checked here.
  EXPECT_EQ(derived->entries.back().reset, "2.5");
  EXPECT_EQ(derived->entries.back().driverKey, 7);
  // A mask has one bit for each number listed: anyof 3 4 gives 0x08 | 0x10 = 0x18, and requires
  // none gives 0.
  EXPECT_EQ(derived->anyOf, (1ul << 3) | (1ul << 4));
  EXPECT_EQ(derived->required, 0u);
  // The earlier table keeps its own extras.
  EXPECT_EQ(file.Find(TableKind::Module, 0)->entries[4].reset, "");
}

TEST(DescriptorFile, ReadsRegistriesFrontEndsAndSharedTables) {
  const DescriptorFile file = ReadClean(
      "@product \"R2385A#001\" 8\n"
      "@grouptype 17 \"R2390\" \"R2319\"\n"
      "@grouping groups 1 2 types \"R2318A\" \"R2318B\"\n"
      "@group 0 \"group\" rows 1 requires 3 anyof 16 17\nA/u\n"
      "@group 1 same 0 requires 8 anyof 16\n"
      "@frontend 1 \"FE_X\" rows 2 connectors \"TRIG OUT\" \"~Q\"\nA/u [2]\nB/s\n");
  // Both lookups must give the same address: a group written with same shares the table of the
  // other and is no copy of it.
  EXPECT_EQ(file.Find(TableKind::Group, 1), file.Find(TableKind::Group, 0));
  const DescriptorTable* frontEnd = file.Find(TableKind::FrontEnd, 1);
  ASSERT_NE(frontEnd, nullptr);
  EXPECT_EQ(frontEnd->key, "FE_X");
  EXPECT_EQ(frontEnd->connectors, (Strings{"TRIG OUT", "~Q"}));
  ASSERT_EQ(file.Products().size(), 1u);
  EXPECT_EQ(file.Products()[0].bit, 8);
  EXPECT_EQ(file.GroupTypes().size(), 2u);
  EXPECT_EQ(file.Groupings()[0].groupNumbers, (std::vector<int>{1, 2}));

  const std::string source = DescriptorSource(file);
  // Connectors are numbered from 1 in the order of the directive, and an entry with pin number 0
  // and no name ends the list.
  EXPECT_NE(source.find("const DescriptorPinName kFrontEnd1Pins[] = {{1, \"TRIG OUT\"}, {2, "
                        "\"~Q\"}, {0, nullptr}};"),
            std::string::npos);
  // The front end's key becomes a row of its own that spans pins 1 to 2, for its two connectors,
  // and carries the pin list.
  EXPECT_NE(
      source.find("{\"FE_X\", 1, 0, 0x1000, nullptr, \"\", 0, nullptr, 1, 2, kFrontEnd1Pins,"),
      std::string::npos);
  // The pin range [2] gives the first and last pin 2, 2. B/s names no pins, and its row below
  // spans all the connectors, 1 to 2.
  EXPECT_NE(source.find("{\"A\", 2, 0, 0x1000, nullptr, \"\", 0, nullptr, 2, 2, nullptr,"),
            std::string::npos);
  EXPECT_NE(source.find("{\"B\", 3, 0, 0x1000, nullptr, \"\", 0, nullptr, 1, 2, nullptr,"),
            std::string::npos);
  // Two registry rows point to the one table kGroup0, each with its own masks. For group 0,
  // requires 3 is 1 << 3 = 0x00008, and anyof 16 17 is 0x10000 | 0x20000 = 0x30000; for group 1,
  // requires 8 is 0x00100.
  EXPECT_NE(source.find("    {kGroup0, 0x00008, 0x30000},\n    {kGroup0, 0x00100, 0x10000},\n"),
            std::string::npos);
  EXPECT_NE(source.find("{\"R2385A#001\", 8},"), std::string::npos);
  EXPECT_NE(source.find("{\"R2318B\", 2, kGroupNumbers0, kDisplayNames0},"), std::string::npos);
}

TEST(DescriptorFile, WritesResetValuesLinksAndFactories) {
  const DescriptorFile file = ReadClean(
      "@module 0 \"m\" rows 3 requires 2 anyof all\n"
      "PERIOD/d/0010 =6 reset=1e-08 hkey=40 hdlr=PropHdlrPeriod\n"
      "PRODNO/s reset=\"R2350B\" prop=Constant attr=\"(\\\"s\\\")\"\n"
      "OPC ^11\n");
  const std::string source = DescriptorSource(file);
  // A numeric reset value becomes a named constant, because the row holds a pointer to it. A text
  // value such as "R2350B" stands in the row directly.
  EXPECT_NE(source.find("const double kModule0Reset0 = 1e-08;"), std::string::npos);
  // The last field holds the link, and its top bit tells the two kinds apart: the external link =6
  // is written as 0x80000006, the reference ^11 of OPC as plain 0x0000000B.
  EXPECT_NE(
      source.find("{\"PERIOD\", 5, 0, 0x0010, &kModule0Reset0, \"\", 0, nullptr, 0, 0, nullptr, "
                  "40, \"PropHdlrPeriod\", 0, nullptr, 0x80000006},"),
      std::string::npos);
  EXPECT_NE(source.find("{\"PRODNO\", 3, 0, 0x1000, \"R2350B\", \"(\\\"s\\\")\", 0, \"Constant\","),
            std::string::npos);
  // A reference has no data type, so its type field is 0, and its flags are the default 0x1000.
  EXPECT_NE(
      source.find("{\"OPC\", 0, 0, 0x1000, nullptr, \"\", 0, nullptr, 0, 0, nullptr, 0, nullptr, "
                  "0, nullptr, 0x0000000B},"),
      std::string::npos);
  EXPECT_NE(source.find("{kEndOfTableName,"), std::string::npos);
}

TEST(DescriptorFile, ReportsProblemsWithLineAndReason) {
  const struct {
    // The text is a std::string, unlike the reason, because many cases are put together from kBase
    // and a tail.
    std::string text;
    int line;
    const char* reason;
  } cases[] = {
      {"A/u\n", 1, "an entry outside a table"},
      {"@colour 1\n", 1, "unknown directive @colour"},
      {"@product R2350B 2\n", 1, "@product needs a quoted product text and a bit from 1 to 15"},
      {"@product \"X\" 2\n@product \"X\" 3\n", 2, "product \"X\" is given twice"},
      {"@grouptype 15 \"X\"\n", 1,
       "@grouptype needs the bit 16 or 17 and at least one quoted text"},
      {"@grouping groups 1 types\n", 1, "@grouping needs group numbers and quoted module types"},
      {"@unexported X\n", 1, "@unexported needs one quoted name"},
      {"@frontend 0 \"X\" rows 0 connectors \"Q\"\n", 1, "@frontend needs a table number from 1"},
      {"@module 0 rows 0 requires 2\n", 1,
       "module table 0 needs its registry masks (requires, anyof)"},
      {"@module 0 rows 0 requires 18 anyof all\n", 1,
       "requires needs bits from 1 to 17, \"none\" or \"all\""},
      {"@module 0 \"m\" requires 2 anyof all\n", 1,
       "module table 0 needs either its row count (rows) or the table it shares (same)"},
      {"@frontend 1 \"X\" rows 0\n", 1,
       "frontend table 1 needs its quoted table key and its connectors"},
      {"@group 0 same 0 requires 2 anyof 16\n", 1,
       "group table 0 shares an undefined table or one that is itself shared"},
      {"@module 0 \"m\" rows 0 requires 2 anyof all colour\n", 1,
       "unexpected \"colour\" in the directive of module table 0"},
      {std::string(kBase) + "@module 0 \"again\" rows 0 requires 2 anyof all\n", 7,
       "module table 0 is already defined on line 1"},
      {"@module 0 \"m\" rows 2 requires 2 anyof all\nA/u\n", 1,
       "module table 0 has 1 rows, 2 stated"},
      {"@module 0 \"m\" rows 1 requires 2 anyof all\nZ/u\n", 2,
       "\"Z\" is no exported property name"},
      {"@module 0 \"m\" rows 1 requires 2 anyof all\nA/u [1]\n", 2,
       "A: only front-end rows name pins"},
      {std::string(kBase) + "@module 1 \"d\" rows 5 requires 2 anyof all\nA/u\nlike module 0\n", 9,
       "\"like\" must be the first line of a table"},
      {std::string(kBase) + "@module 1 \"d\" rows 5 requires 2 anyof all\nlike module 7\n", 8,
       "there is no earlier module 7 table"},
      {std::string(kBase) + "@module 1 \"d\" rows 5 requires 2 anyof all\nlike group 0\n", 8,
       "\"like\" needs \"module\" and the number of an earlier table"},
      {"@module 0 \"m\" rows 0 requires 2 anyof all\nwithout A/u\n", 2,
       "\"without \" needs a \"like\" line before it"},
      {std::string(kBase) + "@module 1 \"d\" rows 5 requires 2 anyof all\nlike module 0\nA/u\n", 9,
       "a table written \"like\" another takes only clauses"},
      {std::string(kBase) +
           "@module 1 \"d\" rows 4 requires 2 anyof all\nlike module 0\nwithout B/u\n",
       9, "B/u is not an entry of module table 0"},
      {std::string(kBase) +
           "@module 1 \"d\" rows 3 requires 2 anyof all\nlike module 0\nwithout A/u, A/u\n",
       9, "A/u is left out twice"},
      {std::string(kBase) +
           "@module 1 \"d\" rows 6 requires 2 anyof all\nlike module 0\nwith A/u\n",
       9, "\"with\" needs \"after ENTRY\" or \"at start\" at its end"},
      {std::string(kBase) + "@module 1 \"d\" rows 5 requires 2 anyof all\nlike module 0\nset A/u\n",
       9, "\"set\" needs at least one key=value"},
      {"@module 1 \"m\" rows 0 requires 2 anyof all\n", 0,
       "module table 0 is missing: tables are numbered without gaps"},
      {"# only a comment\n", 0, "no tables"},
  };
  for (const auto& c : cases) {
    DescriptorFile file;
    file.Read(c.text, kNames);
    // This has to be an ASSERT, since the next two checks index the first problem.
    ASSERT_FALSE(file.Problems().empty()) << c.text;
    // Only the first problem is compared; a text may cause further ones without failing the case.
    EXPECT_EQ(file.Problems()[0].line, c.line) << c.text;
    EXPECT_EQ(file.Problems()[0].reason, c.reason) << c.text;
  }
}

// The one problem expected comes from the clause. The first table may hold A/u twice, but "without
// A/u" does not say which of the two is meant and is refused.
TEST(DescriptorFile, AnEntryOccurringTwiceCannotBeNamed) {
  DescriptorFile file;
  file.Read(
      "@module 0 \"m\" rows 2 requires 2 anyof all\nA/u\nA/u\n"
      "@module 1 \"d\" rows 1 requires 2 anyof all\nlike module 0\nwithout A/u\n",
      kNames);
  ASSERT_EQ(file.Problems().size(), 1u);
  EXPECT_EQ(file.Problems()[0].reason, "A/u occurs 2 times in module table 0");
}

// FE_INFO_MASK is not in kNames, so the entry passes only because the @unexported line lists it.
TEST(DescriptorFile, UnexportedNamesAreAllowedOnlyWhenListed) {
  DescriptorFile file;
  file.Read(
      "@unexported \"FE_INFO_MASK\"\n@module 0 \"m\" rows 1 requires 2 anyof all\nFE_INFO_MASK/u\n",
      kNames);
  EXPECT_TRUE(file.Problems().empty());
}

}  // namespace
