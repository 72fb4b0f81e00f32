// vectorfilereader_test.cpp - vector file import: grammar, layout, recovery, files and limits
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "rigmodel/vectorparser.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stsegment.h"
#include "vectorfilefixture.h"

namespace {

class VectorFileReaderTest : public VectorFileFixture {};

// A definition block holding one pattern block named S with the given body.
std::string VectorReaderBlock(const std::string& body) {
  return ":vectorVariablesDefinitions: {\n :paraPatternVar: {\n  :name: S\n" + body + "\n }\n}\n";
}

struct VectorReadCase {
  const char* title;
  std::string body;
  const char* stored;
};

TEST_F(VectorFileReaderTest, RowsBecomeTraceRowsByBaseWidthAndStateSet) {
  const VectorReadCase cases[] = {
      {"one character fills the width", ":vectorWidth: 4 :vectors: { 1 }",
       "width 4 length 1 coding 01 semantic 1: 1111"},
      {"short row extends its leftmost state", ":vectorWidth: 4 :vectors: { 10 01 }",
       "width 4 length 2 coding 01 semantic 1: 1110 0001"},
      {"long row is read from its right end", ":vectorWidth: 4 :vectors: { 110010 }",
       "width 4 length 1 coding 01 semantic 1: 0010"},
      {"comment ends a row", ":vectors: { 0110#11\n 1001 }",
       "width 4 length 2 coding 01 semantic 1: 0110 1001"},
      {"hexadecimal sets the width", ":base: h :vectors: { A5 0f }",
       "width 8 length 2 coding 01 semantic 1: 10100101 00001111"},
      {"hexadecimal with two bits per state",
       ":statePar: { {Q \"0K1R\"} } :stateSet: Q :base: h :vectors: { A5 }",
       "width 4 length 1 coding 0K1R semantic 1: 11KK"},
      {"decimal gives 32 traces", ":base: d :vectors: { 5 }",
       "width 32 length 1 coding 01 semantic 1: 00000000000000000000000000000101"},
      {"decimal is read as a 32-bit number", ":base: d :vectorWidth: 3 :vectors: { 4294967299 }",
       "width 3 length 1 coding 01 semantic 1: 011"},
      {"three states, quoted and unquoted", ":statePar: { {A \"0x1\"} {B 0ix1} } :stateSet: A :vectors: { 1x0 }",
       "width 3 length 1 coding 0 x1 semantic 1: 1x0"},
      {"the R state set", ":stateSet: R :vectors: { 1x 0 }",
       "width 2 length 2 coding 0 x1 semantic 1: 1x 00"},
      {"a later entry replaces a state set", ":statePar: { {D \"0ix1\"} } :stateSet: D :vectors: { i1 }",
       "width 2 length 1 coding 0ix1 semantic 1: i1"},
      {"eight states", ":statePar: { {E \"01z lhx\"} } :stateSet: E :vectors: { hxz0 }",
       "width 4 length 1 coding 01z lhx semantic 1: hxz0"},
      {"a second section replaces the first", ":vectors: { 11 } :vectors: { 0 1 0 }",
       "width 2 length 3 coding 01 semantic 1: 00 11 00"},
      {"no vectors: semantic 2", ":parameters: { {_Polynom (\"2^7-1\")} }",
       "width 0 length 0 coding  semantic 2:"},
      {"rows spanning several words", ":vectorWidth: 40 :vectors: { 1 10 }",
       "width 40 length 2 coding 01 semantic 1: 1111111111111111111111111111111111111111 "
       "1111111111111111111111111111111111111110"},
  };
  for (const VectorReadCase& c : cases) {
    SCOPED_TRACE(c.title);
    database.RemoveObject("SET", conditions);
    EXPECT_EQ(Import(VectorReaderBlock(c.body)), "0");
    EXPECT_EQ(Stored("S"), c.stored);
  }
}

TEST_F(VectorFileReaderTest, PatternBlocksStartFromTheDefinitionBlockDefaults) {
  const std::string text =
      "# two blocks\n:vectorVariablesDefinitions: {\n :base: h\n :statePar: { {T \"0K1R\"} }\n"
      " :paraPatternVar: { :name: FIRST :stateSet: T :base: w :vectorWidth: 2 :vectors: { R } }\n"
      " :paraPatternVar: { :name: SECOND :vectors: { 3 } }\n}\n";
  EXPECT_EQ(Import(text), "0");
  EXPECT_EQ(Stored("FIRST"), "width 2 length 1 coding 0K1R semantic 1: RR");
  EXPECT_EQ(Stored("SECOND"), "width 4 length 1 coding 01 semantic 1: 0011");
  // A new definition block forgets the hexadecimal base: "3" is not a state of "01".
  EXPECT_EQ(Import(text + ":vectorVariablesDefinitions: { :paraPatternVar: { :name: THIRD "
                   ":vectors: { 3 } } }\n"),
            "2 DB_PARSER_UNKNOWN_VECTOR");
  EXPECT_EQ(Names(), "FIRST SECOND");
}

TEST_F(VectorFileReaderTest, ParametersKeepTheirTextOrTheWritersNumericType) {
  EXPECT_EQ(Import(":vectorVariablesDefinitions: { :paraPatternVar: {\n"
                   ":name: S.b-c^d :parameters: { {_Polynom (\"2^7-1\" (x))} {_U 4294967295U} "
                "{_Neg -3} {_F 1.500000F} {_L -2.250000L} {_E ()} } } }"),
            "0");
  STSegment* segment = nullptr;
  ASSERT_NE(database.GetObject("S.b-c^d", "SET", segment, 2, 0), 0);
  STCString text;
  EXPECT_EQ(segment->GetParameter("_Polynom", text), 0);
  EXPECT_STREQ(text.c_str(), "(\"2^7-1\" (x))");
  unsigned long u = 0;
  EXPECT_EQ(segment->GetParameter("_U", u), 0);
  EXPECT_EQ(u, 4294967295ul);
  long s = 0;
  EXPECT_EQ(segment->GetParameter("_Neg", s), 0);
  EXPECT_EQ(s, -3);
  float f = 0;
  EXPECT_EQ(segment->GetParameter("_F", f), 0);
  EXPECT_EQ(f, 1.5f);
  double d = 0;
  EXPECT_EQ(segment->GetParameter("_L", d), 0);
  EXPECT_EQ(d, -2.25);
  EXPECT_EQ(segment->GetParameter("_E", text), 0);
  EXPECT_STREQ(text.c_str(), "()");
  EXPECT_EQ(segment->GetSemantic(), 2);
  database.PassBack(segment);
}

// The "_Type" parameter gives the stored segment its type, as the pattern-variable definitions of
// PRBS segments rely on; another word leaves it without one.
TEST_F(VectorFileReaderTest, TheTypeParameterGivesTheSegmentItsType) {
  const struct {
    const char* type;
    int stored;
  } cases[] = {{"(PRBS)", SegTypePrbs}, {"(PRWS)", SegTypePrws}, {"(MEMORY)", SegTypeMemory},
               {"(SFI5)", SegTypeSfi5}, {"(WAVE)", SegTypeNone}};
  for (const auto& c : cases) {
    EXPECT_EQ(Import(std::string(":vectorVariablesDefinitions: {  :paraPatternVar:  {:name: P :parameters:    { "
                                 "{ _Polynom (\"2^7-1\") }{ _Type ") +
                     c.type + " } { _Logic (INVERTED) } } } }"),
              "0");
    STSegment* segment = nullptr;
    ASSERT_NE(database.GetObject("P", "SET", segment, 2, 0), 0);
    EXPECT_EQ(SegGetType(segment), c.stored) << c.type;
    database.PassBack(segment);
  }
}

struct VectorErrorCase {
  const char* title;
  std::string text;
  const char* outcome;
  const char* firstMessage;  // a part of the first condition's message, with its line
  const char* stored;        // the names stored afterwards
};

TEST_F(VectorFileReaderTest, EachPlaceReportsItsConditionAndKeepsEarlierSegments) {
  const std::string good = ":paraPatternVar: { :name: GOOD :vectors: { 01 } }\n";
  const VectorErrorCase cases[] = {
      {"only comments", "  # nothing\n\n", "2 DB_PARSER_UNEXPECTED_EOF", "line 3", ""},
      {"no definition block first", "junk\n:vectorVariablesDefinitions: {" + good + "}",
       "2 DB_PARSER_VARDEF_EXPECTED", "line 1", ""},
      {"missing open brace", ":vectorVariablesDefinitions:\n" + good + "}",
       "2 DB_PARSER_BRACKET_OPEN_EXPECTED", "line 2", ""},
      {"vectors in a definition block", ":vectorVariablesDefinitions: {\n:vectors: { 01 }\n" + good + "}",
       "2 DB_PARSER_UNKNOWN_TAG", "line 2", ""},
      {"pattern block without a name", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: {\n:vectors: { 1 } } }", "2 DB_PARSER_NAME_EXPECTED", "line 3", "GOOD"},
      {"name that is no identifier", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name:\n 12 } }", "2 DB_PARSER_INVALID_IDENT", "line 3", "GOOD"},
      {"nested pattern block ends the import", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B\n:paraPatternVar: { :name: C } } }",
       "2 DB_PARSER_BRACKET_CLOSE_EXPECTED", "line 3", "GOOD"},
      {"base that is no identifier", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :base: 5 } }", "2 DB_PARSER_INVALID_BASETYPE", "line 2", "GOOD"},
      {"unknown base letter", ":vectorVariablesDefinitions: { :base: x" + good + "}",
       "2 DB_PARSER_INVALID_BASETYPE", "line 1", ""},
      {"width that is a word", ":vectorVariablesDefinitions: { :vectorWidth:\n 12ab" + good + "}",
       "2 DB_PARSER_INVALID_VECTORWIDTH", "line 2", ""},
      {"width above 1024", ":vectorVariablesDefinitions: { :vectorWidth:\n1025" + good + "}",
       "2 DB_PARSER_VECTOR_TOO_LONG", "line 2", ""},
      {"width of zero", ":vectorVariablesDefinitions: { :vectorWidth: 0" + good + "}",
       "2 DB_VECTOR_PARSE_SYNTAX", "line 1", ""},
      {"width out of range", ":vectorVariablesDefinitions: { :vectorWidth: 99999999999" + good + "}",
       "2 DB_PARSER_INTEGER_RANGE", "line 1", ""},
      {"undefined state set", ":vectorVariablesDefinitions: {\n:stateSet: Q" + good + "}",
       "2 DB_PARSER_UNDEFINED_STATESET", "line 2", ""},
      {"entry without coding", ":vectorVariablesDefinitions: { :statePar: {\n{A} }" + good + "}",
       "2 DB_PARSER_INVALID_CODING", "line 2", ""},
      {"empty quoted coding", ":vectorVariablesDefinitions: { :statePar: { {A \"\"} }" + good + "}",
       "2 DB_PARSER_ZERO_CODING_LENGTH", "", ""},
      {"entry without a name", ":vectorVariablesDefinitions: { :statePar: { {\n7 01} }" + good + "}",
       "2 DB_PARSER_INVALID_IDENT", "line 2", ""},
      {"state list without entries", ":vectorVariablesDefinitions: { :statePar: { }" + good + "}",
       "2 DB_PARSER_BRACKET_OPEN_EXPECTED", "line 1", ""},
      {"rows not closed", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :vectors: { 01\n:parameters: { {_A (1)} } } }",
       "2 DB_PARSER_BRACKET_CLOSE_EXPECTED", "line 3", "GOOD"},
      {"parameter without name", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :parameters: { {A (1)} } } }",
       "2 DB_PARSER_INVALID_PARAMETER_TYPE", "line 2", "GOOD"},
      {"parameter without expression", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :parameters: { {_A abc} } } }",
       "2 DB_PARSER_EXPRESSION", "line 2", "GOOD"},
      // A stored text would end at the NUL, and its export would not read back.
      {"parameter text with a NUL byte", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :parameters: { {_A (\"2^" + std::string(1, '\0') +
       "1\")} } } }", "2 DB_PARSER_EXPRESSION", "line 2", "GOOD"},
      {"unknown state characters, each once", ":vectorVariablesDefinitions: {" + good +
       ":paraPatternVar: { :name: B :vectors: {\n0a2\n 33 } } }",
       "2 DB_PARSER_UNKNOWN_VECTOR DB_PARSER_UNKNOWN_VECTOR", "line 3", "GOOD"},
      {"identifier of 33 characters", ":vectorVariablesDefinitions: { :paraPatternVar: { :name: "
       "A23456789012345678901234567890123 :vectors: { 1 } } }", "2 DB_PARSER_IDENT_TOO_LONG", "line 1", ""},
      {"ends inside a block", ":vectorVariablesDefinitions: {" + good + ":paraPatternVar: { :name: B\n",
       "2 DB_PARSER_UNEXPECTED_EOF", "line 3", "GOOD"},
      {"several syntax errors", ":vectorVariablesDefinitions: { :base: 5\n:vectorWidth: x\n" + good + "}",
       "2 DB_PARSER_INVALID_BASETYPE DB_PARSER_INVALID_VECTORWIDTH", "line 1", ""},
      {"empty vectors section", ":vectorVariablesDefinitions: { :paraPatternVar: { :name: B :vectors: { } } }",
       "2 DB_VECTOR_PARSE_SYNTAX", "line 1", ""},
      {"first row wider than 1024 traces", ":vectorVariablesDefinitions: { :base: h\n" +
       std::string(":paraPatternVar: { :name: B :vectors: {\n") + std::string(257, 'F') + " } } }",
       "2 DB_PARSER_VECTOR_TOO_LONG", "line 3", ""},
      {"token over 8191 characters", ":vectorVariablesDefinitions: { :paraPatternVar: { :name: B\n"
       ":vectors: { " + std::string(8192, '1') + " 0 } } } junk", "2 DB_VECTOR_PARSE_NONSYNTAX", "line 2", ""},
  };
  for (const VectorErrorCase& c : cases) {
    SCOPED_TRACE(c.title);
    database.RemoveObject("SET", conditions);
    EXPECT_EQ(Import(c.text), c.outcome);
    if (conditions.length() > 0) {
      EXPECT_NE(Message(0).find(c.firstMessage), std::string::npos) << Message(0);
    }
    EXPECT_EQ(Names(), c.stored);
  }
}

TEST_F(VectorFileReaderTest, FileImportReadsLikeTextInsideTheCDirectoryOnly) {
  const std::string text = ":vectorVariablesDefinitions: {\n :paraPatternVar: {\n  :name: F\n"
                           "  :base: h\n  :vectors: {\n3C\nc3\n  }\n }\n}\n";
  std::ofstream(cDirectory / "patterns.vec") << text;
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile("patterns.vec", conditions, &database, 1,
                                                        "", "SET")),
            "0");
  EXPECT_EQ(Stored("F", ""), "width 8 length 2 coding 01 semantic 1: 00111100 11000011");
  EXPECT_EQ(Import(text), "0");
  EXPECT_EQ(Stored("F"), Stored("F", ""));
  // A name on drive C, with backslashes between its folders, lies in the C directory.
  std::filesystem::create_directories(cDirectory / "samples");
  std::ofstream(cDirectory / "samples" / "more.vec") << ":vectorVariablesDefinitions: { :paraPatternVar: { :name: G "
                                                       ":vectors: { 1 } } }\n";
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile("C:\\samples\\more.vec", conditions, &database, 1, "",
                                                        "SET")),
            "0");
  EXPECT_EQ(Stored("G", ""), "width 1 length 1 coding 01 semantic 1: 1");

  const char* refused[] = {"../patterns.vec", "/etc/hostname"};
  for (const char* name : refused) {
    conditions.remove();
    EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile(name, conditions, &database, 1, "", "SET")),
              "2 FW_FILE_OUTSIDE_DIRECTORY")
        << name;
  }
  conditions.remove();
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile("absent.vec", conditions, &database, 1, "", "SET")),
            "2 DB_PARSER_SOURCE_FILE_OPEN_FAIL");
  // Nothing of the imports stays in the temporary directory.
  EXPECT_TRUE(std::filesystem::is_empty(tmpDirectory));
}

TEST_F(VectorFileReaderTest, OnlyTheCurrentSettingMayBeMissing) {
  const std::string text = VectorReaderBlock(":vectors: { 1 }");
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromString(text.c_str(), conditions, &database, 1,
                                                          "OTHER", "SET")),
            "2 DB_PARSER_NO_SUCH_SETTING");
  EXPECT_EQ(Names("OTHER"), "");
  EXPECT_EQ(Import(text), "0");
  EXPECT_EQ(Names(), "S");
}

// Text is refused at once; a file is read up to its first rows.
TEST_F(VectorFileReaderTest, MissingTemporaryDirectoryStoresNothing) {
  const std::string text = VectorReaderBlock(":parameters: { {_A (1)} } :vectors: { 1 }");
  std::ofstream(cDirectory / "rows.vec") << text;
  VYREnvironment::SetEnv(VYRKESSTMPFILE, "");
  EXPECT_EQ(Import(VectorReaderBlock(":parameters: { {_A (1)} }")),
            "2 DB_PARSER_UNDEFINED_QXIB_PATH");
  EXPECT_EQ(Import(text), "2 DB_PARSER_UNDEFINED_QXIB_PATH");
  conditions.remove();
  EXPECT_EQ(Outcome(VectorParser().ParseVectorsFromFile("rows.vec", conditions, &database, 1,
                                                        "SET", "SET")),
            "2 DB_PARSER_UNDEFINED_TMPFILE_PATH");
  EXPECT_EQ(Names(), "");
}

}  // namespace

// An import that fails inside a pattern block changes neither the stored segment nor one that
// is open (handed out) meanwhile; one that succeeds shows in the open segment too.
TEST_F(VectorFileReaderTest, AFailedImportLeavesTheOpenAndTheStoredSegmentAsTheyWere) {
  ASSERT_EQ(Import(VectorReaderBlock(":vectors: { 0011 }\n:parameters: { {_A (1)} }")), "0");
  const std::string before = "width 4 length 1 coding 01 semantic 1: 0011";
  ASSERT_EQ(Stored("S"), before);
  STSegment* open = nullptr;
  ASSERT_TRUE(database.GetObject("S", "SET", open, 1, 0));
  const struct {
    const char* title;
    const char* body;
    const char* outcome;
  } cases[] = {
      {"parameter error after the rows", ":vectors: { 10 01 }\n:parameters: { {B (1)} }",
       "2 DB_PARSER_INVALID_PARAMETER_TYPE"},
      {"rows not closed", ":vectors: { 10 01\n:parameters: { {_A (2)} }", "2 DB_PARSER_BRACKET_CLOSE_EXPECTED"},
      {"unknown state in a late row", ":parameters: { {_A (3)} }\n:vectors: { 10 01 10 0z }",
       "2 DB_PARSER_UNKNOWN_VECTOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(Import(VectorReaderBlock(c.body)), c.outcome);
    EXPECT_EQ(Stored("S"), before);  // the open segment answers for the name
    STCString text;
    EXPECT_EQ(open->GetParameter("_A", text), 0);
    EXPECT_STREQ(text.c_str(), "(1)");
  }
  ASSERT_EQ(Import(VectorReaderBlock(":vectors: { 10 01 }")), "0");
  EXPECT_EQ(Stored("S"), "width 2 length 2 coding 01 semantic 1: 10 01");
  database.PassBack(open);
  EXPECT_EQ(Stored("S"), "width 2 length 2 coding 01 semantic 1: 10 01");
}
