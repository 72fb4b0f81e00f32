// segeditlife_test.cpp - segments created, written, saved, reopened and closed through handles
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

using Strings = std::vector<std::string>;

class SegEditLifeTest : public SegEditFixture {};

TEST_F(SegEditLifeTest, ASegmentIsWrittenSavedAndFoundAgainAfterARestart) {
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/clk1\",MEM"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:COD \"01\""), 0);
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,3;:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,AFT,10"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM1:PATT:LENG?"), "3;10");
  EXPECT_EQ(Pattern(), "\"000000000000\"") << "inserted states are 0";
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 0,0,2,9,\"A5C0FF40123F\""), 0);
  EXPECT_EQ(Pattern(), "\"A5C0FF401200\"") << "bits after the last vector are 0";
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 2,9,0,0,HEX"), "\"A5C0FF401200\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 1,3,1,5"), std::string("#9000000001") + '\xE0');
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPATH?"), "GlobalSegments/clk1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?"), "status 1: VECTOR_EDITOR_INDEX_NOT_IN_USE");

  // The untitled setting's own segments start empty with the model; global ones stay.
  ASSERT_EQ(instrument.DisconnectServer(), 0);
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"GlobalSegments/CLK1\""), "TRUE");
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"LocalSegments/CLK1\""), "FALS");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"Segments/clk1\""), "GlobalSegments/CLK1");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"clk1\""), "1");
  EXPECT_EQ(Pattern(), "\"A5C0FF401200\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:TYPE?"), "MEM");
}

struct SegEditPathCase {
  const char* path;
  const char* answer;  // of CREate?, then of RPATh? with the path
  const char* resolved;
};

// Splitting, name rules and the folders a new segment may go to.
TEST_F(SegEditLifeTest, CreateSplitsThePathAndChecksTheName) {
  const SegEditPathCase cases[] = {
      {"LocalSegments/clk.a^b-c_d", "1", "LocalSegments/CLK.A^B-C_D"},
      {"GlobalSegments\\g1", "2", "GlobalSegments\\G1"},
      {"LocalSegments/1ABC", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_DEF", nullptr},
      {"LocalSegments/a b", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_DEF", nullptr},
      {"LocalSegments/a/b", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_INV_CHR", nullptr},
      {"a/b\\c", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH", nullptr},
      {"Segments/X", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH", nullptr},
      {"X", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH", nullptr},
      {"localsegments/X", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH", nullptr},
      {"Analyzer/Data1", "status 1: VECTOR_EDITOR_UNKNOWN_ANALYSER_OP", nullptr},
      {"Unrolled/Generated.1", "status 1: VECTOR_EDITOR_UNKNOWN_UNROLLED_OP", nullptr},
      {"LocalSegments/", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME", nullptr},
  };
  for (const SegEditPathCase& c : cases) {
    const std::string path = std::string("\"") + c.path + "\"";
    EXPECT_EQ(Ask(":EDIT:SEGM:CRE? " + path + ",MEM"), c.answer) << c.path;
    if (c.resolved != nullptr) {
      EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? " + path), c.resolved) << c.path;
    }
  }
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/X\""),
            "status 1: PARSER_ARGUMENTS_MISSING") << "the type is required by the command tree";
}

// Local before global: Segments/ and bare names find the setting's segment first.
TEST_F(SegEditLifeTest, PathsResolveLocalBeforeGlobal) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/X\",MEM"), "1");
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/Y\",PRBS"), "2");
  ASSERT_EQ(Edit(":EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM2:SAVE;:_GEN:EDIT:SEGM1:CLOS;:_GEN:EDIT:SEGM2:CLOS"), 0);
  const SegEditPathCase onlyGlobal[] = {
      {"Segments/x", "TRUE", "GlobalSegments/X"},
      {"x", "TRUE", "GlobalSegments/X"},
      {"Segments\\x", "TRUE", "GlobalSegments\\X"},
      {"LocalSegments/x", "FALS", "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT"},
      {"GlobalSegments/Z", "FALS", "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT"},
      {"Analyzer/Capture.1", "FALS", "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT"},
      {"Analyzer/Data1", "status 1: VECTOR_EDITOR_UNKNOWN_ANALYSER_OP",
       "status 1: VECTOR_EDITOR_UNKNOWN_ANALYSER_OP"},
      {"Unrolled/Generated.1", "FALS", "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT"},
      {"Other/x", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH",
       "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH"},
      {"Segments/", "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME",
       "status 1: VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME"},
  };
  for (const SegEditPathCase& c : onlyGlobal) {
    const std::string path = std::string("\"") + c.path + "\"";
    EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? " + path), c.answer) << c.path;
    EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? " + path), c.resolved) << c.path;
  }
  // A local X, open in an editor and not yet stored, now comes first.
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/X\",MEM"), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"x\""), "LocalSegments/X");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"GlobalSegments/x\""), "GlobalSegments/X");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"GlobalSegments/X\""), "2");
  EXPECT_EQ(Ask(":EDIT:SEGM2:RPAT?;:_GEN:EDIT:SEGM1:RPAT?"), "GlobalSegments/X;LocalSegments/X");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Segments/Y\";:_GEN:EDIT:SEGM3:TYPE?"), "3;PRBS");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Capture.1\""), "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Analyzer/Data1\""), "status 1: VECTOR_EDITOR_UNKNOWN_ANALYSER_OP");
  EXPECT_EQ(Ask(":EDIT:SEGM9:RPAT?"), "status 1: VECTOR_EDITOR_INDEX_NOT_IN_USE");
}

// One editor per segment and owner; the open count decides when it ends.
TEST_F(SegEditLifeTest, EditorsBelongToTheHandleThatOpenedThem) {
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? OTHER,\"KESS\",\"SYS1\""), 0);
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/S\",MEM"), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"LocalSegments/S\""), "1") << "the same handle: the same editor";
  EXPECT_EQ(Edit(":EDIT:SEGM1:CLOS", "_OTHER"), 1);
  EXPECT_EQ(NextError("_OTHER"),
            "-300,\"Device-specific error;55004 Segment editor 1 belongs to the handle _GEN\"");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"LocalSegments/S\"", "_OTHER"),
            "status 1: VECTOR_EDITOR_SHARING_VIOLATION");
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPAT?", "_OTHER"), "LocalSegments/S") << "no owner check";
  EXPECT_EQ(Edit(":EDIT:SEGM1:DEL \"LocalSegments/S\""), 1);
  EXPECT_EQ(Errors(), Strings{"VECTOR_EDITOR_SEGMENT_IN_USE"});
  EXPECT_EQ(Edit(":EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPAT?"), "LocalSegments/S") << "one open is left";
  EXPECT_EQ(Edit(":EDIT:SEGM1:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPAT?"), "status 1: VECTOR_EDITOR_INDEX_NOT_IN_USE");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"LocalSegments/S\"", "_OTHER"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:CLOS", "_OTHER"), 0);
  EXPECT_EQ(Edit(":EDIT:SEGM7:DEL \"LocalSegments/S\""), 0) << "DELete ignores the number";
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"LocalSegments/S\""), "FALS");
}

struct SegEditSaveCase {
  const char* path;
  std::vector<std::string> errors;
  const char* stored;  // the path that then finds the copy, or nullptr
};

// SAVE under a path stores a copy where the path says; the editor keeps its segment and path.
TEST_F(SegEditLifeTest, SaveWithAPathStoresACopyWhereThePathSays) {
  MakeSegment("S", "01", 1, 8, "F0");
  const SegEditSaveCase cases[] = {
      {"GlobalSegments/copy1", {}, "GlobalSegments/COPY1"},
      {"LocalSegments\\copy2", {}, "LocalSegments/COPY2"},
      {"Segments/X", {"VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH"}, nullptr},
      {"X", {"VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH"}, nullptr},
      {"Other/X", {"VECTOR_EDITOR_ERROR_IN_SEGMENT_PATH"}, nullptr},
      {"LocalSegments/1X", {"VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_DEF"}, nullptr},
      {"LocalSegments/a/b", {"VECTOR_EDITOR_ERROR_IN_SEGMENT_NAME_INV_CHR"}, nullptr},
      {"Analyzer/X", {"VECTOR_EDITOR_UNKNOWN_ANALYSER_OP"}, nullptr},
      {"Unrolled/X", {"VECTOR_EDITOR_UNKNOWN_UNROLLED_OP"}, nullptr},
  };
  for (const SegEditSaveCase& c : cases) {
    EXPECT_EQ(Edit(std::string(":EDIT:SEGM1:SAVE \"") + c.path + "\""), c.errors.empty() ? 0 : 1)
        << c.path;
    EXPECT_EQ(Errors(), c.errors) << c.path;
    if (c.stored == nullptr) continue;
    EXPECT_EQ(Ask(std::string(":EDIT:SEGM:EXIS? \"") + c.stored + "\""), "TRUE") << c.path;
  }
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"Segments/X\""), "FALS");
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPAT?"), "LocalSegments/S") << "the editor keeps its path";
  ASSERT_EQ(Edit(":EDIT:SEGM1:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"GlobalSegments/COPY1\""), "1");
  EXPECT_EQ(Pattern(), "\"F0\"");
}

struct SegEditNumberCase {
  const char* query;
  const char* answer;
};

TEST_F(SegEditLifeTest, EditorNumbersOutsideTheTableOrNotInUseAreRefused) {
  const SegEditNumberCase cases[] = {
      {":EDIT:SEGM0:PATT:LENG?", "status 1: VECTOR_EDITOR_INDEX_OUT_OF_RANGE"},
      {":EDIT:SEGM501:PATT:LENG?", "status 1: VECTOR_EDITOR_INDEX_OUT_OF_RANGE"},
      {":EDIT:SEGM7:PATT:LENG?", "status 1: VECTOR_EDITOR_INDEX_NOT_IN_USE"},
      {":EDIT:SEGM7:PATT:MOD:COPY?", "status 1: VECTOR_EDITOR_INVALID_FUNCTION_SUBCODE"},
      {":EDIT:SEGM7:PATT:CLIP?;:_GEN:EDIT:SEGM0:PATT:CLIP:WIDT?", "FALS;0"},
      {":EDIT:SEGM7:PATT:CLIP:COD?;:_GEN:EDIT:SEGM7:PATT:CLIP:LENG?", "\"\";0"},
  };
  for (const SegEditNumberCase& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;
}

// The end of a handle passes back every open of its editors without saving them and frees
// their entries for any handle.
TEST_F(SegEditLifeTest, DestroyingAHandleClosesItsEditors) {
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? OTHER,\"KESS\",\"SYS1\""), 0);
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/KEEP\",MEM", "_OTHER"), "1");
  MakeSegment("S", "01", 1, 8, "F0");
  EXPECT_EQ(Edit(":EDIT:SEGM2:SAVE;:_GEN:EDIT:SEGM2:PATT:DATA 0,0,0,7,\"0F\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"LocalSegments/S\""), "2");
  ASSERT_EQ(Run(":VYR:INST:HAND:DEST _GEN"), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"LocalSegments/S\""), "2") << "entry 2 is free again";
  EXPECT_EQ(Pattern("2"), "\"F0\"") << "the unsaved change went with the last hand-out";
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPAT?", "_OTHER"), "GlobalSegments/KEEP");
}

TEST_F(SegEditLifeTest, FiveHundredEditorsAndNoMore) {
  for (int i = 1; i <= 500; ++i) {
    EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/S" + std::to_string(i) + "\",MEM"),
              std::to_string(i));
  }
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/S501\",MEM"),
            "status 1: VECTOR_EDITOR_EXCEEDED_MAX_NO_SEG_EDITORS");
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/S500\",MEM"), "500") << "found, not added";
  EXPECT_EQ(Edit(":EDIT:SEGM250:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/S501\",MEM"), "250");
}

}  // namespace
