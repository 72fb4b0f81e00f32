// olevrun_test.cpp - the output level control created by class id from its server library runs a
// threshold sweep on the demonstration system of the firmware server program, whose simulated
// device answers it: the levels against the device's, the points singly and as an array, and the
// measurement saved and loaded back equal
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "atllite/ccombstr.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "demolink.h"
#include "olevrunfixture.h"
#include "swinggauge/qzMeasureOutputLevel.h"

namespace {

class OlevRunTest : public OlevRunFixture<> {};

TEST_F(OlevRunTest, AThresholdSweepFindsTheDevicesLevelsAndComesBackFromItsFile) {
  const simulateddut::Link link = DemoEyeLink();
  const double swing = link.oneLevel - link.zeroLevel;
  const double step = swing / 200;
  ASSERT_NO_FATAL_FAILURE(Sweep(link, step));

  LONG points = 0;
  ASSERT_EQ(control_->GetBERDataPointCount(port_, 1, &points), S_OK) << LastError();
  EXPECT_GT(points, 200);
  LONG available = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &available), S_OK);
  EXPECT_EQ(available, points);

  const OlevLevels measured = Measured(control_.Get());
  // The derivative's levels lie within a step (and the noise's spread) of the device's.
  const double tolerance = step + std::max(link.zeroNoise, link.oneNoise);
  EXPECT_NEAR(measured.one, link.oneLevel, tolerance);
  EXPECT_NEAR(measured.zero, link.zeroLevel, tolerance);
  EXPECT_NEAR(measured.mean, (link.oneLevel + link.zeroLevel) / 2, tolerance);
  EXPECT_NEAR(measured.qOne, link.oneLevel, 0.05 * swing);
  EXPECT_NEAR(measured.qZero, link.zeroLevel, 0.05 * swing);
  // Both tails have the same noise: the optimum lies midway.
  EXPECT_NEAR(measured.qOptimum, (link.oneLevel + link.zeroLevel) / 2, step);

  // The array holds the points the single member gives.
  VARIANT data;
  VariantInit(&data);
  LONG returned = 0;
  ASSERT_EQ(control_->GetBERDataArray(port_, 1, 0, -1, &returned, &data), S_OK) << LastError();
  EXPECT_EQ(returned, points);
  const LONG probe = points / 2;
  double threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_FALSE;
  ASSERT_EQ(control_->GetBERDataPoint(port_, 1, probe, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            S_OK);
  LONG at[2] = {probe, 0};
  VARIANT element;
  VariantInit(&element);
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, threshold);
  at[1] = 1;
  ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
  EXPECT_EQ(element.dblVal, compared);
  EXPECT_GT(compared, 0);
  VariantClear(&data);
  EXPECT_EQ(control_->GetBERDataPoint(port_, 1, points, &threshold, &compared, &errors, &zeros, &ones, &extrapolated),
            E_FAIL);
  EXPECT_NE(LastError().find("Invalid data index: = " + std::to_string(points)), std::string::npos) << LastError();

  const std::string file = File("olev.mcp");
  const CComBSTR path{std::string_view(file)};
  ASSERT_EQ(control_->SaveMeasurement(path), S_OK) << LastError();
  com::ComPtr<IqzMeasureOutputLevel> loaded = Make();
  ASSERT_NE(loaded.Get(), nullptr);
  ASSERT_EQ(loaded->LoadMeasurement(path), S_OK) << LastError(loaded.Get());
  const OlevLevels reloaded = Measured(loaded.Get());
  EXPECT_EQ(reloaded.one, measured.one);
  EXPECT_EQ(reloaded.zero, measured.zero);
  EXPECT_EQ(reloaded.qOne, measured.qOne);
  LONG reloadedPoints = 0;
  ASSERT_EQ(loaded->GetBERDataPointCount(port_, 1, &reloadedPoints), S_OK);
  EXPECT_EQ(reloadedPoints, points);
  loaded.Reset();
}

// The Q fits transcribed to Python and run on the measured points, written at full precision:
// the same levels, Q factor and optimum threshold.
TEST_F(OlevRunTest, TheQFitsAgreeWithAPythonTranscriptionOnTheMeasuredPoints) {
  const simulateddut::Link link = DemoEyeLink();
  ASSERT_NO_FATAL_FAILURE(Sweep(link, (link.oneLevel - link.zeroLevel) / 200));
  ExpectPythonQFitsAgree();
}

}  // namespace
