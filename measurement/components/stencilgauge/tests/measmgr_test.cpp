// measmgr_test.cpp - the fast eye-mask measurement manager through a stand-in data call: full
// blocks of 200 asked for again, the ten columns packed into records, and the stored points
// given out as arrays in the display units
#include <gtest/gtest.h>

#include <vector>

#include "com/safearray.h"
#include "com/variant.h"
#include "femmodelfixture.h"
#include "standincalls.h"

namespace {

// The data call is a plain function pointer with no room for test state, so its requests and its
// supply live in this global. The fixture replaces it before each test, or counts would carry over
// from one test to the next.
struct PointsInstrument {
  std::vector<std::int32_t> asked;
  std::int32_t waiting = 0;
};
PointsInstrument pointsInstrument;

std::int32_t Points(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int16_t* pending, std::int32_t* count,
                    double* delay, double* threshold, double* compared, double* errors, double* zeros, double* ones,
                    std::int16_t* extrapolated, double* relative, double* second, std::int32_t* type) {
  // The count goes both ways: on entry it is the room offered, on return the number delivered. It
  // has to be recorded before it is overwritten below.
  pointsInstrument.asked.push_back(*count);
  const std::int32_t delivered = std::min(*count, pointsInstrument.waiting);
  // The index starts again at 0 in every block, so the values repeat from block to block; odd
  // indices are the extrapolated ones.
  for (std::int32_t k = 0; k < delivered; ++k) {
    delay[k] = 1e-9 + k;
    threshold[k] = 0.001;
    compared[k] = 1000;
    errors[k] = 3;
    zeros[k] = 1;
    ones[k] = 2;
    extrapolated[k] = std::int16_t(k % 2);
    relative[k] = 0.25 * k;
    second[k] = 40;
    type[k] = 1;
  }
  pointsInstrument.waiting -= delivered;
  *count = delivered;
  *pending = pointsInstrument.waiting > 0 ? 1 : 0;
  return 0;
}

const QzFemCalls kPointsCalls = WithStandIns(RigapiFemCalls(), [](QzFemCalls& calls) { calls.data = &Points; });

struct FemMeasMgrTest : ::testing::Test {
  void SetUp() override {
    pointsInstrument = PointsInstrument();
    model.Initalize();
    CqzFEMDataPort* port = model.GetDataMgr().AddPort("Port", 1);
    terminal = model.GetDataMgr().AddTerminal(port, "A", 1, true);
  }
  void TearDown() override { model.Finalize(); }
  std::int32_t Fetch() {
    // The mark stands for the notice that data has arrived. A completed fetch clears it, so it is
    // set again before each one.
    terminal->SetDataPending(true);
    bool pending = false, fresh = false;
    return model.GetMeasMgr().GetFWSMeasData(pending, fresh);
  }
  // The array's elements are themselves variants, a boolean in the extrapolated column and doubles
  // elsewhere. Booleans are turned into 1.0 or 0.0 so that one helper serves all columns.
  static double At(const VARIANT& data, LONG row, LONG column) {
    LONG at[2] = {row, column};
    VARIANT element;
    VariantInit(&element);
    EXPECT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
    return element.vt == VT_BOOL ? (element.boolVal != VARIANT_FALSE ? 1.0 : 0.0) : element.dblVal;
  }

  CqzFEMMeasModel model{RigapiCalls(), kPointsCalls};
  CqzFEMDataTerminal* terminal = nullptr;
};

TEST_F(FemMeasMgrTest, AFullBlockOfTwoHundredIsFollowedByAnotherAskAndAShortOneEndsIt) {
  pointsInstrument.waiting = 230;
  ASSERT_EQ(Fetch(), 0);
  // The first ask returns a full 200 and the second the remaining 30, which is short of the block
  // size and ends the loop.
  EXPECT_EQ(pointsInstrument.asked, (std::vector<std::int32_t>{200, 200}));
  EXPECT_EQ(terminal->GetPointCount(), 230);
  EXPECT_FALSE(terminal->IsDataPending());
  // Index 201 is the second point of the second block, so it was made with k = 1: relative delay
  // 0.25, extrapolated. This shows that the second block was appended behind the first and did not
  // overwrite it.
  const CqzFEMDataPoint& point = terminal->GetPoints()[201];
  EXPECT_EQ(point.GetRelativeDelay(), 0.25);
  EXPECT_TRUE(point.IsExtrapolated());
  EXPECT_EQ(point.GetThresholdInputType(), ThreshPercentage) << "the platform's 1";
  EXPECT_EQ(point.GetEnteredThreshold(), 40.0);
  EXPECT_EQ(point.GetErrors(ErrorsIf1s), 2.0);
  pointsInstrument.waiting = 200;
  ASSERT_EQ(Fetch(), 0);
  EXPECT_EQ(pointsInstrument.asked.size(), 4u) << "exactly 200 asks once more and gets none";
}

TEST_F(FemMeasMgrTest, ArraysRunFromTheFirstAskedForInTheDisplayUnits) {
  pointsInstrument.waiting = 8;
  ASSERT_EQ(Fetch(), 0);
  // Units are changed after the fetch, so the conversions seen below take place when the points
  // are given out.
  model.GetAttributes().SetUnitInterval(0.5);
  model.GetAttributes().GetThresholdUnits().SetValue(dBm);
  VARIANT data;
  VariantInit(&data);
  std::int32_t returned = 0;
  ASSERT_EQ(model.GetMeasMgr().GetMeasData(1, 1, 5, 10, returned, &data), S_OK);
  // Eight points are stored and the request starts at index 5, so indices 5, 6 and 7 come back
  // although ten were asked for.
  EXPECT_EQ(returned, 3);
  EXPECT_EQ(At(data, 0, 0), 0.25 * 5 / 0.5) << "the delay in unit intervals";
  EXPECT_NEAR(At(data, 0, 1), 0.0, 1e-12) << "1 mW in dBm";
  // Row 0 is the stored point 5, whose odd index makes it an extrapolated one.
  EXPECT_EQ(At(data, 0, 6), 1.0);
  EXPECT_EQ(At(data, 2, 7), At(data, 2, 0));
  // 40 is converted as if it were watts: 10 * log10(40 / 0.001) = 46.0206. The point's percentage
  // type does not exempt it.
  EXPECT_NEAR(At(data, 0, 8), 46.0206, 1e-4) << "the second threshold converted too";
  EXPECT_EQ(At(data, 0, 9), 1.0) << "the platform's point type";
  VariantClear(&data);
  // Index 8 is one past the last point. That is a success with no rows and an empty variant,
  // whereas an unknown terminal is a failure.
  ASSERT_EQ(model.GetMeasMgr().GetMeasData(1, 1, 8, 10, returned, &data), S_OK);
  EXPECT_EQ(returned, 0);
  EXPECT_EQ(data.vt, VT_EMPTY);
  EXPECT_LT(model.GetMeasMgr().GetMeasData(1, 4, 0, 1, returned, &data), 0);
}

TEST_F(FemMeasMgrTest, ASinglePointInSecondsAndItsRefusals) {
  pointsInstrument.waiting = 3;
  ASSERT_EQ(Fetch(), 0);
  {
    CqzFEMMeasModelAttributes::ContextLock lock(model.GetAttributes().GetConversionContext());
    // In seconds the stored relative delay is given out undivided, so point 2 returns 0.25 * 2 =
    // 0.5.
    lock.GetObject().timingUnits = Seconds;
  }
  double delay = 0, threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  std::uint8_t extrapolated = 0;
  ASSERT_EQ(model.GetMeasMgr().GetFEMDataPoint(1, 1, 2, delay, threshold, compared, errors, zeros, ones,
                                               extrapolated),
            S_OK);
  EXPECT_EQ(delay, 0.5);
  EXPECT_EQ(threshold, 0.001);
  EXPECT_EQ(extrapolated, 0);
  // A single point past the end is an error here, unlike the array call, which succeeds with none.
  EXPECT_EQ(model.GetMeasMgr().GetFEMDataPoint(1, 1, 3, delay, threshold, compared, errors, zeros, ones,
                                               extrapolated),
            E_FAIL);
  EXPECT_EQ(model.GetMeasMgr().GetFEMDataPoint(1, 2, 0, delay, threshold, compared, errors, zeros, ones,
                                               extrapolated),
            E_FAIL);
  std::string text;
  model.GetLastError(text);
  EXPECT_NE(text.find("GetFEMDataPoint() - failed.\nInvalid terminal: PortId = 1  TermId = 2"), std::string::npos)
      << text;
}

}  // namespace
