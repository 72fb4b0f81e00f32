// queries_test.cpp - the fast eye-mask data manager's answers by mask point: the index range of
// the mask, points the terminal lacks, unknown ports and terminals
#include <gtest/gtest.h>

#include "femmodelfixture.h"

namespace {

struct FemQueriesTest : FemModelFixture {
  void SetUp() override {
    FemModelFixture::SetUp();
    // The mask has three points but the terminal gets only two, so index 3 is valid for the mask
    // and still has no result.
    UsePoints(3);
    JudgeAgainst(1e-9);
    Append(*first, {MaskResult(-0.1, 1e9, 0), MaskResult(0, 1e9, 0)});
  }
};

TEST_F(FemQueriesTest, IndicesOutsideMinusOneAndTheMaskAreRefusedWithTheRange) {
  bool pass = false;
  // Mask points are numbered from 1, so 0 is refused. Of the numbers below 1 only -1 is accepted,
  // where it means all points.
  for (std::int32_t index : {0, 4, -2}) {
    EXPECT_EQ(model.GetDataMgr().GetMeasPassValue(index, pass), E_INVALIDARG);
    EXPECT_NE(LastError().find("Index " + std::to_string(index) + " beyond valid range (1..3)"), std::string::npos)
        << LastError();
  }
  EXPECT_EQ(model.GetDataMgr().GetMeasPassValue(-1, pass), S_OK);
  EXPECT_TRUE(pass);
}

TEST_F(FemQueriesTest, AMaskPointTheTerminalHoldsNoResultForFailsWithoutARead) {
  bool valid = false, pass = false;
  double value = -1;
  EXPECT_EQ(model.GetDataMgr().GetTermCalculatedValue(1, 1, 3, valid, value), E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index"), std::string::npos) << LastError();
  // The failure leaves the caller's value at the -1 it started with.
  EXPECT_EQ(value, -1.0);
  EXPECT_EQ(model.GetDataMgr().GetTermPassValue(1, 1, 3, valid, pass), E_FAIL);
  // Index 2 is the terminal's second and last point, so the one-based number is lowered by one
  // before the point is read. Its ratio is 0 / 1e9 = 0.
  ASSERT_EQ(model.GetDataMgr().GetTermCalculatedValue(1, 1, 2, valid, value), S_OK);
  EXPECT_TRUE(valid);
  EXPECT_EQ(value, 0.0);
}

TEST_F(FemQueriesTest, MinusOneGivesNoRatioButTheVerdictOverAllPoints) {
  // The starting values are the opposite of the expected answers, so the checks show that both
  // outputs were written.
  bool valid = true, pass = false;
  double value = 5;
  // Ratios are not merged over points, so -1 is accepted but answered as not valid with a value of
  // 0; the verdict below does exist for all points.
  ASSERT_EQ(model.GetDataMgr().GetTermCalculatedValue(1, 1, -1, valid, value), S_OK);
  EXPECT_FALSE(valid);
  EXPECT_EQ(value, 0.0);
  ASSERT_EQ(model.GetDataMgr().GetTermPassValue(1, 1, -1, valid, pass), S_OK);
  EXPECT_TRUE(valid && pass);
  // Point 2 lies within the mask, so the call succeeds; the valid flag, left true by the call
  // before, is what tells the caller that there is no answer.
  ASSERT_EQ(model.GetDataMgr().GetPortPassValue(1, 2, valid, pass), S_OK);
  EXPECT_FALSE(valid) << "a port answers only over all points";
  ASSERT_EQ(model.GetDataMgr().GetPortPassValue(1, -1, valid, pass), S_OK);
  EXPECT_TRUE(valid && pass);
}

TEST_F(FemQueriesTest, UnknownPortsAndTerminalsAreNamedInTheFailure) {
  bool valid = false, pass = false;
  double value = 0;
  EXPECT_EQ(model.GetDataMgr().GetPortPassValue(7, -1, valid, pass), E_FAIL);
  EXPECT_NE(LastError().find("GetPortPassValue() - failed.\nInvalid Port = 7"), std::string::npos) << LastError();
  EXPECT_EQ(model.GetDataMgr().GetPortCalculatedValue(7, 1, valid, value), E_FAIL);
  EXPECT_NE(LastError().find("GetPortCalculatedValue() - failed.\nInvalid Port = 7"), std::string::npos) << LastError();
  // The port exists and only the terminal is unknown, so the message names both numbers; the port
  // calls above name the port alone.
  EXPECT_EQ(model.GetDataMgr().GetTermPassValue(1, 9, 1, valid, pass), E_FAIL);
  EXPECT_NE(LastError().find("GetTermPassValue() - failed.\nInvalid terminal: PortId = 1  TermId = 9"), std::string::npos) << LastError();
}

}  // namespace
