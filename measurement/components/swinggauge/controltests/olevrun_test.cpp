// olevrun_test.cpp - the output level control created by class id from its server library runs a
// threshold sweep on the demonstration system of the firmware server program, whose simulated
// device answers it: the levels against the device's, the points singly and as an array, and the
// measurement saved and loaded back equal
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "atllite/ccombstr.h"
#include "com/safearray.h"
#include "com/variant.h"
#include "controlrunfixture.h"
#include "demolink.h"
#include "swinggauge/qzMeasureOutputLevel.h"
#include "testfiles.h"

namespace {

struct Levels {
  double one = 0;
  double zero = 0;
  double mean = 0;
  double qOne = 0;
  double qZero = 0;
  double qOptimum = 0;
};

class OlevRunTest : public ControlRunFixture<IqzMeasureOutputLevel> {
 protected:
  OlevRunTest() : ControlRunFixture("lib/libswinggauge_server.so", kMeasureOutputLevelClsid, "olevrun-") {}

  // A sweep over the device's levels and a quarter of their swing beyond, in 200 steps over the
  // swing; the Q fits take the tails' points between the device's error floor and the BER
  // threshold.
  void Sweep(const simulateddut::Link& link) {
    Create();
    const double swing = link.oneLevel - link.zeroLevel;
    ASSERT_GT(swing, 0);
    ASSERT_EQ(control_->put_BERThreshold(1e-2), S_OK) << LastError();
    ASSERT_EQ(control_->put_MinBERforQ(kMinBERforQ), S_OK) << LastError();
    ASSERT_EQ(control_->SetSampleLowLevelThreshold(link.zeroLevel - swing / 4, Volts), S_OK) << LastError();
    ASSERT_EQ(control_->SetSampleHighLevelThreshold(link.oneLevel + swing / 4, Volts), S_OK) << LastError();
    ASSERT_EQ(control_->SetThresholdResolution(swing / 200, Volts), S_OK) << LastError();
    ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  }

  Levels Measured(IqzMeasureOutputLevel* olev) {
    Levels levels;
    const struct {
      AnalysisFieldEnums term;
      double* value;
    } terms[] = {{AT_OneLevel, &levels.one},
                 {AT_ZeroLevel, &levels.zero},
                 {AT_MeanLevel, &levels.mean},
                 {AT_QOneLevel, &levels.qOne},
                 {AT_QZeroLevel, &levels.qZero},
                 {AT_QOptimumThreshold, &levels.qOptimum}};
    for (const auto& term : terms) {
      VARIANT_BOOL valid = VARIANT_FALSE;
      EXPECT_EQ(olev->GetTermCalculatedValue(port_, 1, term.term, &valid, term.value), S_OK) << LastError(olev);
      EXPECT_EQ(valid, VARIANT_TRUE) << term.term;
    }
    return levels;
  }

  static constexpr double kMinBERforQ = 1e-5;
};

TEST_F(OlevRunTest, AThresholdSweepFindsTheDevicesLevelsAndComesBackFromItsFile) {
  const simulateddut::Link link = DemoEyeLink();
  ASSERT_NO_FATAL_FAILURE(Sweep(link));
  const double swing = link.oneLevel - link.zeroLevel;
  const double step = swing / 200;

  LONG points = 0;
  ASSERT_EQ(control_->GetBERDataPointCount(port_, 1, &points), S_OK) << LastError();
  EXPECT_GT(points, 200);
  LONG available = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &available), S_OK);
  EXPECT_EQ(available, points);

  const Levels measured = Measured(control_.Get());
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
  const Levels reloaded = Measured(loaded.Get());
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
  ASSERT_NO_FATAL_FAILURE(Sweep(DemoEyeLink()));
  VARIANT data;
  VariantInit(&data);
  LONG rows = 0;
  ASSERT_EQ(control_->GetBERDataArray(port_, 1, 0, -1, &rows, &data), S_OK) << LastError();
  std::string points;
  for (LONG row = 0; row < rows; ++row) {
    double values[3] = {0, 0, 0};
    for (LONG column = 0; column < 3; ++column) {
      LONG at[2] = {row, column};
      VARIANT element;
      VariantInit(&element);
      ASSERT_EQ(SafeArrayGetElement(data.parray, at, &element), S_OK);
      values[column] = element.dblVal;
    }
    char line[96];
    std::snprintf(line, sizeof line, "%.17g %.17g %.17g\n", values[0], values[1], values[2]);
    points += line;
  }
  VariantClear(&data);
  double mean = 0, qOne = 0, qZero = 0, q = 0, optimum = 0, berThreshold = 0;
  const struct {
    AnalysisFieldEnums term;
    double* value;
  } terms[] = {{AT_MeanLevel, &mean},
               {AT_QOneLevel, &qOne},
               {AT_QZeroLevel, &qZero},
               {AT_QFactor, &q},
               {AT_QOptimumThreshold, &optimum}};
  for (const auto& term : terms) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    ASSERT_EQ(control_->GetTermCalculatedValue(port_, 1, term.term, &valid, term.value), S_OK) << LastError();
    ASSERT_EQ(valid, VARIANT_TRUE) << term.term;
  }
  ASSERT_EQ(control_->get_BERThreshold(&berThreshold), S_OK);

  TempFolder folder;
  const std::string data_file = folder.File("points.txt");
  WriteWholeFile(data_file, points);
  const std::string script = folder.File("qfits.py");
  WriteWholeFile(script, R"(import sys, numpy
points = numpy.loadtxt(sys.argv[1], ndmin=2)
mean, low, high = float(sys.argv[2]), float(sys.argv[3]), float(sys.argv[4])
def q_of(ber):
    l = numpy.log10(ber)
    return 1.192 - 0.6681 * l - 0.0162 * l * l
ber = points[:, 2] / points[:, 1]
inside = (low < ber) & (ber < high)
fits = []
for side in (points[:, 0] < mean, points[:, 0] >= mean):
    x = points[inside & side, 0]
    slope, intercept = numpy.polyfit(x, q_of(ber[inside & side]), 1)
    fits.append((-intercept / slope, abs(1 / slope)))
(zero, zero_sd), (one, one_sd) = fits
q = abs(one - zero) / (one_sd + zero_sd)
optimum = (one_sd * zero + zero_sd * one) / (one_sd + zero_sd)
print(repr(one), repr(zero), repr(q), repr(optimum))
)");
  char arguments[128];
  std::snprintf(arguments, sizeof arguments, " %.17g %.17g %.17g", mean, kMinBERforQ, berThreshold);
  std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + data_file + arguments));
  double pyOne = 0, pyZero = 0, pyQ = 0, pyOptimum = 0;
  ASSERT_TRUE(answer >> pyOne >> pyZero >> pyQ >> pyOptimum) << answer.str();
  EXPECT_NEAR(qOne, pyOne, 1e-9 * std::fabs(pyOne));
  EXPECT_NEAR(qZero, pyZero, 1e-9 * std::fabs(pyZero));
  EXPECT_NEAR(q, pyQ, 1e-9 * std::fabs(pyQ));
  EXPECT_NEAR(optimum, pyOptimum, 1e-9 * std::max(1.0, std::fabs(pyOptimum)));
}

}  // namespace
