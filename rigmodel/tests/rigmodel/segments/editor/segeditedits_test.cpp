// segeditedits_test.cpp - copy, paste, fill, invert and mirror of rectangles
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

class SegEditEditsTest : public SegEditFixture {};

struct SegEditEditCase {
  const char* name;
  const char* rows;      // the whole pattern before, hexadecimal
  const char* command;   // on editor 1
  const char* pattern;   // after, or the failure
};

// "01" segments of one trace of 8 vectors or three traces of 8 vectors.
TEST_F(SegEditEditsTest, FillInvertAndMirrorChangeTheRectangleAlone) {
  const SegEditEditCase cases[] = {
      {"fill with the low bit of 3", "00", ":PATT:MOD:FILL 0,3,0,5,3", "\"1C\""},
      {"fill with 2 clears", "FF", ":PATT:MOD:FILL 0,5,0,3,2", "\"E3\""},
      {"invert inside a byte", "A5", ":PATT:MOD:INV 0,1,0,6", "\"DB\""},
      {"mirror vectors", "C4", ":PATT:MOD:MIRR 0,0,0,7,VECT", "\"23\""},
      {"mirror vectors on bit boundaries", "C4", ":PATT:MOD:MIRR 0,2,0,5,VECT", "\"E0\""},
      {"mirror three traces", "112233", ":PATT:MOD:MIRR 0,0,2,7,TRAC", "\"332211\""},
      {"mirror traces in part of the vectors", "112233", ":PATT:MOD:MIRR 2,4,0,7,TRAC",
       "\"132231\""},
      {"fill out of range", "00", ":PATT:MOD:FILL 0,0,0,8,1",
       "status 1: VECTOR_EDITOR_VECTOR_RANGE_EXCEEDED"},
  };
  for (const SegEditEditCase& c : cases) {
    const std::string rows = c.rows;
    const unsigned width = static_cast<unsigned>(rows.size() / 2);
    ASSERT_EQ(MakeSegment("E", "01", width, 8, rows), "1") << c.name;
    const std::string read = ";:_GEN:EDIT:SEGM1:PATT:DATA? 0,0," + std::to_string(width - 1) + ",7,HEX";
    EXPECT_EQ(Ask(std::string(":EDIT:SEGM1") + c.command + read), c.pattern) << c.name;
    EXPECT_EQ(Pattern(), c.pattern[0] == '"' ? c.pattern : "\"" + rows + "\"") << c.name;
    ASSERT_EQ(Edit(":EDIT:SEGM1:CLOS"), 0);
  }
}

TEST_F(SegEditEditsTest, InvertRefusesMoreThanTwoStatesBeforeTheRangeCheck) {
  ASSERT_EQ(MakeSegment("E", "0 x1", 1, 4, "1B"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:INV 0,0,5,9"), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{"VECTOR_EDITOR_MULTI_BIT_STATE"});
}

// COPY 0,0,1,9 of a width-2 length-10 segment, pasted clipped at the segment's edges.
TEST_F(SegEditEditsTest, PasteClipsTheClipboardAtTheSegmentsEdges) {
  ASSERT_EQ(MakeSegment("SRC", "01", 2, 10, "A5C05A40"), "1");
  ASSERT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:COPY 1,9,0,0"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:CLIP?;:_GEN:EDIT:SEGM1:PATT:CLIP:WIDT?;:_GEN:EDIT:SEGM1:PATT:"
                "CLIP:LENG?;:_GEN:EDIT:SEGM1:PATT:CLIP:COD?"),
            "TRUE;2;10;\"01\"");
  const SegEditEditCase cases[] = {
      {"whole", "00000000", ":PATT:MOD:PAST 0,0", "\"A5C05A40\""},
      {"normal at trace 1, vector 5", "00000000", ":PATT:MOD:PAST 1,5,NORM", "\"00000500\""},
      {"reversed at trace 0", "00000000", ":PATT:MOD:PAST 0,0,RVS", "\"5A400000\""},
      {"reversed at trace 1, vector 9", "00000000", ":PATT:MOD:PAST 1,9,RVS", "\"00400000\""},
      {"anchor past the last vector", "FFC0FFC0", ":PATT:MOD:PAST 0,10",
       "status 1: VECTOR_EDITOR_VECTOR_RANGE_EXCEEDED"},
      {"anchor past the last trace", "FFC0FFC0", ":PATT:MOD:PAST 2,0",
       "status 1: VECTOR_EDITOR_TRACE_RANGE_EXCEEDED"},
  };
  for (const SegEditEditCase& c : cases) {
    ASSERT_EQ(MakeSegment("DST", "01", 2, 10, c.rows), "2") << c.name;
    EXPECT_EQ(Ask(std::string(":EDIT:SEGM2") + c.command + ";:_GEN:EDIT:SEGM2:PATT:DATA? 0,0,1,9,HEX"),
              c.pattern)
        << c.name;
    EXPECT_EQ(Pattern("2"), c.pattern[0] == '"' ? c.pattern : "\"" + std::string(c.rows) + "\"")
        << c.name;
    ASSERT_EQ(Edit(":EDIT:SEGM2:CLOS"), 0);
  }
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:CLIP:WIDT?;:_GEN:EDIT:SEGM1:PATT:CLIP:LENG?"), "2;10")
      << "a paste leaves the clipboard";
}

TEST_F(SegEditEditsTest, PasteNeedsTheClipboardsCoding) {
  ASSERT_EQ(MakeSegment("A", "01", 1, 8, "A5"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:PAST 0,0"), 1) << "an empty clipboard";
  ASSERT_EQ(MakeSegment("B", "0 x1", 1, 4, "1B"), "2");
  ASSERT_EQ(Edit(":EDIT:SEGM2:PATT:MOD:COPY 0,0,0,3"), 0);
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:PAST 0,0"), 1);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"VECTOR_EDITOR_PASTE_NOT_POSSIBLE",
                                                "VECTOR_EDITOR_PASTE_NOT_POSSIBLE"}));
  EXPECT_EQ(Pattern(), "\"A5\"");
}

}  // namespace
