// namelist_test.cpp - the name-constant data file: accepted lines, refused lines, generated C++
#include "namelist.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameList, ReadsFamiliesAndConstantsInFileOrder) {
  NameList names;
  names.Read("# comment\n\n@family moduletype\nemptya \"\"\nr2318a  \"R2318A\"\n"
             "@family pointer\nprNameS2313A_OFFSET \"OFFSET\"\n");
  ASSERT_TRUE(names.Problems().empty());
  ASSERT_EQ(names.Entries().size(), 3u);
  EXPECT_EQ(names.Entries()[0].identifier, "emptya");
  EXPECT_EQ(names.Entries()[0].text, "");
  EXPECT_EQ(names.Entries()[1].text, "R2318A");
  EXPECT_EQ(names.Entries()[1].line, 5);
  EXPECT_EQ(names.Entries()[2].family, "pointer");
}

TEST(NameList, PropertyTextsAreThoseOfThePropertyAndPointerFamilies) {
  NameList names;
  names.Read("@family property\nprName_A \"A\"\n@family pointer\nprNameB \"B\"\n"
             "@family moduletype\nr2318a \"R2318A\"\n");
  ASSERT_TRUE(names.Problems().empty());
  EXPECT_EQ(names.PropertyTexts(), (std::set<std::string>{"A", "B"}));
}

TEST(NameList, RefusesBadLinesWithLineAndReason) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  } const cases[] = {
      {"r2318a \"R2318A\"\n", 1, "constant outside a valid \"@family\" section"},
      {"@family colours\n", 1, "unknown family \"colours\""},
      {"@family\n", 1, "\"@family\" needs a family name"},
      {"@family param extra\n", 1, "unexpected text \"extra\" after the family name"},
      {"@family param\n9param \"X\"\n", 2, "\"9param\" is not a C++ identifier"},
      {"@family param\nprName_X \"X\"\n", 2,
       "identifier \"prName_X\" of family param must begin with \"param\""},
      {"@family frontend\nFE_a X\n", 2, "the text of \"FE_a\" must stand in double quotes"},
      {"@family frontend\nFE_a \"X\n", 2, "the text has no closing double quote"},
      {"@family frontend\nFE_a \"X\" y\n", 2, "unexpected text after the closing double quote"},
      {"@family frontend\nFE_a \"X\\n\"\n", 2, "the text holds a backslash or a control character"},
      {"@family frontend\nFE_a \"X\"\nFE_a \"Y\"\n", 3, "\"FE_a\" is already defined on line 2"},
      {"# nothing\n", 0, "no constants"},
  };
  for (const Case& c : cases) {
    NameList names;
    names.Read(c.text);
    ASSERT_EQ(names.Problems().size(), 1u) << c.text;
    EXPECT_EQ(names.Problems()[0].line, c.line) << c.text;
    EXPECT_EQ(names.Problems()[0].reason, c.reason) << c.text;
  }
}

TEST(NameList, ReportsEveryProblemOfAFile) {
  NameList names;
  names.Read("@family param\nparamA \"A\"\nbad \"B\"\nparamA \"C\"\n");
  ASSERT_EQ(names.Problems().size(), 2u);
  EXPECT_EQ(FormatProblem("names.txt", names.Problems()[0]),
            "names.txt:3: identifier \"bad\" of family param must begin with \"param\"");
  EXPECT_EQ(FormatProblem("names.txt", names.Problems()[1]),
            "names.txt:4: \"paramA\" is already defined on line 2");
  EXPECT_EQ(FormatProblem("names.txt", NameProblem{0, "no constants"}), "names.txt: no constants");
}

TEST(NameList, WritesArraysPointersAndTheTable) {
  NameList names;
  names.Read("@family groupclass\nFrontEndClassName \"FRONTEND\"\n"
             "@family pointer\nprNameS2313A_OFFSET \"OFFSET\"\n");
  ASSERT_TRUE(names.Problems().empty());
  const std::string header = names.Header();
  EXPECT_NE(header.find("extern const char FrontEndClassName[];"), std::string::npos);
  EXPECT_NE(header.find("extern const char* const prNameS2313A_OFFSET;"), std::string::npos);
  const std::string source = names.Source();
  EXPECT_NE(source.find("const char FrontEndClassName[] = \"FRONTEND\";"), std::string::npos);
  EXPECT_NE(source.find("const char* const prNameS2313A_OFFSET = \"OFFSET\";"), std::string::npos);
  EXPECT_NE(source.find("{\"prNameS2313A_OFFSET\", prNameS2313A_OFFSET, NameFamily::PropertyPointer},"),
            std::string::npos);
}

}  // namespace
