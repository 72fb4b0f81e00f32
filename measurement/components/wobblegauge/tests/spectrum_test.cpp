// spectrum_test.cpp - point frequencies, frequency indices and powers between points
#include <gtest/gtest.h>

#include "wobblegauge/qzSPECJITSpectrum.h"

namespace {

// Five points at 100 .. 500 Hz with the powers 1, 2, 4, 8, 16.
CqzSPECJITSpectrum FivePoints() {
  CqzSPECJITSpectrum spectrum;
  for (float power : {1.0f, 2.0f, 4.0f, 8.0f, 16.0f}) spectrum.points.emplace_back(power);
  return spectrum;
}

TEST(SpecJitSpectrum, FirstPointLiesOneResolutionStepUp) {
  const CqzSPECJITSpectrum spectrum = FivePoints();
  EXPECT_EQ(spectrum.Frequency(0), 100.0);
  EXPECT_EQ(spectrum.Frequency(4), 500.0);
}

TEST(SpecJitSpectrum, FrequencyIndex) {
  struct Case {
    double frequency;
    bool roundUp;
    std::int64_t index;
  } cases[] = {{0.0, false, 0}, {50.0, true, 0},   {100.0, true, 0},   {250.0, false, 1},
               {250.0, true, 2}, {500.0, true, 4}, {10000.0, false, 4}, {450.0, true, 4}};
  const CqzSPECJITSpectrum spectrum = FivePoints();
  for (const Case& c : cases) EXPECT_EQ(spectrum.FrequencyIndex(c.frequency, c.roundUp), c.index) << c.frequency;
}

TEST(SpecJitSpectrum, PowerAtFrequency) {
  struct Case {
    double frequency;
    bool nearest;
    bool found;
    double power;
  } cases[] = {
      {100.0, false, true, 1.0},   // at the resolution: the first point exactly
      {150.0, false, true, 1.5},   // halfway: the mean
      {250.0, true, true, 4.0},    // a tie goes to the upper point
      {240.0, true, true, 2.0},    // nearer the lower point
      {260.0, true, true, 4.0},
      {50.0, false, false, -1.0},  // below the spectrum without nearest
      {50.0, true, true, 1.0},     // below with nearest: the first point
      {600.0, false, false, -1.0},
      {600.0, true, true, 16.0},
  };
  const CqzSPECJITSpectrum spectrum = FivePoints();
  for (const Case& c : cases) {
    double power = -1.0;
    EXPECT_EQ(spectrum.PowerAtFrequency(c.frequency, c.nearest, power), c.found) << c.frequency;
    EXPECT_EQ(power, c.power) << c.frequency;
  }
  double untouched = -1.0;
  EXPECT_FALSE(CqzSPECJITSpectrum().PowerAtFrequency(100.0, true, untouched));
  EXPECT_EQ(untouched, -1.0);
}

}  // namespace
