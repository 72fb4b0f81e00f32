// measmgr_test.cpp - the output timing measurement manager: records fetched in blocks of 200 from
// a scripted result query, points and jitter points given out singly and as variant arrays in
// the display's delay unit, and the failures of unknown terminals and indices
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/safearray.h"
#include "com/variant.h"
#include "qzframework/qzRecordPlugNPlay.h"
#include "rigapi/qx38655.h"
#include "skewmodelfixture.h"

namespace {

// The scripted result query: recordsLeft records of delay k ps, then none; the BER is 0.5 but
// between 3 ps and 7 ps, where it is 0.
int recordsLeft = 0;
int nextRecord = 0;
int queries = 0;

std::int32_t ScriptedData(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int16_t* pending,
                          std::int32_t* count, double* delay, double* compared, double* errors, double* zeros,
                          double* ones, std::int16_t* flags) {
  ++queries;
  const int delivered = std::min(*count, recordsLeft);
  for (int k = 0; k < delivered; ++k, ++nextRecord) {
    delay[k] = nextRecord * 1e-12;
    compared[k] = 1e6;
    errors[k] = nextRecord < 3 || nextRecord > 7 ? 5e5 : 0;
    zeros[k] = errors[k];
    ones[k] = 0;
    flags[k] = nextRecord % 2;
  }
  recordsLeft -= delivered;
  *count = delivered;
  *pending = recordsLeft > 0 ? 1 : 0;
  return 0;
}

const QzRecordMeasCalls& ScriptedRecordCalls() {
  static const QzRecordMeasCalls calls = {
      qx38655_measCreateOutputTiming_Q, "qx38655_measCreateOutputTiming_Q",
      qx38655_measOutputTimingUsedPorts, "qx38655_measOutputTimingUsedPorts",
      qx38655_measOutputTimingUsedPorts_Q, "qx38655_measOutputTimingUsedPorts_Q",
      ScriptedData, "qx38655_measOutputTimingData_Q"};
  return calls;
}

struct SkewMeasMgr : ::testing::Test {
  CqzDUTMeasModel model{RigapiCalls(), RigapiDutCalls(), ScriptedRecordCalls()};
  CqzDUTDataTerminal* terminal = nullptr;

  void SetUp() override {
    model.Initalize();
    terminal = model.GetDataMgr().AddTerminal(model.GetDataMgr().AddPort("Bus", 1), "D0", 0, true);
  }
  void Fetch(int records) {
    recordsLeft = records;
    nextRecord = 0;
    queries = 0;
    terminal->SetDataPending(true);
    bool pending = true, received = false;
    ASSERT_EQ(model.GetMeasMgr().GetFWSMeasData(pending, received), 0);
    EXPECT_FALSE(pending);
    EXPECT_EQ(received, records > 0);
  }
};

TEST_F(SkewMeasMgr, BlocksAreAskedForWhileTheyComeBackFull) {
  const struct {
    int records, queries;
  } cases[] = {{200, 2}, {400, 3}, {450, 3}, {0, 1}};
  for (const auto& c : cases) {
    terminal->DataClear();
    Fetch(c.records);
    EXPECT_EQ(queries, c.queries) << c.records;
    EXPECT_EQ(terminal->GetPointCount(), c.records);
    EXPECT_FALSE(terminal->IsDataPending());
  }
  std::int32_t count = 0;
  ASSERT_EQ(model.GetMeasMgr().DataAvailable(1, 0, count), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(model.GetMeasMgr().DataAvailable(1, 5, count), std::int32_t(0xE0110006u));
}

TEST_F(SkewMeasMgr, PointsComeOutSinglyAndAsArraysInTheDisplaysUnit) {
  Fetch(10);
  CqzDUTMeasMgr& manager = model.GetMeasMgr();
  // All points: first 0, count -1.
  VARIANT data;
  std::int32_t returned = 0;
  ASSERT_EQ(manager.GetMeasData(1, 0, 0, -1, returned, &data), 0);
  EXPECT_EQ(returned, 10);
  ASSERT_EQ(data.vt, VT_ARRAY | VT_VARIANT);
  LONG index[2] = {3, 0};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, index, &element), S_OK);
  EXPECT_EQ(element.dblVal, 3e-12 / 1.0);  // unit intervals of 1 s
  index[1] = 5;
  ASSERT_EQ(SafeArrayGetElement(data.parray, index, &element), S_OK);
  EXPECT_EQ(element.vt, VT_BOOL);
  EXPECT_EQ(element.boolVal, VARIANT_TRUE);
  VariantClear(&data);
  // From the last point on nothing is left.
  ASSERT_EQ(manager.GetMeasData(1, 0, 10, 5, returned, &data), 0);
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(data.vt, VT_EMPTY);
  // Jitter points: one fewer.
  ASSERT_EQ(manager.GetJitterMeasData(1, 0, 0, -1, returned, &data), 0);
  EXPECT_EQ(returned, 9);
  VariantClear(&data);

  // In unit intervals of 10 ps; shown relative, less the terminal's reference delay.
  model.GetDUTAttributes().SetUnitInterval(10e-12);
  double delay = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  bool extrapolated = false;
  ASSERT_EQ(manager.GetDUTDataPoint(1, 0, 5, delay, compared, errors, zeros, ones, extrapolated), 0);
  EXPECT_DOUBLE_EQ(delay, 0.5);
  model.GetDataMgr().GetPort(1)->CalculateValues(0, 1e-6, nullptr);
  const double reference = terminal->GetReferenceDelay();
  ASSERT_NE(reference, 0);
  {
    CqzDUTMeasModelAttributes::ContextLock lock(model.GetDUTAttributes().GetConversionContext());
    lock.GetObject().relative = true;
  }
  ASSERT_EQ(manager.GetDUTDataPoint(1, 0, 5, delay, compared, errors, zeros, ones, extrapolated), 0);
  EXPECT_DOUBLE_EQ(delay, (5e-12 - reference) / 10e-12);
  {
    CqzDUTMeasModelAttributes::ContextLock lock(model.GetDUTAttributes().GetConversionContext());
    lock.GetObject().relative = false;
  }
  EXPECT_EQ(compared, 1e6);
  EXPECT_EQ(errors, 0);
  EXPECT_TRUE(extrapolated);
  double slope = 0, slopeZeros = 0, slopeOnes = 0;
  ASSERT_EQ(manager.GetJitterDataPoint(1, 0, 2, delay, slope, slopeZeros, slopeOnes, extrapolated), 0);
  EXPECT_DOUBLE_EQ(delay, 0.25);
  EXPECT_DOUBLE_EQ(slope, 0.5 / 1e-12);
  EXPECT_DOUBLE_EQ(slopeOnes, 0);

  // Unknown terminals and indices fail with their texts, the outputs left.
  std::string text;
  delay = -1;
  EXPECT_EQ(manager.GetDUTDataPoint(1, 0, 10, delay, compared, errors, zeros, ones, extrapolated), E_FAIL);
  model.GetLastMeasError(text);
  EXPECT_EQ(text, "Unspecified error.\nGetDerivedDataPoint() - failed.\nInvalid data index: = 10");
  EXPECT_EQ(delay, -1);
  EXPECT_EQ(manager.GetJitterDataPoint(2, 0, 0, delay, slope, slopeZeros, slopeOnes, extrapolated), E_FAIL);
  model.GetLastMeasError(text);
  EXPECT_EQ(text, "Unspecified error.\nGetDerivedDataPoint() - failed.\nInvalid terminal: PortId = 2  TermId = 0");
  EXPECT_EQ(manager.GetJitterMeasData(2, 0, 0, -1, returned, &data), std::int32_t(0xE0110006u));
}

}  // namespace
