// segeditlife_test.cpp - segments created, written, saved, reopened and closed through handles
#include <gtest/gtest.h>

#include "segeditfixture.h"

namespace {

using Strings = std::vector<std::string>;

class SegEditLifeTest : public SegEditFixture {};

TEST_F(SegEditLifeTest, ASegmentIsWrittenSavedAndFoundAgainAfterARestart) {
  EXPECT_EQ(Ask(":EDIT:SEGM:CRE? \"LocalSegments/clk1\",MEM"), "1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:COD \"01\""), 0);
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:MOD:INS 0,TRAC,BEF,3;:_GEN:EDIT:SEGM1:PATT:MOD:INS 0,VECT,AFT,10"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:WIDT?;:_GEN:EDIT:SEGM1:PATT:LENG?"), "3;10");
  EXPECT_EQ(Pattern(), "\"000000000000\"") << "inserted states are 0";
  EXPECT_EQ(Edit(":EDIT:SEGM1:PATT:DATA 0,0,2,9,\"A5C0FF40123F\""), 0);
  EXPECT_EQ(Pattern(), "\"A5C0FF401200\"") << "bits after the last vector are 0";
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 2,9,0,0,HEX"), "\"A5C0FF401200\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:DATA? 1,3,1,5"), std::string("#9000000001") + '\xE0');
  EXPECT_EQ(Ask(":EDIT:SEGM1:RPATH?"), "LocalSegments/clk1");
  EXPECT_EQ(Edit(":EDIT:SEGM1:SAVE;:_GEN:EDIT:SEGM1:CLOS"), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM1:PATT:LENG?"), "status 1: VECTOR_EDITOR_INDEX_NOT_IN_USE");

  ASSERT_EQ(instrument.DisconnectServer(), 0);
  ASSERT_EQ(Connect(), 0);
  ASSERT_EQ(Run(":VYR:INST:HAND:CRE? GEN,\"KESS\",\"SYS1\""), 0);
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"LocalSegments/CLK1\""), "TRUE");
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"GlobalSegments/NOPE\""), "FALS");
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"LocalSegments/NOPE\""), "FALS");
  EXPECT_EQ(Ask(":EDIT:SEGM:EXIS? \"GlobalSegments/CLK1\""), "FALS");
  EXPECT_EQ(Ask(":EDIT:SEGM:RPAT? \"Segments/clk1\""), "LocalSegments/CLK1");
  EXPECT_EQ(Ask(":EDIT:SEGM:OPEN? \"clk1\""), "1");
  EXPECT_EQ(Pattern(), "\"A5C0FF401200\"");
  EXPECT_EQ(Ask(":EDIT:SEGM1:TYPE?"), "MEM");
}

}  // namespace
