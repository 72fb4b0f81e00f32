// segeditreshape_test.cpp - insert, delete, convert, serialize and deserialize
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

class SegEditReshapeTest : public SegEditFixture {};

struct SegEditReshapeCase {
  const char* name;
  const char* coding;
  unsigned width;
  unsigned length;
  const char* rows;     // the whole pattern before
  const char* command;  // on editor 1
  std::string shape;    // "width,length" after, or the error-queue entry of the refusal
  const char* pattern;  // the whole pattern after ("empty" without data), or unchanged
};


// Runs each case on a fresh segment; a refusal leaves shape and pattern as they were.
class SegEditReshapeRunner : public SegEditFixture {
public:
  void Run(const SegEditReshapeCase& c) {
    ASSERT_EQ(MakeSegment("R", c.coding, c.width, c.length, c.rows), "1") << c.name;
    if (Edit(std::string(":EDIT:SEGM1") + c.command) == 0) {
      EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?") + "," + Ask(":EDIT:SEGM1:PATT:LENG?"), c.shape)
          << c.name;
      EXPECT_EQ(Pattern(), c.pattern) << c.name;
    } else {
      EXPECT_EQ(NextError("_GEN"), c.shape) << c.name;
      EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?") + "," + Ask(":EDIT:SEGM1:PATT:LENG?"),
                std::to_string(c.width) + "," + std::to_string(c.length))
          << c.name;
      EXPECT_EQ(Pattern(), "\"" + std::string(c.rows) + "\"") << c.name;
    }
    ASSERT_EQ(Edit(":EDIT:SEGM1:CLOS"), 0);
  }
};

std::string ReshapeRefusal(int id, const std::string& text) {
  return "-300,\"Device-specific error;" + std::to_string(id) + " " + text + "\"";
}

class SegEditReshapeTable : public SegEditReshapeRunner {};

TEST_F(SegEditReshapeTable, InsertAndDelete) {
  const std::string insertOutOfRange = ReshapeRefusal(55033, "The insert position lies past the segment's end");
  const std::string deleteOutOfRange = ReshapeRefusal(55034, "The range to delete reaches past the segment's end");
  const std::string tooManyTraces = ReshapeRefusal(55032, "A segment holds at most 256 traces");
  const std::string tooManyVectors = ReshapeRefusal(55031, "A segment holds at most 67108864 vectors");
  const SegEditReshapeCase cases[] = {
      {"insert vectors before 2", "01", 2, 4, "C050", ":PATT:MOD:INS 2,VECT,BEF,3", "2,7", "\"C042\""},
      {"insert after the last vector", "01", 2, 4, "C050", ":PATT:MOD:INS 3,VECT,AFT,3", "2,7", "\"C050\""},
      {"insert after past the end", "01", 2, 4, "C050", ":PATT:MOD:INS 4,VECT,AFT,3",
       insertOutOfRange, nullptr},
      {"insert before past the end", "01", 2, 4, "C050", ":PATT:MOD:INS 9,VECT,BEF,1", "2,5", "\"C050\""},
      {"insert traces at 0", "01", 2, 4, "C050", ":PATT:MOD:INS 0,TRAC,BEF,1", "3,4", "\"00C050\""},
      {"insert traces after 0", "01", 2, 4, "C050", ":PATT:MOD:INS 0,TRAC,AFT,1", "3,4", "\"C00050\""},
      {"255 traces are too many", "01", 2, 4, "C050", ":PATT:MOD:INS 0,TRAC,BEF,255",
       tooManyTraces, nullptr},
      {"a count that wraps 32 bits", "01", 2, 4, "C050", ":PATT:MOD:INS 0,TRAC,BEF,4294967295",
       tooManyTraces, nullptr},
      {"vectors that wrap 32 bits", "01", 2, 4, "C050", ":PATT:MOD:INS 0,VECT,BEF,4294967293",
       tooManyVectors, nullptr},
      {"delete all vectors", "01", 2, 4, "C050", ":PATT:MOD:DEL 0,VECT,4", "2,0", "empty"},
      {"delete past the end", "01", 2, 4, "C050", ":PATT:MOD:DEL 3,VECT,2", deleteOutOfRange, nullptr},
      {"delete whose end wraps 32 bits", "01", 2, 4, "C050", ":PATT:MOD:DEL 4294967295,VECT,2",
       deleteOutOfRange, nullptr},
      {"delete a count that wraps 32 bits", "01", 2, 4, "C050", ":PATT:MOD:DEL 1,VECT,4294967295",
       deleteOutOfRange, nullptr},
      {"delete vectors 1 and 2", "01", 2, 4, "C050", ":PATT:MOD:DEL 1,VECT,2", "2,2", "\"8040\""},
      {"delete traces 3 and 2 downwards", "01", 5, 4, "1020304050", ":PATT:MOD:DEL 3,TRAC,2,RVS",
       "3,4", "\"102050\""},
  };
  for (const SegEditReshapeCase& c : cases) Run(c);
}

TEST_F(SegEditReshapeTable, ConvertSerializeAndDeserialize) {
  const std::string inconsistent = ReshapeRefusal(
      55036, "The state map needs one character of the new coding for each state of the old coding");
  const SegEditReshapeCase cases[] = {
      {"convert 1 to 3", "01", 1, 4, "A0", ":PATT:MOD:CONV \"0 x1\",\"01\"", "1,4", "\"CC\""},
      {"convert and swap", "01", 1, 4, "A0", ":PATT:MOD:CONV \"10\",\"01\"", "1,4", "\"50\""},
      {"convert with a short map", "01", 1, 4, "A0", ":PATT:MOD:CONV \"01\",\"0\"", inconsistent, nullptr},
      {"convert to an unknown character", "01", 1, 4, "A0", ":PATT:MOD:CONV \"01\",\"0y\"",
       inconsistent, nullptr},
      {"convert without coding", "01", 1, 4, "A0", ":PATT:MOD:CONV \"\",\"01\"",
       ReshapeRefusal(55035, "The conversion needs a new coding"), nullptr},
      {"serialize", "01", 3, 2, "8040C0", ":PATT:MOD:SER", "1,6", "\"AC\""},
      {"serialize reversed", "01", 3, 2, "8040C0", ":PATT:MOD:SER RVS", "1,6", "\"B8\""},
      {"serialize two-bit states", "0 x1", 2, 2, "D040", ":PATT:MOD:SER", "1,4", "\"D4\""},
      {"deserialize", "01", 1, 6, "AC", ":PATT:MOD:DES 3", "3,2", "\"8040C0\""},
      {"deserialize with phase 1", "01", 1, 6, "AC", ":PATT:MOD:DES 3,1", "3,2", "\"C08040\""},
      {"deserialize 3 of 7", "01", 1, 7, "AC", ":PATT:MOD:DES 3",
       ReshapeRefusal(55039, "The segment's length is not a multiple of the width 3"), nullptr},
      {"deserialize 1", "01", 1, 6, "AC", ":PATT:MOD:DES 1",
       ReshapeRefusal(55038, "The width 1 must lie between 2 and 6"), nullptr},
      {"deserialize phase 3", "01", 1, 6, "AC", ":PATT:MOD:DES 3,3",
       ReshapeRefusal(55040, "The phase 3 must lie between 0 and 2"), nullptr},
  };
  for (const SegEditReshapeCase& c : cases) Run(c);
}

TEST_F(SegEditReshapeTable, SerializingIsLimitedToTwoToTheTwentySixVectors) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/L\",MEM"), "1");
  ASSERT_EQ(Edit(":EDIT:SEGM1:PATT:COD \"01\";:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2;"
                 ":_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,33554433"),
            0);
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:SER"), 1);
  EXPECT_EQ(NextError("_GEN"),
            ReshapeRefusal(55037, "The serial trace would hold 67108866 vectors; at most 67108864 are allowed"));
}

TEST_F(SegEditReshapeTable, InsertIntoAnEmptySegmentSetsTheDimension) {
  ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/E\",MEM"), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2"), "status 1: VECTOR_EDITOR_NO_CODING_SUPPLIED");
  ASSERT_EQ(Edit(":EDIT:SEGM1:PATT:COD \"01\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:MOD:INS 5,TRAC,AFT,257"),
            "status 1: VECTOR_EDITOR_TRACE_INSERT_TOO_LARGE");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:INS 5,TRAC,AFT,2;:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,3"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM1:PATT:LENG?"), "2;0")
      << "more traces without vectors change nothing";
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:INS 7,VECT,AFT,12"), 0);
  EXPECT_EQ(Pattern(), "\"00000000\"");
}

}  // namespace
