// olevrunfixture.h - the output level control made from its server library, sweeping the
// threshold over a simulated device's levels on the system of Session's server: the measured
// levels, and the Q fits checked against a Python transcription on the measured points
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "com/safearray.h"
#include "com/variant.h"
#include "controlrunfixture.h"
#include "hwengine/drivers/simulateddut.h"
#include "swinggauge/qzMeasureOutputLevel.h"
#include "testfiles.h"

struct OlevLevels {
  double one = 0;
  double zero = 0;
  double mean = 0;
  double margin = 0;
  double qOne = 0;
  double qZero = 0;
  double qFactor = 0;
  double qOptimum = 0;
};

template <class Session = DemoEyeSession>
class OlevRunFixture : public ControlRunFixture<IqzMeasureOutputLevel, Session> {
 protected:
  OlevRunFixture()
      : ControlRunFixture<IqzMeasureOutputLevel, Session>("lib/libswinggauge_server.so", kMeasureOutputLevelClsid,
                                                          "olevrun-") {}

  // A sweep in steps of step over the device's levels and a quarter of their swing beyond, in
  // the units of the measurement type (volts, watts on optical ports); the Q fits take the
  // tails' points between kMinBERforQ and the BER threshold kBERThreshold.
  void Sweep(const simulateddut::Link& link, double step, MeasTypeEnums type = MeasTypeElectrical) {
    this->Create(type);
    IqzMeasureOutputLevel* control = this->control_.Get();
    const double swing = link.oneLevel - link.zeroLevel;
    ASSERT_GT(swing, 0);
    const ThresholdUnitEnums unit = type == MeasTypeOptical ? Watts : Volts;
    ASSERT_EQ(control->put_BERThreshold(kBERThreshold), S_OK) << this->LastError();
    ASSERT_EQ(control->put_MinBERforQ(kMinBERforQ), S_OK) << this->LastError();
    ASSERT_EQ(control->SetSampleLowLevelThreshold(link.zeroLevel - swing / 4, unit), S_OK) << this->LastError();
    ASSERT_EQ(control->SetSampleHighLevelThreshold(link.oneLevel + swing / 4, unit), S_OK) << this->LastError();
    ASSERT_EQ(control->SetThresholdResolution(step, unit), S_OK) << this->LastError();
    ASSERT_EQ(control->SynchronousRun(), S_OK) << this->LastError();
  }

  // The first terminal's analysis values; each must be valid.
  OlevLevels Measured(IqzMeasureOutputLevel* olev) {
    OlevLevels levels;
    const struct {
      AnalysisFieldEnums term;
      double* value;
    } terms[] = {{AT_OneLevel, &levels.one},         {AT_ZeroLevel, &levels.zero},
                 {AT_MeanLevel, &levels.mean},       {AT_ThresholdMargin, &levels.margin},
                 {AT_QOneLevel, &levels.qOne},       {AT_QZeroLevel, &levels.qZero},
                 {AT_QFactor, &levels.qFactor},      {AT_QOptimumThreshold, &levels.qOptimum}};
    for (const auto& term : terms) {
      VARIANT_BOOL valid = VARIANT_FALSE;
      EXPECT_EQ(olev->GetTermCalculatedValue(this->port_, 1, term.term, &valid, term.value), S_OK)
          << this->LastError(olev);
      EXPECT_EQ(valid, VARIANT_TRUE) << term.term;
    }
    return levels;
  }

  // The Q fits transcribed to Python and run on the measured points, written at full precision:
  // the same levels, Q factor and optimum threshold as the control's.
  void ExpectPythonQFitsAgree() {
    IqzMeasureOutputLevel* control = this->control_.Get();
    VARIANT data;
    VariantInit(&data);
    LONG rows = 0;
    ASSERT_EQ(control->GetBERDataArray(this->port_, 1, 0, -1, &rows, &data), S_OK) << this->LastError();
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
    const OlevLevels measured = Measured(control);
    double berThreshold = 0;
    ASSERT_EQ(control->get_BERThreshold(&berThreshold), S_OK);

    TempFolder folder;
    const std::string dataFile = folder.File("points.txt");
    WriteWholeFile(dataFile, points);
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
    std::snprintf(arguments, sizeof arguments, " %.17g %.17g %.17g", measured.mean, kMinBERforQ, berThreshold);
    std::istringstream answer(RunCommand("/usr/bin/python3 " + script + " " + dataFile + arguments));
    double pyOne = 0, pyZero = 0, pyQ = 0, pyOptimum = 0;
    ASSERT_TRUE(answer >> pyOne >> pyZero >> pyQ >> pyOptimum) << answer.str();
    EXPECT_NEAR(measured.qOne, pyOne, 1e-9 * std::fabs(pyOne));
    EXPECT_NEAR(measured.qZero, pyZero, 1e-9 * std::fabs(pyZero));
    EXPECT_NEAR(measured.qFactor, pyQ, 1e-9 * std::fabs(pyQ));
    EXPECT_NEAR(measured.qOptimum, pyOptimum, 1e-9 * std::max(1.0, std::fabs(pyOptimum)));
  }

  static constexpr double kBERThreshold = 1e-2;
  static constexpr double kMinBERforQ = 1e-5;
};
