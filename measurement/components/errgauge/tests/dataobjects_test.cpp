// dataobjects_test.cpp - bit-error-ratio points, terminals and ports: the ratio, accumulation
// across blocks, the port's sums, verdicts against the threshold and colours
#include <gtest/gtest.h>

#include "bermodelfixture.h"

namespace {

// Checks bit error ratios at three levels. A point divides errors by compared bits, a terminal
// keeps the points of its latest block while its totals run on over all blocks, and a port sums
// the terminals that take part in the calculation. Data enters through Append, one call standing
// for one block, and the getters are read straight afterwards. Verdicts are read from an object's
// own subject or asked of the data manager. A point without compared bits reads 1.0, so no
// division by zero reaches a caller.
TEST(BerDataPointTest, NoComparedBitsReadAsRatioOneForEveryKind) {
  const CqzBERDataPoint point(0, 1, 1.0, 0.0, 0.0, 0.0, 0.0);
  for (AnalyzeEnums kind : {AnalyzeAll, Analyze0s, Analyze1s}) EXPECT_EQ(point.GetBER(kind), 1.0);
}

TEST(BerDataPointTest, BuiltFromValuesItsErrorsInAllAreThoseOnZerosAndOnes) {
  // The 99 passed as errors in all is replaced by 3 + 4 = 7, so the total cannot disagree with its
  // parts. The ratio of the ones is 4 / 1e9.
  const CqzBERDataPoint point(1, 4, 2.0, 1e9, 99.0, 3.0, 4.0);
  EXPECT_EQ(point.GetNbrErrors(AnalyzeAll), 7.0);
  EXPECT_DOUBLE_EQ(point.GetBER(Analyze1s), 4e-9);
  EXPECT_TRUE(point.GetResync());
}

using BerTerminalTest = BerModelFixture;

TEST_F(BerTerminalTest, WithoutDataTheActualValuesReadMinusOneAndTheAccumulatedRatioOne) {
  // No count or ratio can be -1, so it marks missing data. The actual resync is the exception and
  // reads 0, while the accumulated ratio reads 1 as for a point without compared bits.
  EXPECT_EQ(first->GetActualBERAll(), -1.0);
  EXPECT_EQ(first->GetActualComparedBitsAll(), -1.0);
  EXPECT_EQ(first->GetActualNbrErrors0(), -1.0);
  EXPECT_EQ(first->GetActualResync(), 0.0);
  EXPECT_EQ(first->GetAccumBERAll(), 1.0);
  EXPECT_FALSE(first->IsCalculable());
}

TEST_F(BerTerminalTest, BlocksOfThreeAndTwoLeaveTwoPointsAndAccumulateAllFive) {
  Append(*first, {Interval(1, 1, 100, 1), Interval(2, 2, 100, 2, true), Interval(3, 3, 100, 3)});
  // The last two records stand out of order on purpose. The total keeps the highest interval
  // number and time, 5 and 5.0, while the actual values come from the record that stands last,
  // interval 4.
  Append(*first, {Interval(5, 5, 100, 4), Interval(4, 4.5, 100, 5, true)});
  EXPECT_EQ(first->GetPointCount(), 2);
  const CqzBERDataPoint& total = first->GetAccumulatedPoint();
  EXPECT_EQ(total.GetComparedBits(), 500.0);
  // 1 + 2 + 3 from the first block and 4 + 5 from the second, although the first block's points
  // are gone by now.
  EXPECT_EQ(total.GetNbrErrors(AnalyzeAll), 15.0);
  EXPECT_EQ(total.GetIntervalNumber(), 5u);
  EXPECT_EQ(total.GetElapsedTime(), 5.0);
  EXPECT_EQ(first->GetNbrResyncs(), 2.0);
  // The newest interval is the block's last record.
  EXPECT_EQ(first->GetActualIntervalNumber(), 4.0);
  // 5 errors in the 100 bits of the last record.
  EXPECT_DOUBLE_EQ(first->GetActualBERAll(), 0.05);
}

TEST_F(BerTerminalTest, ANewDataCategoryRestampsThePointsWithoutCountingThemAgain) {
  Append(*first, {Interval(1, 1, 100, 1)});
  // Changing the category touches points already stored. If they were added again on the way, the
  // total below would read 200.
  model.GetAttributes().GetDataCategory().SetValue(2);
  EXPECT_EQ(first->GetPoints().front().GetDataCategory(), 2);
  EXPECT_EQ(first->GetAccumComparedBitsAll(), 100.0);
}

TEST_F(BerTerminalTest, APortSumsTheNewestIntervalsOfItsCalculatedTerminals) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  Append(*second, {Interval(1, 1, 1e9, 30, true)});
  ASSERT_TRUE(port->IsCalculable());
  // The port divides sums: 10 + 30 errors over 2e9 bits give 2e-8.
  EXPECT_DOUBLE_EQ(port->GetActualBERAll(), 2e-8);
  EXPECT_EQ(port->GetNbrResyncs(), 1.0);
  EXPECT_EQ(port->GetAccumComparedBitsAll(), 2e9);
}

TEST_F(BerTerminalTest, ATerminalTakenOutOfTheCalculationLeavesThePortsSums) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  Append(*second, {Interval(1, 1, 1e9, 30)});
  // Taken out after its data arrived, so the port has to drop what it had already summed and falls
  // back to 10 / 1e9.
  second->SetPartOfCalculation(false);
  EXPECT_DOUBLE_EQ(port->GetActualBERAll(), 1e-8);
  EXPECT_EQ(port->GetAccumComparedBitsAll(), 1e9);
}

TEST_F(BerTerminalTest, ThresholdOneInABillionPassesItsOwnRatioAndFailsAboveIt) {
  // The limit itself still passes: 10 / 1e10 equals 1e-9, while 11 / 1e10 is 1.1e-9 and fails.
  JudgeAgainst(1e-9);
  Append(*first, {Interval(1, 1, 1e10, 10)});
  Append(*second, {Interval(1, 1, 1e10, 11)});
  EXPECT_TRUE(first->GetPassFailSubject().Value().ForField(ActualBERAll));
  EXPECT_FALSE(second->GetPassFailSubject().Value().ForField(ActualBERAll));
  EXPECT_FALSE(second->GetPassFailSubject().Value().ForField(AllAnalysis));
  bool pass = true;
  // The variable starts as true, so the false must come from the call. The second terminal's
  // 1.1e-9 and the port's 21 / 2e10 = 1.05e-9 both lie above the threshold.
  ASSERT_EQ(model.GetDataMgr().GetMeasPassValue(AccumBERAll, pass), S_OK);
  EXPECT_FALSE(pass);
}

TEST_F(BerTerminalTest, WithJudgingOffEveryVerdictPasses) {
  // Every compared bit is wrong, a ratio of 1, and it still passes while judging is off.
  Append(*second, {Interval(1, 1, 10, 10)});
  EXPECT_TRUE(second->GetPassFailSubject().Value().AllPassed());
  bool valid = false, pass = false;
  ASSERT_EQ(model.GetDataMgr().GetPortPassValue(1, AllAnalysis, valid, pass), S_OK);
  EXPECT_TRUE(pass);
  // S_OK alone does not make a verdict usable. For this field valid reads false, so a caller has
  // to look at both.
  ASSERT_EQ(model.GetDataMgr().GetPortPassValue(1, ActualBER0, valid, pass), S_OK);
  EXPECT_FALSE(valid);
}

TEST_F(BerTerminalTest, OnePortGivesTheFirstTerminalItsColourAndTheOthersTheTablesNext) {
  CqzBERDataTerminal* third = model.GetDataMgr().AddTerminal(port, "C", 3, true);
  EXPECT_EQ(first->GetColor(), port->GetColor());
  EXPECT_NE(second->GetColor(), port->GetColor());
  EXPECT_NE(third->GetColor(), second->GetColor());
  CqzBERDataPort* other = model.GetDataMgr().AddPort("Other", 2);
  CqzBERDataTerminal* fourth = model.GetDataMgr().AddTerminal(other, "D", 2, true);
  EXPECT_EQ(fourth->GetColor(), other->GetColor());
}

TEST_F(BerTerminalTest, PortsAndTerminalsAnswerThePairZeroZeroAndTheirVerdictSubject) {
  // The casts give both elements one type, which the braced list needs, and make the calls go
  // through the shared interface.
  for (IqzBERDataAnalysis* object : {static_cast<IqzBERDataAnalysis*>(port), static_cast<IqzBERDataAnalysis*>(second)}) {
    EXPECT_EQ(object->GetPair(), (std::pair<std::int32_t, std::int32_t>(0, 0)));
    EXPECT_EQ(&object->GetPassFailResults(), &object->GetPassFailSubject());
  }
}

}  // namespace
