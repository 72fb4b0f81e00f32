// eyerun_test.cpp - the eye-opening control created by class id from its server library runs an
// eye measurement on the demonstration system of the firmware server program, whose simulated
// device under test answers the sweep: openings and optimal point against the device's error
// ratio, then the measurement saved and loaded back equal
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "../tests/testfiles.h"
#include "atllite/ccombstr.h"
#include "controlrunfixture.h"
#include "demolink.h"
#include "hwengine/drivers/simulateddut.h"
#include "irisgauge/qzMeasureEyeOpening.h"
#include "propertyvalue.h"

namespace {

struct Figures {
  double timeOpening = 0;
  double thresholdOpening = 0;
  double delay = 0;
  double threshold = 0;
  friend bool operator==(const Figures&, const Figures&) = default;
};

class EyeRunTest : public ControlRunFixture<IqzMeasureEyeOpening> {
 protected:
  EyeRunTest() : ControlRunFixture("lib/libirisgauge_server.so", kMeasureEyeOpeningClsid, "eyerun-") {}

  Figures Measured(IqzMeasureEyeOpening* eye) {
    Figures figures;
    const struct {
      AnalysisFieldEnums term;
      double* value;
    } terms[] = {{EyeOpeningTimeSpan, &figures.timeOpening},
                 {EyeOpeningThresholdSpan, &figures.thresholdOpening},
                 {SampleDelay, &figures.delay},
                 {SampleThreshold, &figures.threshold}};
    for (const auto& term : terms) {
      VARIANT_BOOL valid = VARIANT_FALSE;
      EXPECT_EQ(eye->GetTermCalculatedValue(port_, 1, term.term, &valid, term.value), S_OK) << LastError();
      EXPECT_EQ(valid, VARIANT_TRUE) << term.term;
    }
    return figures;
  }

  // The span around the start along one axis where the error ratio stays below the level, found
  // by halving from the start outwards on each side.
  static double Span(const std::function<double(double)>& ratio, double level, double reach) {
    double span = 0;
    for (double direction : {-1.0, 1.0}) {
      double inside = 0;
      double outside = direction * reach;
      for (int step = 0; step < 60; ++step) {
        const double middle = (inside + outside) / 2;
        (ratio(middle) < level ? inside : outside) = middle;
      }
      span += std::fabs(inside);
    }
    return span;
  }

};

TEST_F(EyeRunTest, AnEyeRunMeetsTheDevicesErrorRatioAndComesBackFromItsFile) {
  Create();
  constexpr double kLevel = 1e-4;
  constexpr double kTimeStep = 0.02;  // unit intervals
  constexpr double kThresholdStep = 0.01;
  ASSERT_EQ(control_->put_BERThreshold(kLevel), S_OK) << LastError();
  ASSERT_EQ(control_->SetTimingResolution(kTimeStep, UnitInterval), S_OK) << LastError();
  ASSERT_EQ(control_->SetSampleLowLevelThreshold(-0.5, Volts), S_OK) << LastError();
  ASSERT_EQ(control_->SetSampleHighLevelThreshold(0.5, Volts), S_OK) << LastError();
  ASSERT_EQ(control_->SetThresholdResolution(kThresholdStep, Volts), S_OK) << LastError();
  ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  LONG points = 0;
  ASSERT_EQ(control_->DataAvailable(port_, 1, &points), S_OK);
  ASSERT_GT(points, 100);

  const double unitInterval = PropertyValue(control_, &IqzMeasureEyeOpening::get_MeasPeriod, 0);
  ASSERT_GT(unitInterval, 0);
  const simulateddut::Link link = DemoEyeLink();
  const double middle = (link.zeroLevel + link.oneLevel) / 2;
  const double timeOpening =
      Span([&](double offset) { return simulateddut::ErrorRatio(link, offset, middle, unitInterval); }, kLevel,
           unitInterval);
  const double thresholdOpening = Span(
      [&](double offset) { return simulateddut::ErrorRatio(link, 0, middle + offset, unitInterval); }, kLevel,
      link.oneLevel - link.zeroLevel);
  const Figures measured = Measured(control_.Get());
  // Delays read in unit intervals.
  const double timeStep = kTimeStep;
  EXPECT_NEAR(measured.timeOpening, timeOpening / unitInterval, timeStep);
  EXPECT_NEAR(measured.thresholdOpening, thresholdOpening, kThresholdStep);
  EXPECT_NEAR(measured.threshold, middle, kThresholdStep / 2);
  double firstDelay = 0;
  double lastDelay = 0;
  double threshold = 0, compared = 0, errors = 0, zeros = 0, ones = 0;
  VARIANT_BOOL extrapolated = VARIANT_FALSE;
  ASSERT_EQ(control_->GetEYEDataPoint(port_, 1, 0, &firstDelay, &threshold, &compared, &errors, &zeros, &ones,
                                  &extrapolated),
            S_OK);
  ASSERT_EQ(control_->GetEYEDataPoint(port_, 1, points - 1, &lastDelay, &threshold, &compared, &errors, &zeros, &ones,
                                  &extrapolated),
            S_OK);
  EXPECT_GT(compared, 0);
  EXPECT_EQ(control_->GetEYEDataPoint(port_, 1, points, &lastDelay, &threshold, &compared, &errors, &zeros, &ones,
                                  &extrapolated),
            E_FAIL);
  // The sweep counts delays from the eye centre, where the device's symmetric jitter puts the
  // optimum, and spans it evenly.
  EXPECT_NEAR(measured.delay, 0.0, timeStep / 2);
  EXPECT_NEAR(firstDelay, -lastDelay, timeStep / 2);

  const std::string file = File("eye.mcp");
  const CComBSTR path{std::string_view(file)};
  ASSERT_EQ(control_->SaveMeasurement(path), S_OK) << LastError();
  // An outside reader finds the control's storage in its full form: the control stream (the
  // property-map version 0x300 first) beside "Server" and "Server Port".
  const std::string script = File("read.py");
  WriteWholeFile(script, R"(import sys, olefile
ole = olefile.OleFileIO(sys.argv[1])
print(sorted(e[1] for e in ole.listdir() if e[0] == "QZ Measurement Control"))
print(ole.openstream("QZ Measurement Control/Contents").read()[:4].hex())
)");
  EXPECT_EQ(RunCommand("/usr/bin/python3 " + script + " " + file), "['Contents', 'Server', 'Server Port']\n00030000\n");
  com::ComPtr<IqzMeasureEyeOpening> loaded;
  ASSERT_NO_FATAL_FAILURE(LoadInto(loaded, path));
  EXPECT_EQ(Measured(loaded.Get()), measured);
  LONG reloadedPoints = 0;
  ASSERT_EQ(loaded->DataAvailable(port_, 1, &reloadedPoints), S_OK);
  EXPECT_EQ(reloadedPoints, points);
  EXPECT_EQ(PropertyValue(loaded, &IqzMeasureEyeOpening::get_BERThreshold, 0), kLevel);
  loaded.Reset();
}

}  // namespace
