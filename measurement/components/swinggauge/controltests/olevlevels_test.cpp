// olevlevels_test.cpp - the output level control sweeps the threshold on a test system whose
// simulated device has the levels 0.1 and 0.9 V with noise of 0.01 and 0.02 V: the derivative's
// levels, the intersections around the eye and the Q fits against the device's model
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "olevlevelsdevice.h"
#include "olevrunfixture.h"
#include "qzframework/analysis/qzQFactorFit.h"

namespace {

class OlevLevelsTest : public OlevRunFixture<DemoSession<EyeReceiverPort, LevelsServer>> {};

// How far from a level, in units of its noise, its Gaussian tail over the half of the bits at
// that level makes the given error ratio.
double TailDistance(double errorRatio) {
  double low = 0, high = 40;
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    (0.25 * std::erfc(middle / std::sqrt(2.0)) > errorRatio ? low : high) = middle;
  }
  return low;
}

// The Q fit of one level in the model's closed form: the line, on the Q scale, through the
// model's error ratio at the ends of the fit's range. As the error ratio counts all bits but
// only the level's half misreads, the fitted level lies beyond the device's and the fitted
// noise above it. toward: +1 for the zero level (the eye above it), -1 for the one level.
struct QFit {
  double level;
  double noise;
};
QFit ModelQFit(double level, double noise, double toward, double low, double high) {
  const double nearer = noise * TailDistance(high);
  const double farther = noise * TailDistance(low);
  const double fitted = (farther - nearer) / (QFactorFromBER(low) - QFactorFromBER(high));
  return {level + toward * (nearer - QFactorFromBER(high) * fitted), fitted};
}

TEST_F(OlevLevelsTest, TheSweepFindsTheLevelsTheEyeAndTheNoisesOfTheDevice) {
  const simulateddut::Link link = LevelsLink();
  const double step = 0.005;
  ASSERT_NO_FATAL_FAILURE(Sweep(link, step));
  const OlevLevels measured = Measured(control_.Get());

  EXPECT_NEAR(measured.one, link.oneLevel, step);
  EXPECT_NEAR(measured.zero, link.zeroLevel, step);
  EXPECT_NEAR(measured.mean, (link.oneLevel + link.zeroLevel) / 2, step);

  // The error ratio reaches the threshold at a lower and an upper intersection inside the eye,
  // each as far from its level as that level's noise carries the bits.
  const double lower = link.zeroLevel + link.zeroNoise * TailDistance(kBERThreshold);
  const double upper = link.oneLevel - link.oneNoise * TailDistance(kBERThreshold);
  ASSERT_LT(lower, upper);
  EXPECT_NEAR(measured.margin, upper - lower, 2 * step);

  // The Q fits' levels, Q factor and optimum threshold in the model's closed form.
  const QFit zero = ModelQFit(link.zeroLevel, link.zeroNoise, +1, kMinBERforQ, kBERThreshold);
  const QFit one = ModelQFit(link.oneLevel, link.oneNoise, -1, kMinBERforQ, kBERThreshold);
  const double q = (one.level - zero.level) / (one.noise + zero.noise);
  const double optimum = (one.noise * zero.level + zero.noise * one.level) / (one.noise + zero.noise);
  EXPECT_NEAR(measured.qOne, one.level, 0.05 * one.level);
  EXPECT_NEAR(measured.qZero, zero.level, 0.05 * zero.level);
  EXPECT_NEAR(measured.qFactor, q, 0.05 * q);
  EXPECT_NEAR(measured.qOptimum, optimum, 0.05 * optimum);
}

TEST_F(OlevLevelsTest, TheQFitsAgreeWithAPythonTranscriptionOnTheMeasuredPoints) {
  ASSERT_NO_FATAL_FAILURE(Sweep(LevelsLink(), 0.005));
  ExpectPythonQFitsAgree();
}

}  // namespace
