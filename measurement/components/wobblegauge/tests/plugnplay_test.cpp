// plugnplay_test.cpp - the spectral-jitter platform wrapper against a recording table: depths,
// presets on failure, blank port lists and the failure code
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "specjitmodelfixture.h"
#include "wobblegauge/qzSPECJITPlugNPlay.h"

namespace {

constexpr std::int32_t kRefused = -1073807343;  // a negative platform status

// What the table's functions saw, and what they answer: status 0 with the scripted values, or
// kRefused without writing anything when failing is set.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::int32_t> depths;
  bool failing = false;
  std::int32_t depthAnswer = 16384;
  double real = 0.0;
  const char* text = "";
};
Recorder* recorder = nullptr;

std::int32_t Record(const char* name) {
  recorder->calls.push_back(name);
  return recorder->failing ? kRefused : 0;
}

std::int32_t Text(const char* name, std::int32_t size, char* text) {
  const std::int32_t status = Record(name);
  if (status == 0) std::snprintf(text, static_cast<std::size_t>(size), "%s", recorder->text);
  return status;
}

std::int32_t Real(const char* name, double* value) {
  const std::int32_t status = Record(name);
  if (status == 0) *value = recorder->real;
  return status;
}

const QzSJCalls& RecordingCalls() {
  static const QzSJCalls calls = {
      [](std::int32_t, std::int32_t, std::int32_t, double, std::int32_t* measurement) {
        *measurement = 5;
        return Record("create");
      },
      [](std::int32_t, std::int32_t, const char*) { return Record("usedPorts"); },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("usedPortsQuery", size, text); },
      [](std::int32_t, std::int32_t, double) { return Record("delayOffset"); },
      [](std::int32_t, std::int32_t, double* offset) { return Real("delayOffsetQuery", offset); },
      [](std::int32_t, std::int32_t, std::int32_t bits) {
        recorder->depths.push_back(bits);
        return Record("acquisitionDepth");
      },
      [](std::int32_t, std::int32_t, std::int32_t* bits) {
        const std::int32_t status = Record("acquisitionDepthQuery");
        if (status == 0) *bits = recorder->depthAnswer;
        return status;
      },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("fftWindowListQuery", size, text); },
      [](std::int32_t, std::int32_t, const char*) { return Record("fftWindow"); },
      [](std::int32_t, std::int32_t, std::int32_t size, char* text) { return Text("fftWindowQuery", size, text); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("resolution", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("minimum", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("maximum", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("total", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, double* value) { return Real("ber", value); },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, float*) {
        return Record("values");
      },
      [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t*, double*, double*) {
        return Record("dominant");
      },
  };
  return calls;
}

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
  EXPECT_EQ(list, "old list");
  std::string text;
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
  EXPECT_EQ(maximum, 2.5e-7f);
  EXPECT_EQ(w.plug.GetFFTWindowList(list), 0);
  EXPECT_EQ(list, "\"Uniform\",\"Hanning\"");
  EXPECT_EQ(w.plug.CreateMeasurementHandle(0, 0, 0.0), 0);
  EXPECT_EQ(w.plug.Measurement(), 5);
}

}  // namespace
