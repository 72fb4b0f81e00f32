// queries_test.cpp - the bit-error-ratio data manager's answers: values by field, their failures,
// the resets and their refusals, and the stored intervals singly and as an array
#include <gtest/gtest.h>

#include "bermodelfixture.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "errgauge/qzMeasureBer.h"

namespace {

using BerQueriesTest = BerModelFixture;

TEST_F(BerQueriesTest, FieldsOfAPortAndATerminal) {
  // The helper splits errors evenly between zeros and ones, which is why 20 errors read as 10 on
  // zeros in the table below.
  Append(*first, {Interval(1, 1, 1e9, 10, true), Interval(2, 2, 1e9, 20)});
  Append(*second, {Interval(2, 2, 1e9, 40)});
  CqzBERDataMgr& data = model.GetDataMgr();
  // Actual values use the newest interval and accumulated ones the whole history. For the port,
  // the actual ratio is (20 + 40) / 2e9 = 3e-8 and the accumulated errors on ones are (30 + 40) /
  // 2 = 35. Its single resync comes from the first terminal.
  const struct {
    std::int16_t terminal;  // 0 for the port
    AnalysisFieldEnums field;
    double expected;
  } cases[] = {
      {1, NbrResyncs, 1},          {1, ActualBERAll, 2e-8},        {1, ActualNbrErrors0, 10},
      {1, AccumNbrErrorsAll, 30},  {1, AccumComparedBitsAll, 2e9}, {0, ActualBERAll, 3e-8},
      {0, ActualComparedBitsAll, 2e9}, {0, AccumNbrErrors1, 35},   {0, NbrResyncs, 1},
  };
  for (const auto& c : cases) {
    bool valid = false;
    // A value no case expects, so a call that wrote nothing would be noticed.
    double value = -99;
    const HRESULT result = c.terminal == 0 ? data.GetPortCalculatedValue(1, c.field, valid, value)
                                           : data.GetTermCalculatedValue(1, c.terminal, c.field, valid, value);
    ASSERT_EQ(result, S_OK) << c.field;
    EXPECT_TRUE(valid) << c.field;
    EXPECT_DOUBLE_EQ(value, c.expected) << c.terminal << " " << c.field;
  }
}

TEST_F(BerQueriesTest, AllAnalysisIsNoValueAndUnknownIdsNameThemselves) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  bool valid = false;
  double value = 0;
  // This field stands for the verdict over all fields and has no number of its own, so it is
  // refused although it is a known field.
  EXPECT_EQ(model.GetDataMgr().GetPortCalculatedValue(1, AllAnalysis, valid, value), E_FAIL);
  EXPECT_NE(LastError().find("GetPortCalculatedValue failed.\nInvalid Analysis Term Value: = 15"), std::string::npos);
  EXPECT_EQ(model.GetDataMgr().GetTermCalculatedValue(1, 9, ActualBERAll, valid, value), E_FAIL);
  EXPECT_NE(LastError().find("Invalid terminal: PortId = 1  TermId = 9"), std::string::npos);
}

TEST_F(BerQueriesTest, MeasurementValuesNeedPortsAndAKnownField) {
  Append(*first, {Interval(7, 3.5, 1e9, 10, true)});
  bool valid = false;
  double value = 0;
  CqzBERDataMgr& data = model.GetDataMgr();
  ASSERT_EQ(data.GetMeasCalculatedValue(MeasNbrIntervals, valid, value), S_OK);
  // The answer is the newest interval's number, not a count of stored records: one record numbered
  // 7 gives 7.
  EXPECT_EQ(value, 7.0);
  ASSERT_EQ(data.GetMeasCalculatedValue(MeasResyncs, valid, value), S_OK);
  // The value is filled in even though valid is false, so a caller must not take a plausible
  // number as a sign of validity.
  EXPECT_EQ(value, 1.0);
  EXPECT_FALSE(valid) << "resyncs of a single run";
  EXPECT_EQ(data.GetMeasCalculatedValue(3, valid, value), bercode::kInvalidAnalysisTerm);
  // With the ports gone even a known field is refused, and with a code different from that of an
  // unknown field.
  data.Clear(true);
  EXPECT_EQ(data.GetMeasCalculatedValue(MeasElaspedTime, valid, value), bercode::kNoPorts);
  EXPECT_EQ(LastError(), "No ports available in measurement");
}

TEST_F(BerQueriesTest, AResetEmptiesTheTotalsUnlessARepetitiveRunIsLogging) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  model.GetSetup().PutRepetitive(true);
  model.GetPlugNPlayState().Running().SetValue(true);
  // Switched on only after the run has started, since a repetitive run that starts with it on
  // creates the log file at once.
  model.GetAttributes().GetUseLogFile().SetValue(true);
  CqzBERDataMgr& data = model.GetDataMgr();
  EXPECT_EQ(data.ResetPortCalculations(1), bercode::kResetWhileLogging);
  EXPECT_EQ(LastError(), "Cannot reset calculations while logging data");
  EXPECT_EQ(first->GetAccumComparedBitsAll(), 1e9);
  // The run is still going on, so it is the log alone that stood in the way of the reset.
  model.GetAttributes().GetUseLogFile().SetValue(false);
  EXPECT_EQ(data.ResetPortCalculations(1), S_OK);
  EXPECT_EQ(first->GetAccumComparedBitsAll(), 0.0);
  EXPECT_TRUE(data.AreResultsInvalid());
  EXPECT_EQ(data.ResetPortCalculations(5), bercode::kResetPortFailed);
  EXPECT_EQ(LastError(), "ResetPortCalculations() - failed.\n\nInvalid Port = 5");
  model.GetPlugNPlayState().Running().SetValue(false);
}

TEST_F(BerQueriesTest, CopiedDataIsNeverReset) {
  Append(*first, {Interval(1, 1, 1e9, 10)});
  // This set stands outside the model's list, so the test initialises and finalises it itself. The
  // model is idle and not logging, which leaves being a copy as the reason for the refusal.
  CqzBERDataMgr copy;
  copy.SetModel(&model);
  model.GetDataMgr().MarkAllForCopy();
  ASSERT_TRUE(copy.CopyMarked(model.GetDataMgr()));
  copy.Initalize();
  EXPECT_EQ(copy.ResetTermCalculations(1, 1), bercode::kResetCopiedData);
  EXPECT_EQ(copy.GetTerminal(1, 1)->GetAccumComparedBitsAll(), 1e9);
  copy.Finalize();
}

TEST_F(BerQueriesTest, AnArrayFromFiveOfTenOnEightRecordsHoldsThree) {
  std::vector<_ViBerData> records;
  // Record k lies at index k - 1, and only interval 6, at index 5, has a resync.
  for (std::uint32_t k = 1; k <= 8; ++k) records.push_back(Interval(k, k, 1e6, k, k == 6));
  Append(*first, records);
  // The start is a zero-based index. From 5 only indices 5, 6 and 7 are left, so a count of 10 is
  // cut to 3, and -1 takes everything to the end. Starting at 8, just past the last record,
  // succeeds with no rows.
  const struct {
    std::int32_t first, count, rows;
  } cases[] = {{5, 10, 3}, {5, -1, 3}, {8, 1, 0}, {0, 8, 8}};
  for (const auto& c : cases) {
    VARIANT data;
    VariantInit(&data);
    std::int32_t returned = -1;
    ASSERT_EQ(model.GetMeasMgr().GetMeasData(1, 1, c.first, c.count, returned, &data), S_OK);
    EXPECT_EQ(returned, c.rows) << c.first << " " << c.count;
    if (c.rows == 0) {
      // Without rows no array is made, so there is nothing to read or clear.
      EXPECT_EQ(data.vt, VT_EMPTY);
      continue;
    }
    // Row first, then column: column 1 holds the interval number and column 0 the resync flag.
    LONG at[2] = {0, 1};
    VARIANT element;
    VariantInit(&element);
    ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
    EXPECT_EQ(element.vt, VT_I4);
    // Row 0 is the record at the requested start, whose number is one higher than its index.
    EXPECT_EQ(element.lVal, c.first + 1);
    at[1] = 0;
    ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
    EXPECT_EQ(element.vt, VT_BOOL);
    EXPECT_EQ(element.boolVal, c.first == 5 ? VARIANT_TRUE : VARIANT_FALSE);
    // Frees the array. The elements fetched from it are a plain number and a flag and own nothing.
    VariantClear(&data);
  }
}

TEST_F(BerQueriesTest, APointPastTheLastIsRefused) {
  Append(*first, {Interval(1, 1, 1e9, 10), Interval(2, 2, 1e9, 12)});
  // Starts as true so that the false expected below must have been written by the call.
  bool resync = true;
  std::int32_t interval = 0;
  double elapsed = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  ASSERT_EQ(model.GetMeasMgr().GetBERDataPoint(1, 1, 1, resync, interval, elapsed, compared, errors, zeros, ones),
            S_OK);
  EXPECT_EQ(interval, 2);
  EXPECT_EQ(errors, 12.0);
  EXPECT_FALSE(resync);
  // Two points have the indices 0 and 1, so 2 is the first that must be refused.
  EXPECT_EQ(model.GetMeasMgr().GetBERDataPoint(1, 1, 2, resync, interval, elapsed, compared, errors, zeros, ones),
            E_FAIL);
  EXPECT_NE(LastError().find("GetBERDataPoint() - failed.\nInvalid data index: = 2"), std::string::npos);
}

}  // namespace
