// plugnplay_test.cpp - the output level platform wrapper over a recording table of the output
// level functions: arguments, texts sent, answers read, result records and failures
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "com/comtypes.h"
#include "swinggauge/qzOLEVPlugNPlay.h"

namespace {

// What the fake platform was last asked and will answer.
struct Platform {
  std::string word;
  double real = 0;
  std::int16_t flag = 0;
  std::string answer;
  std::int32_t status = 0;
  int calls = 0;
  std::int32_t records = 0;  // how many the data query returns
  std::int32_t asked = 0;
};
Platform platform;

std::int32_t SetWord(std::int32_t, std::int32_t, const char* word) {
  ++platform.calls;
  platform.word = word;
  return platform.status;
}
std::int32_t GetText(std::int32_t, std::int32_t, std::int32_t size, char* text) {
  ++platform.calls;
  std::strncpy(text, platform.answer.c_str(), std::size_t(size) - 1);
  return platform.status;
}
std::int32_t SetReal(std::int32_t, std::int32_t, double value) {
  ++platform.calls;
  platform.real = value;
  return platform.status;
}
std::int32_t GetReal(std::int32_t, std::int32_t, double* value) {
  ++platform.calls;
  *value = platform.real;
  return platform.status;
}
std::int32_t SetFlag(std::int32_t, std::int32_t, std::int16_t flag) {
  ++platform.calls;
  platform.flag = flag;
  return platform.status;
}
std::int32_t GetFlag(std::int32_t, std::int32_t, std::int16_t* flag) {
  ++platform.calls;
  *flag = platform.flag;
  return platform.status;
}
std::int32_t Create(std::int32_t, std::int32_t, std::int32_t, double, std::int32_t* measurement) {
  *measurement = 7;
  return 0;
}
std::int32_t Data(std::int32_t, std::int32_t, std::int32_t port, std::int32_t terminal, std::int16_t* pending,
                  std::int32_t* count, double* threshold, double* compared, double* errors, double* zeros,
                  double* ones, std::int16_t* extrapolated) {
  ++platform.calls;
  platform.asked = *count;
  *count = platform.records;
  for (std::int32_t k = 0; k < *count; ++k) {
    threshold[k] = 0.1 * k + port;
    compared[k] = 1e9;
    errors[k] = k + terminal;
    zeros[k] = k;
    ones[k] = terminal;
    extrapolated[k] = std::int16_t(k % 2 == 0 ? 0 : 5);
  }
  *pending = 1;
  return platform.status;
}

const QzOlevCalls kCalls = {{},     Create,  SetWord, GetText, SetReal, GetReal, SetReal, GetReal, SetWord, GetText,
                            SetFlag, GetFlag, SetReal, GetReal, SetReal, GetReal, SetReal, GetReal, Data};

struct SwingPlugNPlay : ::testing::Test {
  CqzOLEVPlugNPlay plug{nullptr, RigapiCalls(), kCalls};
  void SetUp() override { platform = Platform(); }
};

TEST_F(SwingPlugNPlay, SettingsAndQueriesPassTheirValuesAndTexts) {
  EXPECT_EQ(plug.SetMaxErrorMode(true), 0);
  EXPECT_EQ(platform.word, "ENAB");
  EXPECT_EQ(plug.SetMaxErrorMode(false), 0);
  EXPECT_EQ(platform.word, "DIS");
  struct Case {
    const char* answer;
    bool enabled;
  } modes[] = {{"DIS", false}, {"ENAB", true}, {"", true}, {"DISABLED", true}};
  for (const Case& c : modes) {
    platform.answer = c.answer;
    bool enabled = !c.enabled;
    EXPECT_EQ(plug.GetMaxErrorMode(enabled), 0);
    EXPECT_EQ(enabled, c.enabled) << c.answer;
  }
  EXPECT_EQ(plug.SetThrStepFixed(true), 0);
  EXPECT_EQ(platform.flag, 1);
  platform.flag = 0;
  bool fixed = true;
  EXPECT_EQ(plug.GetThrStepFixed(fixed), 0);
  EXPECT_FALSE(fixed);
  EXPECT_EQ(plug.SetThrResolution(0.0001), 0);
  EXPECT_EQ(platform.real, 0.0001);
  double value = 0;
  EXPECT_EQ(plug.GetThrRangeLow(value), 0);
  EXPECT_EQ(value, 0.0001);
  platform.answer = "OPT";
  std::string ports;
  EXPECT_EQ(plug.GetUsedPorts(ports), 0);
  EXPECT_EQ(ports, "OPT");
}

TEST_F(SwingPlugNPlay, BlankPortKindsAreNotSentAndFailuresEmptyTheAnswer) {
  EXPECT_EQ(plug.SetUsedPorts(""), S_FALSE);
  EXPECT_EQ(plug.SetUsedPorts("  "), S_FALSE);
  EXPECT_EQ(plug.SetUsedPorts(nullptr), S_FALSE);
  EXPECT_EQ(platform.calls, 0);
  EXPECT_EQ(plug.SetUsedPorts("ELEC"), 0);
  EXPECT_EQ(platform.word, "ELEC");

  platform.status = -5;
  platform.answer = "ALL";
  std::string ports = "before";
  EXPECT_LT(plug.GetUsedPorts(ports), 0);
  EXPECT_EQ(ports, "");
}

TEST_F(SwingPlugNPlay, ResultQueryGrowsItsColumnsOnceAndFillsTheRecordsDelivered) {
  EXPECT_EQ(plug.Capacity(), 0u);
  std::vector<_ViOutputLevelData> records(200);
  platform.records = 3;
  std::int16_t pending = 0;
  std::int32_t count = 200;
  ASSERT_EQ(plug.GetOutputLevelData(2, 4, pending, count, records.data()), 0);
  EXPECT_EQ(plug.Capacity(), 200u);
  EXPECT_EQ(platform.asked, 200);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(pending, 1);
  EXPECT_DOUBLE_EQ(records[2].threshold, 2.2);
  EXPECT_EQ(records[2].erroneousBits, 6);
  EXPECT_EQ(records[1].erroneousOnes, 4);
  EXPECT_EQ(records[0].extrapolated, 0);
  EXPECT_EQ(records[1].extrapolated, 1);

  count = 50;
  platform.records = 0;
  ASSERT_EQ(plug.GetOutputLevelData(2, 4, pending, count, records.data()), 0);
  EXPECT_EQ(plug.Capacity(), 200u);
  EXPECT_EQ(count, 0);

  // A request beyond what the columns can be made for never reaches the platform.
  const int before = platform.calls;
  count = CqzOLEVPlugNPlay::kMaxRecords + 1;
  EXPECT_EQ(plug.GetOutputLevelData(2, 4, pending, count, records.data()), E_OUTOFMEMORY);
  count = -1;
  EXPECT_EQ(plug.GetOutputLevelData(2, 4, pending, count, records.data()), E_OUTOFMEMORY);
  EXPECT_EQ(platform.calls, before);
}

}  // namespace
