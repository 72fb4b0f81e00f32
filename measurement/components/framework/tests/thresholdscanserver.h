// thresholdscanserver.h - a component wrapper's threshold scan against the shared firmware server,
// run once per component whose wrapper has one: its resolution and levels reach the instrument
// and come back
//   INSTANTIATE_TYPED_TEST_SUITE_P(Swing, ThresholdScanServer, CqzOLEVPlugNPlay);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "plugserverfixture.h"

template <class Plug>
class ThresholdScanServer : public PlugServerFixture<Plug> {};

TYPED_TEST_SUITE_P(ThresholdScanServer);

TYPED_TEST_P(ThresholdScanServer, ResolutionAndLevelsReachTheInstrumentAndComeBack) {
  struct Case {
    const char* name;
    std::int32_t (TypeParam::*set)(double);
    std::int32_t (TypeParam::*get)(double&);
    double value;
  } cases[] = {
      {"resolution", &TypeParam::SetThrResolution, &TypeParam::GetThrResolution, 0.005},
      {"low", &TypeParam::SetThrRangeLow, &TypeParam::GetThrRangeLow, -0.25},
      {"high", &TypeParam::SetThrRangeHigh, &TypeParam::GetThrRangeHigh, 1.25},
  };
  TypeParam& plug = this->plug_;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ((plug.*c.set)(c.value), 0) << this->sink_.lastText;
    double read = 0;
    EXPECT_EQ((plug.*c.get)(read), 0) << this->sink_.lastText;
    EXPECT_DOUBLE_EQ(read, c.value);
  }
}

REGISTER_TYPED_TEST_SUITE_P(ThresholdScanServer, ResolutionAndLevelsReachTheInstrumentAndComeBack);
