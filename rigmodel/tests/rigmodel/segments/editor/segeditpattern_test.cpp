// segeditpattern_test.cpp - rectangles of pattern data read and written, coding and its rules
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

class SegEditPatternTest : public SegEditFixture {};

struct SegEditRectangleCase {
  const char* query;
  const char* answer;
};

// Width 3 by 10 vectors of "01"; width 4 by 8 of "0 x1" in editor 2.
TEST_F(SegEditPatternTest, RectanglesAreCheckedAndPutInOrder) {
  ASSERT_EQ(MakeSegment("A", "01", 3, 10, "A5C0FF40123F"), "1");
  ASSERT_EQ(MakeSegment("B", "0 x1", 4, 8, "1B1BE4E4FFFF0000"), "2");
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/C\",MEM;:_GEN:EDIT:SEGM3:PATT:COD \"01\""), "3");
  const SegEditRectangleCase cases[] = {
      {":EDIT:SEGM1:PATT:DATA? 0,0,2,9,HEX", "\"A5C0FF401200\""},
      {":EDIT:SEGM1:PATT:DATA? 2,9,0,0,HEX", "\"A5C0FF401200\""},
      {":EDIT:SEGM1:PATT:DATA? 0,9,2,0,HEX", "\"A5C0FF401200\""},
      {":EDIT:SEGM1:PATT:DATA? 1,7,2,2,HEX", "\"FC48\""},
      {":EDIT:SEGM2:PATT:DATA? 0,3,0,5,HEX", "\"C4\""},
      {":EDIT:SEGM2:PATT:DATA? 1,1,1,1,HEX", "\"80\""},
      {":EDIT:SEGM2:PATT:DATA? 3,5,5,5,HEX", "status 1: VECTOR_EDITOR_TRACE_RANGE_EXCEEDED"},
      {":EDIT:SEGM2:PATT:DATA? 0,0,0,8,HEX", "status 1: VECTOR_EDITOR_VECTOR_RANGE_EXCEEDED"},
      {":EDIT:SEGM3:PATT:DATA? 0,0,0,0", "status 1: VECTOR_EDITOR_NO_WIDTH_SUPPLIED"},
      {":EDIT:SEGM3:PATT:MOD:INS 0,TRAC,BEF,2;:_GEN:EDIT:SEGM3:PATT:DATA? 0,0,0,0",
       "status 1: VECTOR_EDITOR_NO_LENGTH_SUPPLIED"},
      {":EDIT:SEGM1:PATT:LENG?;:_GEN:EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM2:PATT:COD?",
       "10;3;\"0 x1\""},
  };
  for (const SegEditRectangleCase& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;
}

// Only the rectangle's states change, also inside the bytes it shares with other vectors.
TEST_F(SegEditPatternTest, AWriteChangesTheRectangleAlone) {
  ASSERT_EQ(MakeSegment("A", "0 x1", 2, 10, "FFFFF0AAAAA0"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 1,5,1,3,\"D8\""), 0);
  EXPECT_EQ(Pattern(), "\"FFFFF0AB6AA0\"");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 0,9,0,9,#11\xC0"), 0) << "a definite-length block";
  EXPECT_EQ(Pattern(), "\"FFFFF0AB6AA0\"");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 0,9,0,9,\"00\""), 0);
  EXPECT_EQ(Pattern(), "\"FFFFC0AB6AA0\"");
}

// A block shorter than its rectangle is refused before anything changes.
TEST_F(SegEditPatternTest, AShortBlockIsRefused) {
  ASSERT_EQ(MakeSegment("A", "01", 2, 10, "FFC0FFC0"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 0,0,1,9,\"000000\""), 1);
  EXPECT_EQ(NextError("_GEN"),
            "-300,\"Device-specific error;55027 The data block holds 3 bytes; the rectangle needs 4\"");
  EXPECT_EQ(Pattern(), "\"FFC0FFC0\"");
}

// An answer that the server could not send is refused before it is built.
TEST_F(SegEditPatternTest, AnAnswerAboveTheServersLimitIsRefused) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/BIG\",MEM"), "1");
  ASSERT_EQ(Edit(":EDIT:SEGM1:PATT:COD \"01\";:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,4;"
                 ":_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,67108864"),
            0);
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA? 0,0,3,67108863,HEX"), 1);
  EXPECT_EQ(NextError("_GEN"),
            "-300,\"Device-specific error;55028 The answer would be 67108866 bytes long; at most "
            "67108864 can be sent\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 3,67108856,3,67108863,HEX"), "\"00\"");
}

TEST_F(SegEditPatternTest, TheCodingKeepsItsNumberOfStatesAndComesFromTheList) {
  ASSERT_EQ(MakeSegment("A", "01", 1, 8, "0F"), "1");
  const SegEditRectangleCase cases[] = {
      {":EDIT:SEGM1:PATT:COD \"0123\"", "status 1: VECTOR_EDITOR_DIFFERENT_CODING_LENGTH"},
      {":EDIT:SEGM1:PATT:COD \"ab\"", "status 1: VECTOR_EDITOR_CODING_NOT_ALLOWED"},
      {":EDIT:SEGM1:PATT:COD \"10\";:_GEN:EDIT:SEGM1:PATT:COD?", "\"10\""},
      {":EDIT:SEGM1:PATT:DATA? 0,0,0,7,HEX", "\"0F\""},
      {":EDIT:SEGM:CRE? \"LocalSegments/B\",MEM;:_GEN:EDIT:SEGM2:PATT:COD \"0 x1\"", "2"},
  };
  for (const SegEditRectangleCase& c : cases) EXPECT_EQ(Ask(c.query), c.answer) << c.query;
}

}  // namespace
