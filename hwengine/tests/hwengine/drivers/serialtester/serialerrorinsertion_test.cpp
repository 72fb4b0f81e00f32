// serialerrorinsertion_test.cpp - the serial tester generator's error insertion through the firmware interface
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "conditiontokens.h"
#include "serialtestersettings.h"
#include "../../sessionconditions.h"

namespace {

constexpr const char* kInsertionMode = "S2346_LUMI_ERROR_INSERTION_MODE";
constexpr const char* kInsertionSource = "S2346_LUMI_ERROR_INSERTION_SOURCE";
constexpr const char* kInsertionModeOut = "S2346_LUMI_ERROR_INSERTION_MODE_HW";
constexpr const char* kInsertionRate = "S2346_LUMI_ERROR_INSERTION_RATE";
constexpr const char* kInsertionRateOut = "S2346_LUMI_ERROR_INSERTION_RATE_HW";
constexpr const char* kRestartRequest = "LUMI_RUN_STOP_REQUEST";

class SerialErrorInsertion : public SerialTesterSettings {
protected:
  void SetUp() override { BuildReset(false); }

  ExState SetRate(float rate) {
    EXPECT_EQ(firmware.BeginTransaction(session), 0);
    DataParcel value;
    value.append(DataItem(rate));
    EXPECT_EQ(firmware.SetProperty(kInsertionRate, kGeneratorPin, value, session), 0) << Collected();
    return firmware.EndTransaction(VcRcNewRecord, session);
  }
  float CommittedRate() {
    DataParcel value;
    EXPECT_EQ(Get(kInsertionRate, kGeneratorPin, value), 0);
    return value.length() == 1 ? value[0].f() : -1.0f;
  }
  std::vector<std::string> TakeTokens() { return TakeSessionTokens(firmware, session); }
};

TEST_F(SerialErrorInsertion, ModeAndSourceBecomeTheHardwareWordAndAChangeRestarts) {
  struct Case {
    unsigned long mode;
    unsigned long source;
    unsigned long word;
    unsigned long runStop;
  } const cases[] = {
      {1, 1, 3, 1}, {0, 1, 2, 1}, {1, 0, 1, 1}, {1, 0, 1, 0}, {0, 0, 2, 1}, {0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    ClearRequests(kGeneratorPin);
    ASSERT_EQ(SetAll({{kInsertionMode, kGeneratorPin, c.mode}, {kInsertionSource, kGeneratorPin, c.source}}), 0)
        << Collected();
    EXPECT_EQ(Committed(kInsertionModeOut, kGeneratorPin), c.word) << c.mode << "/" << c.source;
    EXPECT_EQ(Committed(kRestartRequest, kGeneratorPin), c.runStop) << c.mode << "/" << c.source;
  }
}

TEST_F(SerialErrorInsertion, ModesAndSourcesOutOfRangeAreRefusedWhileErrorCheckingIsOn) {
  struct Case {
    unsigned long mode;
    unsigned long source;
    const char* token;
  } const cases[] = {
      {3, 1, "LUMI_PPN__ERROR_INSERTION_MODE_OUT_OF_RANGE"},
      {1, 2, "LUMI_PPN__ERROR_INSERTION_SOURCE_OUT_OF_RANGE"},
      {7, 9, "LUMI_PPN__ERROR_INSERTION_MODE_OUT_OF_RANGE"},  // the mode is tested first
  };
  ASSERT_EQ(SetAll({{kInsertionMode, kGeneratorPin, 1}, {kInsertionSource, kGeneratorPin, 0}}), 0) << Collected();
  for (const Case& c : cases) {
    EXPECT_EQ(SetAll({{kInsertionMode, kGeneratorPin, c.mode}, {kInsertionSource, kGeneratorPin, c.source}}), 2);
    EXPECT_EQ(TakeTokens(), std::vector<std::string>{c.token}) << c.mode << "/" << c.source;
    EXPECT_EQ(Committed(kInsertionMode, kGeneratorPin), 1u);
    EXPECT_EQ(Committed(kInsertionModeOut, kGeneratorPin), 1u);
  }
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.SetErrorCheckFlag(0, session), 0);
  DataParcel mode;
  mode.append(DataItem(3ul));
  ASSERT_EQ(firmware.SetProperty(kInsertionMode, kGeneratorPin, mode, session), 0);
  EXPECT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();
  EXPECT_EQ(Committed(kInsertionMode, kGeneratorPin), 3u);
}

TEST_F(SerialErrorInsertion, ASingleErrorIsACommandAndTheModeStays) {
  ASSERT_EQ(SetAll({{kInsertionMode, kGeneratorPin, 1}, {kInsertionSource, kGeneratorPin, 1}}), 0) << Collected();
  ClearRequests(kGeneratorPin);
  EXPECT_EQ(SetAll({{kInsertionMode, kGeneratorPin, 2}}), 0) << Collected();
  DataParcel command;
  ASSERT_EQ(Get("USR_CMD", kGeneratorPin, command), 0);
  ASSERT_EQ(command.length(), 1u);
  EXPECT_STREQ(command[0].s().c_str(), "INSERT_ERROR_ONCE");
  EXPECT_EQ(Committed(kInsertionMode, kGeneratorPin), 1u);
  EXPECT_EQ(Committed(kInsertionModeOut, kGeneratorPin), 3u);
  EXPECT_EQ(Committed(kRestartRequest, kGeneratorPin), 0u);
}

TEST_F(SerialErrorInsertion, RatesSnapToTheirDecadeAndANewDecadeRestarts) {
  struct Case {
    float rate;
    unsigned long code;
    float snapped;
    unsigned long runStop;
  } const cases[] = {
      {3e-4f, 4, 1e-4f, 2},   {2e-4f, 4, 1e-4f, 0},  // the same decade writes nothing
      {0.2f, 1, 0.1f, 2},     {0.049f, 2, 0.01f, 2},  {0.051f, 1, 0.1f, 2},
      {6e-12f, 11, 1e-11f, 2}, {4e-12f, 12, 1e-12f, 2}, {0.0f, 12, 1e-12f, 0},
      {-1.0f, 12, 1e-12f, 0},  {7e-7f, 6, 1e-6f, 2},
  };
  for (const Case& c : cases) {
    ClearRequests(kGeneratorPin);
    ASSERT_EQ(SetRate(c.rate), 0) << Collected();
    EXPECT_EQ(Committed(kInsertionRateOut, kGeneratorPin), c.code) << c.rate;
    EXPECT_EQ(CommittedRate(), c.snapped) << c.rate;
    EXPECT_EQ(Committed(kRestartRequest, kGeneratorPin), c.runStop) << c.rate;
  }
}

class SerialErrorInsertionOnBus : public SerialErrorInsertion {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(SerialErrorInsertionOnBus, TheHardwareWordsReachTheirRegisters) {
  ASSERT_EQ(SetAll({{kInsertionMode, kGeneratorPin, 1}, {kInsertionSource, kGeneratorPin, 1}}), 0) << Collected();
  ASSERT_EQ(SetRate(2e-6f), 0) << Collected();
  std::vector<modulebus::RegisterWrite> written;
  for (const modulebus::RegisterWrite& write : generator.Writes())
    if (write.reg == 310 || write.reg == 311) written.push_back(write);
  EXPECT_EQ(written, (std::vector<modulebus::RegisterWrite>{{310, 3}, {311, 6}}));
}

}  // namespace
