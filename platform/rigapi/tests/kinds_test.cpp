// kinds_test.cpp - the parameters of the output-timing, fast eye-mask, bit error ratio,
// output-level and spectral-jitter measurements through the C API against the firmware server
// program: every setting written and read back, the mask's points, the jitter's window
#include "rigapitesting/liveserver.h"

#include "rigapi/qx38655.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace {

using Create = std::int32_t (*)(std::int32_t, std::int32_t, std::int32_t, double, std::int32_t*);

class KindsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(LiveServer::Shared().Running()) << LiveServer::Shared().Output();
    session_ = std::make_unique<ScopedSession>();
    ASSERT_EQ(session_->Select("DEMO"), 0) << session_->DrainErrors();
  }
  void TearDown() override {
    for (const auto& [create, measurement] : measurements_) qx38655_measClose(Id(), measurement);
  }

  std::int32_t Id() const { return session_->Id(); }

  // The measurement of the kind, created on first use.
  std::int32_t Of(Create create) {
    std::int32_t& measurement = measurements_[create];
    if (measurement == 0) {
      EXPECT_EQ(create(Id(), Id(), 0, 0.0, &measurement), 0) << session_->DrainErrors();
    }
    return measurement;
  }

  std::unique_ptr<ScopedSession> session_;
  std::map<Create, std::int32_t> measurements_;
};

TEST_F(KindsTest, EveryKindsSettingsAreWrittenAndReadBack) {
  const struct {
    Create create;
    std::int32_t (*set)(std::int32_t, std::int32_t, double);
    std::int32_t (*get)(std::int32_t, std::int32_t, double*);
    double value;
  } numbers[] = {
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingMaxCompBits, qx38655_measOutputTimingMaxCompBits_Q, 1.5e9},
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingMaxError, qx38655_measOutputTimingMaxError_Q, 1500},
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingResolution, qx38655_measOutputTimingResolution_Q, 0.0625},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskMaxCompBits, qx38655_measFastEyeMaskMaxCompBits_Q, 2e6},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskMaxError, qx38655_measFastEyeMaskMaxError_Q, 12},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxCompBits, qx38655_measBERateSglMaxCompBits_Q, 1e12},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxError, qx38655_measBERateSglMaxError_Q, 100},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxTime, qx38655_measBERateSglMaxTime_Q, 10},
      {qx38655_measCreateBERate_Q, qx38655_measBERateRepMeasTime, qx38655_measBERateRepMeasTime_Q, 2},
      {qx38655_measCreateBERate_Q, qx38655_measBERateRepResyncBER, qx38655_measBERateRepResyncBER_Q, 1e-06},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelMaxCompBits, qx38655_measOutputLevelMaxCompBits_Q, 3e6},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelMaxError, qx38655_measOutputLevelMaxError_Q, 30},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelThrResolution, qx38655_measOutputLevelThrResolution_Q, 0.005},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelThrRangeHigh, qx38655_measOutputLevelThrRangeHigh_Q, 0.25},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelThrRangeLow, qx38655_measOutputLevelThrRangeLow_Q, -0.25},
      {qx38655_measCreateSJ_Q, qx38655_measSJDelayOffset, qx38655_measSJDelayOffset_Q, 0.125},
  };
  for (const auto& number : numbers) {
    const std::int32_t measurement = Of(number.create);
    EXPECT_EQ(number.set(Id(), measurement, number.value), 0) << number.value << session_->DrainErrors();
    double read = -1;
    EXPECT_EQ(number.get(Id(), measurement, &read), 0) << number.value << session_->DrainErrors();
    EXPECT_DOUBLE_EQ(read, number.value);
  }

  const struct {
    Create create;
    std::int32_t (*set)(std::int32_t, std::int32_t, const char*);
    std::int32_t (*get)(std::int32_t, std::int32_t, std::int32_t, char*);
    const char* value;
  } words[] = {
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingUsedPorts, qx38655_measOutputTimingUsedPorts_Q, "ELEC"},
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingMaxErrorMode, qx38655_measOutputTimingMaxErrorMode_Q, "ENAB"},
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingResolutionType, qx38655_measOutputTimingResoType_Q, "TIME"},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskUsedPorts, qx38655_measFastEyeMaskUsedPorts_Q, "ELEC"},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskMaxErrorMode, qx38655_measFastEyeMaskMaxErrorMode_Q, "DIS"},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskTimeResoType, qx38655_measFastEyeMaskTimeResoType_Q, "UINT"},
      {qx38655_measCreateFastEyeMask_Q, qx38655_measFastEyeMaskThresInpType, qx38655_measFastEyeMaskThresInpType_Q, "PCT"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateUsedPorts, qx38655_measBERateUsedPorts_Q, "ELEC"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateMode, qx38655_measBERateMode_Q, "SING"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateMode, qx38655_measBERateMode_Q, "REP"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxCompBitsMode, qx38655_measBERateSglMaxCompBitsMode_Q, "ENAB"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxErrorMode, qx38655_measBERateSglMaxErrorMode_Q, "ENAB"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateSglMaxTimeMode, qx38655_measBERateSglMaxTimeMode_Q, "DIS"},
      {qx38655_measCreateBERate_Q, qx38655_measBERateRepResyncMode, qx38655_measBERateRepResyncMode_Q, "ENAB"},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelUsedPorts, qx38655_measOutputLevelUsedPorts_Q, "ELEC"},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelMaxErrorMode, qx38655_measOutputLevelMaxErrorMode_Q, "ENAB"},
      {qx38655_measCreateSJ_Q, qx38655_measSJUsedPorts, qx38655_measSJUsedPorts_Q, "ELEC"},
  };
  for (const auto& word : words) {
    const std::int32_t measurement = Of(word.create);
    EXPECT_EQ(word.set(Id(), measurement, word.value), 0) << word.value << session_->DrainErrors();
    char read[5002] = "unread";
    EXPECT_EQ(word.get(Id(), measurement, sizeof read, read), 0) << word.value << session_->DrainErrors();
    EXPECT_STREQ(read, word.value);
  }

  const struct {
    Create create;
    std::int32_t (*set)(std::int32_t, std::int32_t, std::int16_t);
    std::int32_t (*get)(std::int32_t, std::int32_t, std::int16_t*);
  } switches[] = {
      {qx38655_measCreateOutputTiming_Q, qx38655_measOutputTimingStepFixed, qx38655_measOutputTimingStepFixed_Q},
      {qx38655_measCreateOutputLevel_Q, qx38655_measOutputLevelThrStepFixed, qx38655_measOutputLevelThrStepFixed_Q},
  };
  for (const auto& flag : switches) {
    const std::int32_t measurement = Of(flag.create);
    for (std::int16_t value : {7, 0}) {
      EXPECT_EQ(flag.set(Id(), measurement, value), 0) << session_->DrainErrors();
      std::int16_t read = -1;
      EXPECT_EQ(flag.get(Id(), measurement, &read), 0);
      EXPECT_EQ(read, value != 0 ? 1 : 0);
    }
  }
  std::int16_t absolute = -1;
  EXPECT_EQ(qx38655_measOutputTimingDisplayedAbs_Q(Id(), Of(qx38655_measCreateOutputTiming_Q), &absolute), 0);
  EXPECT_EQ(qx38655_measFastEyeMaskTimeDispAbs_Q(Id(), Of(qx38655_measCreateFastEyeMask_Q), &absolute), 0);
  EXPECT_TRUE(absolute == 0 || absolute == 1);
}

TEST_F(KindsTest, TheMaskPointsOfAFastEyeMask) {
  const std::int32_t measurement = Of(qx38655_measCreateFastEyeMask_Q);
  ASSERT_EQ(qx38655_measFastEyeMaskNumberOfPoints(Id(), measurement, 2), 0) << session_->DrainErrors();
  std::int32_t points = 0;
  EXPECT_EQ(qx38655_measFastEyeMaskNumberOfPoints_Q(Id(), measurement, &points), 0);
  EXPECT_EQ(points, 2);
  ASSERT_EQ(qx38655_measFastEyeMaskPoint(Id(), measurement, 2, 0.25, 0.125), 0) << session_->DrainErrors();
  double delay = -1;
  double threshold = -1;
  EXPECT_EQ(qx38655_measFastEyeMaskPoint_Q(Id(), measurement, 2, &delay, &threshold), 0) << session_->DrainErrors();
  EXPECT_DOUBLE_EQ(delay, 0.25);
  EXPECT_DOUBLE_EQ(threshold, 0.125);
  EXPECT_EQ(qx38655_measFastEyeMaskPoint_Q(Id(), measurement, 2, &delay, nullptr), QX38655_INVALID_ARGUMENT);
}

TEST_F(KindsTest, TheSpectralJittersAcquisitionAndWindow) {
  const std::int32_t measurement = Of(qx38655_measCreateSJ_Q);
  ASSERT_EQ(qx38655_measSJAcquisitionDepth(Id(), measurement, 65536), 0) << session_->DrainErrors();
  std::int32_t depth = 0;
  EXPECT_EQ(qx38655_measSJAcquisitionDepth_Q(Id(), measurement, &depth), 0);
  EXPECT_EQ(depth, 65536);
  char windows[5002];
  ASSERT_EQ(qx38655_measSJFFTWindowList_Q(Id(), measurement, sizeof windows, windows), 0) << session_->DrainErrors();
  // The list's last name.
  const std::string list = windows;
  const std::string last = list.substr(list.rfind(',') + 1);
  ASSERT_FALSE(last.empty()) << list;
  ASSERT_EQ(qx38655_measSJFFTWindow(Id(), measurement, last.c_str()), 0) << last << session_->DrainErrors();
  char window[5002];
  EXPECT_EQ(qx38655_measSJFFTWindow_Q(Id(), measurement, sizeof window, window), 0);
  EXPECT_EQ(window, last);
  // No run yet: the terminal has no spectrum.
  float powers[4] = {-1, -1, -1, -1};
  EXPECT_EQ(qx38655_measSJValue_Q(Id(), measurement, 1, 1, 0, 4, powers), QX38655_INSTRUMENT_ERROR);
  EXPECT_EQ(powers[0], -1);
  session_->DrainErrors();
}

}  // namespace
