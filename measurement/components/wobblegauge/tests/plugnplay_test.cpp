// plugnplay_test.cpp - the spectral-jitter platform wrapper against a recording table: depths,
// presets on failure, blank port lists and the failure code
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sjrecordingcalls.h"
#include "specjitmodelfixture.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"

namespace {

using namespace sjrecording;

// Ties a recorder to the lifetime of one wrapper. The recording calls reach it through the shared
// pointer recorder, so two Wrappers must not be alive at once: the second would take over the
// first one's calls. The fixture base is built before plug, which needs the address of its model.
struct Wrapper : SpecJitModelFixture {
  Recorder record;
  CqzSPECJITPlugNPlay plug{&model, RigapiCalls(), RecordingCalls()};
  Wrapper() { recorder = &record; }
  ~Wrapper() { recorder = nullptr; }
};

TEST(SpecJitPlugNPlay, AcquisitionDepthsTravelAsBits) {
  Wrapper w;
  EXPECT_EQ(w.plug.SetAcquisitionDepth(11), 0);
  EXPECT_EQ(w.plug.SetAcquisitionDepth(0), 0);
  EXPECT_EQ(w.record.depths, (std::vector<std::int32_t>{33554432, 16384}));
  // A depth index n travels as 16384 << n, so 11 becomes 33554432. On the way back, a number that
  // is no such power (12345) and one beyond index 11 (67108864, which would be 12) both read as
  // depth 0, with success returned.
  struct Case {
    std::int32_t bits, depth;
  } cases[] = {{16384, 0}, {32768, 1}, {33554432, 11}, {12345, 0}, {67108864, 0}};
  for (const Case& c : cases) {
    w.record.depthAnswer = c.bits;
    std::int32_t depth = -1;
    EXPECT_EQ(w.plug.GetAcquisitionDepth(depth), 0);
    EXPECT_EQ(depth, c.depth) << c.bits;
  }
}

TEST(SpecJitPlugNPlay, BlankPortListsCallNothing) {
  Wrapper w;
  // An empty, blank or null list gives 1, which is neither success (0) nor kFailureCode's path
  // through the platform: the call list is still empty afterwards.
  EXPECT_EQ(w.plug.SetUsedPorts(""), 1);
  EXPECT_EQ(w.plug.SetUsedPorts("  "), 1);
  EXPECT_EQ(w.plug.SetUsedPorts(nullptr), 1);
  EXPECT_TRUE(w.record.calls.empty());
  EXPECT_EQ(w.plug.SetUsedPorts("ELEC"), 0);
  EXPECT_EQ(w.record.calls, (std::vector<std::string>{"usedPorts"}));
}

TEST(SpecJitPlugNPlay, FailuresKeepThePresetsAndGiveTheFailureCode) {
  Wrapper w;
  w.record.failing = true;
  // The -1 presets differ from what the getters leave behind on failure, so the checks show that a
  // default is written before the platform is asked: 0.125 for the BER, 10.0 for the resolution
  // and 0 for the offset and minimum power.
  double ber = -1, resolution = -1, offset = -1;
  float minimum = -1, total = -1;
  std::string window = "old", list = "old list";
  EXPECT_EQ(w.plug.GetBER(1, 1, ber), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(ber, 0.125);
  EXPECT_EQ(w.plug.GetFrequencyResolution(1, 1, resolution), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(resolution, 10.0);
  EXPECT_EQ(w.plug.GetSamplePointOffset(offset), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(offset, 0.0);
  EXPECT_EQ(w.plug.GetMinimumPower(1, 1, minimum), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(minimum, 0.0f);
  EXPECT_EQ(w.plug.GetTotalPower(1, 1, total), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(w.plug.GetFFTWindow(window), CqzSPECJITPlugNPlay::kFailureCode);
  EXPECT_EQ(window, "");
  EXPECT_EQ(w.plug.GetFFTWindowList(list), CqzSPECJITPlugNPlay::kFailureCode);
  // Unlike the window name, which is cleared, the window list keeps the caller's old text on
  // failure.
  EXPECT_EQ(list, "old list");
  std::string text;
  // The wrapper's return code does not carry the reason; the platform's HRESULT is found in the
  // model's last error.
  EXPECT_EQ(w.model.GetLastMeasError(text), static_cast<HRESULT>(0xE0110001u));
}

TEST(SpecJitPlugNPlay, AnswersReachTheCaller) {
  Wrapper w;
  w.record.real = 2.5e-7;
  w.record.text = "\"Uniform\",\"Hanning\"";
  double ber = 0;
  float maximum = 0;
  std::string list;
  EXPECT_EQ(w.plug.GetBER(1, 2, ber), 0);
  EXPECT_EQ(ber, 2.5e-7);
  EXPECT_EQ(w.plug.GetMaximumPower(1, 2, maximum), 0);
  // The platform answers with a double and the power getter narrows it, so the expected value must
  // be a float literal too.
  EXPECT_EQ(maximum, 2.5e-7f);
  EXPECT_EQ(w.plug.GetFFTWindowList(list), 0);
  EXPECT_EQ(list, "\"Uniform\",\"Hanning\"");
  EXPECT_EQ(w.plug.CreateMeasurementHandle(0, 0, 0.0), 0);
  // The create call returns just a status; the handle it obtained is kept in the wrapper and read
  // through Measurement().
  EXPECT_EQ(w.plug.Measurement(), 5);
}

}  // namespace
