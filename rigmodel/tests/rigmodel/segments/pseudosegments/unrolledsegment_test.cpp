// unrolledsegment_test.cpp - unrolled pseudo segments opened and read on the demo instrument
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../demohandlefixture.h"
#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/unrolledsequence.h"

namespace {

// The sequence the tests' instrument holds: the one port expects SEGA, then PAUSE forever.
std::string testSequence;
// Whether module set-up of the tests' instrument found a clock group.
bool testClocked = true;

ExState TestSequenceText(Dstring& text, bool& clocked, ConditionList&) {
  text = testSequence.c_str();
  clocked = testClocked;
  return 0;
}

// The demo system with data port 1 an analyzer port of two terminals on 0103001 and 0103002
// in receive mode ECO; the global segment SEGA holds two traces of eight vectors, 0xA5 and
// 0x3C. The offline demo discovers no generator connector, so its scheme has no generator
// port.
class UnrolledSegmentTest : public DemoHandleFixture {
protected:
  void SetUp() override {
    DemoModelFixture::SetUp();
    FitAnalyzerPins({"0103001", "0103002"});
    ASSERT_EQ(Ask(":SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"RX\""), "");
    ASSERT_EQ(Ask(":SGEN:CONN:PDAT1:TERM1 (@0103001,0103002)"), "");
    Mode("ECO");
    ASSERT_EQ(Ask(":EDIT:SEGM:CRE? \"GlobalSegments/SEGA\",MEM"), "1");
    ASSERT_EQ(Ask(":EDIT:SEGM1:PATT:COD \"01\""), "");
    ASSERT_EQ(Ask(":EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,2;:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,BEF,8"), "");
    ASSERT_EQ(Ask(":EDIT:SEGM1:PATT:DATA 0,0,1,7,\"A53C\";:_GEN:EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS"), "");
    testSequence =
        "(2.0,'',(SEQ,(BLOCK,0,8,0,'00',(),'SEGA',0,0),'',"
        "(LOOP5,0,INF,'00',(BLOCK,0,4,0,'00',(),PAUSE,0,0))))";
    testClocked = true;
    CurrentSequenceTextSource() = TestSequenceText;
    setenv("Unrolled", "1", 1);
  }
  void TearDown() override {
    unsetenv("Unrolled");
    CurrentSequenceTextSource() = saved;
  }

  SequenceTextSource saved = CurrentSequenceTextSource();
};

// SEGA's "01" states keep their characters in "0 x1" (1 is state 3); PAUSE in receive mode
// ECO is state 2. The sequence never ends.
TEST_F(UnrolledSegmentTest, ExpectedSegmentUnrollsTheSequence) {
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"Unrolled/Expected.1\""), "TRUE");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM1:PATT:LENG?;:_GEN:EDIT:SEGM1:PATT:COD?"),
            "2;2147483646;\"0 x1\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,1,11,HEX"), "\"CC33AA0FF0AA\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,6,0,9,HEX"), "\"3A\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,1,2147483645,HEX"),
            "status 1: VECTOR_EDITOR_ANSWER_TOO_LARGE");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA 0,0,0,0,\"00\""), "status 1: VECTOR_EDITOR_UNKNOWN_UNROLLED_OP");
  // One editor for the expected segment of a port, found again.
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"Unrolled/Expected.1\""), "Unrolled/Expected.1");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Capture.1\""), "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT");
}

// A search reads the states the sequence gives: trace 0 plays 1010 and trace 1 0011 three
// times. A sequence that never ends is too long to search.
TEST_F(UnrolledSegmentTest, SearchesFindTheUnrolledStates) {
  testSequence = "(2.0,'',(LOOP1,0,3,'00',(BLOCK,0,4,0,'00',(),'SEGA',0,0)))";
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"0011\",TRAC"), "1,0");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:NEXT? 1,0,\"0011\",TRAC"), "1,4");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"01\",VECT"), "0,3");
  ASSERT_EQ(Ask(":EDIT:SEGM1:CLOS"), "");
  testSequence = "(2.0,'',(LOOP1,0,INF,'00',(BLOCK,0,4,0,'00',(),'SEGA',0,0)))";
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:FIND:FIRS? \"0011\",TRAC"),
            "status 1: VECTOR_EDITOR_MEMORY_ALLOCATION_FAILED");
}

// In ECAP the captured data is unrolled into a new segment at each open; PAUSE has no
// expected data there.
TEST_F(UnrolledSegmentTest, CaptureSegmentsAreNewAtEachOpen) {
  Mode("ECAP");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Capture.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Capture.1\""), "2");
  EXPECT_EQ(Ask(":EDIT:SEGM2:PATT:DATA? 0,6,0,9,HEX"), "\"35\"") << "PAUSE is state 1";
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "3");
  EXPECT_EQ(Ask(":EDIT:SEGM3:PATT:DATA? 0,6,0,9,HEX"), "status 1: SEQ_UNROLLED_NO_PAUSE");
}

TEST_F(UnrolledSegmentTest, TheFolderNeedsItsEnvironmentVariable) {
  unsetenv("Unrolled");
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"Unrolled/Expected.1\""), "TRUE");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "status 1: VECTOR_EDITOR_NO_SUCH_SEGMENT");
  setenv("Unrolled", "", 1);
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  // A sequence the reader refuses is the read's refusal; a changed mode is no longer data.
  testSequence = "(2.0,'',(BLOCK,0,8,0,'00',((E1,'L',0,'00')),'SEGA',0,0))";
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,0,3,HEX"), "status 1: SEQ_UNROLL_NO_BRANCH_ALLOWED");
  Mode("CAPT");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,0,3,HEX"), "status 1: VECTOR_EDITOR_UNROLLED_SEGM_DISABLED");
}

// The reader knows the layouts of versions 1.0 and 2.0 only; without a clock group the
// sequence plays nothing.
TEST_F(UnrolledSegmentTest, Version3AndNoClockGroupGiveNoPattern) {
  testSequence = "(3.0,'',(BLOCK,0,8,0,'00',SYNC,'SEGA',0,0))";
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "status 1: SEQ_VERSION_ERROR");
  testClocked = false;
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?"), "0");
  testSequence = "(2.0,'',(BLOCK,0,8,0,'00',(),'SEGA',0,0))";
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?"), "0");
}

// Without a source of its own the reader takes the sequence the instrument holds.
TEST_F(UnrolledSegmentTest, TheInstrumentsSequenceIsUnrolled) {
  CurrentSequenceTextSource() = saved;
  ASSERT_EQ(Ask(":SGEN:GLOB:SEQ (2.0,'',(LOOP1,0,3,'00',(BLOCK,0,4,0,'00',(),'SEGA',0,0)))"), "");
  ASSERT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?;:_GEN:EDIT:SEGM1:PATT:DATA? 0,0,0,11,HEX"),
            "12;\"CCCCCC\"");
}

// A sequence too long for a segment's length shows as long as one that never ends; 2^32 + 8
// vectors do not wrap around to 8.
TEST_F(UnrolledSegmentTest, ASequenceLongerThanASegmentShowsTheLongestLength) {
  for (const char* loops : {"536870913", "1000000000"}) {
    testSequence = std::string("(2.0,'',(LOOP1,0,") + loops + ",'00',(BLOCK,0,8,0,'00',(),'SEGA',0,0)))";
    EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"Unrolled/Expected.1\""), "1") << loops;
    EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?"), "2147483646") << loops;
    EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 0,0,1,7,HEX"), "\"CC330FF0\"") << loops;
    EXPECT_EQ(Ask(":EDIT:SEGM1:CLOS"), "") << loops;
  }
}

}  // namespace

// SLISt? answers the pieces of the instrument's sequence that the port plays over a range;
// the kind must fit the port's receive mode.
TEST_F(UnrolledSegmentTest, SegmentListQueryAnswersThePortsPieces) {
  ASSERT_EQ(Ask(":SGEN:GLOB:SEQ (2.0,'',(LOOP1,0,10,'00',(BLOCK,0,100,0,'00',(),'SEGA',0,0)))"), "");
  struct ListCase {
    const char* mode;
    const char* query;
    const char* answer;
  };
  const ListCase cases[] = {
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 1,EXP,250,499",
       "(\"SEQ\",(\"NAME\",\"SEGA\",#H32u,#H32u),(\"LOOP\",#H2u,(\"NAME\",\"SEGA\",#H0u,#H64u)))"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 1,EXP,30,49", "(\"SEQ\",(\"NAME\",\"SEGA\",#H1eu,#H14u))"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 1,EXP,2000,2100", "()"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 1,GEN,0,9", "status 1: SEQ_PARAMETERS"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 2,EXP,0,9", "status 1: SEQ_PARAMETERS"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 0,EXP,0,9", "status 1: SEQ_PARAMETERS"},
      {"ECO", ":SGEN:GLOB:SEQ:SLIS? 1,EXP,10,5", "status 1: SEQ_PARAMETERS"},
      {"CAPT", ":SGEN:GLOB:SEQ:SLIS? 1,CAPT,0,149",
       "(\"SEQ\",(\"LOOP\",#H1u,(\"NAME\",\"SEGA\",#H0u,#H64u)),(\"NAME\",\"SEGA\",#H0u,#H32u))"},
      {"CAPT", ":SGEN:GLOB:SEQ:SLIS? 1,EXP,0,9", "status 1: SEQ_PARAMETERS"},
  };
  for (const ListCase& c : cases) {
    Mode(c.mode);
    EXPECT_EQ(Ask(c.query), c.answer) << c.mode << " " << c.query;
  }
  // A state word keeps its form; version 3.0 is refused, the same text as 2.0 is read.
  ASSERT_EQ(Ask(":SGEN:GLOB:SEQ (3.0,'',(BLOCK,0,8,0,'00',SYNC,PAUSE0,0,0))"), "");
  Mode("ECO");
  EXPECT_EQ(Ask(":SGEN:GLOB:SEQ:SLIS? 1,EXP,2,3"), "status 1: SEQ_VERSION_ERROR");
  ASSERT_EQ(Ask(":SGEN:GLOB:SEQ (2.0,'',(BLOCK,0,8,0,'00',(),PAUSE0,0,0))"), "");
  EXPECT_EQ(Ask(":SGEN:GLOB:SEQ:SLIS? 1,EXP,2,3"), "(\"NAME\",PAUSE0,#H2u,#H2u)");
  ASSERT_EQ(Ask(":SGEN:GLOB:SEQ (2.0,'',(BLOCK,0,8,0,'00',((E1,'L',0,'00')),'SEGA',0,0))"), "");
  EXPECT_EQ(Ask(":SGEN:GLOB:SEQ:SLIS? 1,EXP,0,3"), "status 1: SEQ_UNROLL_NO_BRANCH_ALLOWED");
}
