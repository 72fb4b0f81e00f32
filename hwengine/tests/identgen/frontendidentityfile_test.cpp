// frontendidentityfile_test.cpp - the offline front-end identity data file: rows, problems, C++
#include "frontendidentityfile.h"

#include <gtest/gtest.h>

#include "descriptorfile.h"

namespace {

// Two front-end tables: a two-pin generator and a three-pin analyzer.
DescriptorFile Descriptors() {
  DescriptorFile file;
  file.Read("@frontend 1 \"GEN\" rows 2 connectors \"Q\" \"~Q\"\nPRODNO/s\nPIN_IN_CHANNEL/u\n"
            "@frontend 2 \"ANA\" rows 1 connectors \"IN\" \"~IN\" \".AUX\"\nPRODNO/s\n",
            {"PRODNO", "PIN_IN_CHANNEL"});
  for (const DataProblem& problem : file.Problems())
    ADD_FAILURE() << FormatProblem("descriptors.txt", problem);
  return file;
}

TEST(FrontEndIdentityFile, ReadsRowsAndWritesTheTable) {
  FrontEndIdentityFile identities;
  identities.Read("# comment\nGEN \"GEN_A\" \"KIND A\" 2 2 1,0 \"\"\n\n"
                  "ANA \"ANA_A\" \"ANA_A\" 1 1 1,0,0 \"T\"\n",
                  Descriptors());
  ASSERT_TRUE(identities.Problems().empty()) << identities.Problems()[0].reason;
  ASSERT_EQ(identities.Rows().size(), 2u);
  const FrontEndIdentityRow& analyzer = identities.Rows()[1];
  EXPECT_EQ(analyzer.type, "ANA");
  EXPECT_EQ(analyzer.product, "ANA_A");
  EXPECT_EQ(analyzer.connectionType, 1);
  EXPECT_EQ(analyzer.connectors, 1);
  EXPECT_EQ(analyzer.firstPins, "100");
  EXPECT_EQ(analyzer.terminal, "T");
  EXPECT_EQ(analyzer.line, 4);
  const std::string source = identities.Source();
  EXPECT_NE(source.find("{\"GEN\", \"GEN_A\", \"KIND A\", 2, 2, \"10\", \"\"},"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("kFrontEndIdentityCount = 2;"), std::string::npos);
}

TEST(FrontEndIdentityFile, RefusesBadLinesWithLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } const cases[] = {
      {"GEN \"G\" \"G\" 2 2 1,0\n", 1,
       "a front-end identity needs 7 columns: TYPE \"PRODNO\" \"KIND\" CONNTYPE CONNECTORS "
       "FIRST_PIN \"TERMINAL\""},
      {"R9999 \"G\" \"G\" 2 2 1,0 \"\"\n", 1,
       "\"R9999\" is no front-end table of the descriptor file"},
      {"GEN \"G\" \"G\" 2 2 1,0 \"\"\nGEN \"G\" \"G\" 2 2 1,0 \"\"\n", 2,
       "\"GEN\" is already described on line 1"},
      {"GEN G \"G\" 2 2 1,0 \"\"\n", 1, "the product number must stand in double quotes"},
      {"GEN \"G\" \"G\\\"\" 2 2 1,0 \"\"\n", 1,
       "the kind holds a quote, backslash or control character"},
      {"GEN \"G\" \"G\" 3 2 1,0 \"\"\n", 1, "connection type \"3\" is not 0, 1 or 2"},
      {"GEN \"G\" \"G\" 2 0 1,0 \"\"\n", 1, "connector count \"0\" is not 1 or 2"},
      {"ANA \"G\" \"G\" 1 2 1,0,0 \"\"\n", 1,
       "connector count 2 needs the front end's PIN_IN_CHANNEL row"},
      {"GEN \"G\" \"G\" 2 2 1,2 \"\"\n", 1, "first-pin list \"1,2\" holds \"2\", not 0 or 1"},
      {"ANA \"G\" \"G\" 1 1 1,0 \"\"\n", 1,
       "first-pin list \"1,0\" names 2 pins; the front end has 3"},
      {"GEN \"G\" \"G\" 2 2 1,0 T\n", 1, "the terminal must stand in double quotes"},
      {"GEN \"G\" \"G\" 2 2 1,0 \"\n", 1, "a double quote is not closed"},
      {"# nothing\n", 0, "no front-end identities"},
  };
  const DescriptorFile descriptors = Descriptors();
  for (const Case& c : cases) {
    FrontEndIdentityFile identities;
    identities.Read(c.text, descriptors);
    ASSERT_EQ(identities.Problems().size(), 1u) << c.text;
    EXPECT_EQ(identities.Problems()[0].line, c.line) << c.text;
    EXPECT_EQ(identities.Problems()[0].reason, c.reason) << c.text;
  }
}

TEST(FrontEndIdentityFile, ReportsEveryProblemAndWritesNoRowForThem) {
  FrontEndIdentityFile identities;
  identities.Read("GEN \"G\" \"G\" 2 9 1,0 \"\"\nANA \"A\" \"A\" 1 1 1,0,0 \"\"\nX\n",
                  Descriptors());
  ASSERT_EQ(identities.Problems().size(), 2u);
  EXPECT_EQ(FormatProblem("frontendidentities.txt", identities.Problems()[0]),
            "frontendidentities.txt:1: connector count \"9\" is not 1 or 2");
  EXPECT_EQ(identities.Problems()[1].line, 3);
  ASSERT_EQ(identities.Rows().size(), 1u);
  EXPECT_EQ(identities.Rows()[0].type, "ANA");
}

}  // namespace
