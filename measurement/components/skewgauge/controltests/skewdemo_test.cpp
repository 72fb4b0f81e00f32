// skewdemo_test.cpp - the output timing control on the demonstration system's own simulated
// device: its jitter split is valid once the Q fits leave out the BER floor inside the eye, and
// no calculated value is ever not a number
#include <gtest/gtest.h>

#include <cmath>

#include "skewrunfixture.h"

namespace {

// The demonstration system as it ships, with the device of its own description: random
// jitter of 2 ps, dual-Dirac jitter of 10 ps and a sine of 5 ps amplitude on the data link, and
// a bit error ratio floor of 1e-6 at every delay.
DemoServer& DemoDeviceServer() {
  struct IsolatedServer {
    registry::ScopedRegistryRoot registry;
    DemoServer server;
  };
  static IsolatedServer isolated;
  return isolated.server;
}

// The device's figures (the test programs are compiled in batches: their own names).
namespace demodevice {
constexpr double kRandomJitter = 2e-12;
constexpr double kDualDirac = 10e-12;
constexpr double kSinePeakToPeak = 10e-12;
constexpr double kFloor = 1e-6;
}  // namespace demodevice

using DemoDeviceSession = DemoSession<skewrun::Ports, DemoDeviceServer>;

class SkewDemoTest : public ControlRunFixture<IqzMeasureDUTOutput, DemoDeviceSession> {
 protected:
  SkewDemoTest() : ControlRunFixture("lib/libskewgauge_server.so", kMeasureDUTOutputClsid, "skewdemo-") {}

  // A sweep in steps of 1 ps, whose eye edges end at the threshold 1e-3.
  void Sweep() {
    ASSERT_NO_FATAL_FAILURE(Create(MeasTypeElectrical, "SKEWRX", false));
    ASSERT_EQ(control_->SetClockTerminal(port_, port_, skewrun::kClockTerminal, EdgePositive), S_OK) << LastError();
    ASSERT_EQ(control_->SetTimingResolution(1e-12, Seconds), S_OK) << LastError();
    ASSERT_EQ(control_->put_TimingUnits(Seconds), S_OK);
    ASSERT_EQ(control_->put_BERThreshold(1e-3), S_OK);
    ASSERT_EQ(control_->SynchronousRun(), S_OK) << LastError();
  }
  // The data terminal's value of the term, or NaN when it is not valid.
  double Value(AnalysisFieldEnums term) {
    VARIANT_BOOL valid = VARIANT_FALSE;
    double value = 0;
    EXPECT_EQ(control_->GetTermCalculatedValue(port_, skewrun::kDataTerminal, term, &valid, &value), S_OK)
        << LastError();
    return valid == VARIANT_TRUE ? value : NAN;
  }
};

TEST_F(SkewDemoTest, TheJitterSplitIsValidAboveTheFloorAndEveryValueIsANumber) {
  ASSERT_NO_FATAL_FAILURE(Sweep());
  const struct {
    double minBER;
    bool fitted;     // both edge lines fitted
    bool separated;  // the random and deterministic jitter valid
  } cases[] = {
      // The floor's points flatten both lines: fitted, but not straight enough.
      {0, true, false},
      {1e-9, true, false},
      // The points of the edges alone: a valid split.
      {demodevice::kFloor, true, true},
      // An empty window: no line.
      {1e-3, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.minBER);
    ASSERT_EQ(control_->put_MinBERForRJDJ(c.minBER), S_OK);
    for (std::int32_t term = SampleDelay; term <= AT_EstTotalJitter; ++term) {
      if (term == AllAnalysis) continue;
      VARIANT_BOOL valid = VARIANT_FALSE;
      double value = 0;
      ASSERT_EQ(control_->GetTermCalculatedValue(port_, skewrun::kDataTerminal,
                                                 static_cast<AnalysisFieldEnums>(term), &valid, &value),
                S_OK);
      if (valid == VARIANT_TRUE) {
        EXPECT_TRUE(std::isfinite(value)) << term;
      }
    }
    EXPECT_EQ(std::isnan(Value(AT_LeftRSquared)), !c.fitted);
    EXPECT_EQ(std::isnan(Value(AT_RightRSquared)), !c.fitted);
    EXPECT_EQ(std::isnan(Value(AT_RandomJitter)), !c.separated);
    EXPECT_EQ(std::isnan(Value(AT_DeterministicJitter)), !c.separated);
    if (!c.separated) continue;
    EXPECT_GE(Value(AT_LeftRSquared), 0.75);
    EXPECT_GE(Value(AT_RightRSquared), 0.75);
    EXPECT_GE(Value(AT_LeftNrPts), 2.0);
    EXPECT_GE(Value(AT_RightNrPts), 2.0);
    // The sine widens the tails a little; the deterministic part lies between the dual-Dirac
    // alone and with the sine's full swing.
    EXPECT_NEAR(Value(AT_RandomJitter), demodevice::kRandomJitter, 0.5 * demodevice::kRandomJitter);
    EXPECT_GT(Value(AT_DeterministicJitter), demodevice::kDualDirac);
    EXPECT_LT(Value(AT_DeterministicJitter), demodevice::kDualDirac + demodevice::kSinePeakToPeak);
  }
}

}  // namespace
