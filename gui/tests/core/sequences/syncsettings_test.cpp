// syncsettings_test.cpp - the synchronisation and rewiring settings on the firmware server, and
// the rewiring estimate of demultiplexer architectures
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "sequenceserver.h"
#include "sequences/syncsettings.h"

namespace {

SyncSettings Architecture(std::vector<unsigned> outputs, int strategy, int verify) {
  SyncSettings settings;
  settings.deMuxStages = static_cast<unsigned>(outputs.size());
  for (std::size_t k = 0; k < outputs.size(); ++k) settings.deMuxOutputsPerStage[k] = outputs[k];
  settings.deMuxRewiringStrategy = strategy;
  settings.deMuxRewiringVerify = verify;
  return settings;
}

}  // namespace

TEST(RewiringEstimateTest, ArchitecturesGiveTheirTerminalsAndTimes) {
  const struct {
    const char* what;
    SyncSettings settings;
    const char* terminals;
    const char* time;
    bool ok;
  } cases[] = {
      {"one stage of 2, automatic", Architecture({2}, 0, 0), "2", "5 (~00:00:58)", true},
      {"2 and 4, trace detection, verified", Architecture({2, 4}, 2, 1), "8", "9 (~00:01:04)", true},
      {"4 and 8, terminal roundtrip", Architecture({4, 8}, 1, 0), "32", "16384 (~22:45:40)", true},
      {"5 and 8, terminal roundtrip", Architecture({5, 8}, 1, 0), "40", "Overflow!", false},
      {"16 and 16: too many terminals", Architecture({16, 16}, 2, 0), "Not supported!", "256 (~00:25:46)", false},
      {"a stage without outputs", Architecture({2, 0}, 0, 0), "Missing Parameter!", "Missing Parameter!", false},
      {"no stage", Architecture({}, 0, 0), "Missing Parameter!", "Missing Parameter!", false},
      {"eight stages", Architecture({2, 2, 2, 2, 2, 2, 2, 2}, 2, 0), "Not supported!", "Overflow!", false},
  };
  for (const auto& c : cases) {
    const RewiringEstimate estimate = EstimateRewiring(c.settings);
    EXPECT_EQ(c.terminals, estimate.terminals) << c.what;
    EXPECT_EQ(c.time, estimate.time) << c.what;
    EXPECT_EQ(c.ok, estimate.okEnabled) << c.what;
  }
}

class SyncSettingsTest : public SequenceServerTest {};

// What is sent is read back: every field through its table or flag words.
TEST_F(SyncSettingsTest, SettingsAreSentAndReadBack) {
  SyncSettings sent;
  sent.syncMode = 2;
  sent.withAutoPhaseAlignment = 1;
  sent.bitErrorRateThreshold = 3;
  sent.phaseAccuracy = 4;
  sent.autoPolaritySelect = 0;
  sent.deMuxRewiringState = 1;
  sent.deMuxRewiringStrategy = 2;
  sent.deMuxRewiringVerify = 1;
  sent.deMuxStages = 2;
  sent.deMuxOutputsPerStage[0] = 2;
  sent.deMuxOutputsPerStage[1] = 4;
  ConditionList conditions;
  ASSERT_EQ(0, DownloadSyncSettings(sent, conditions)) << Messages(conditions);
  SyncSettings read;
  ASSERT_EQ(0, LoadSyncSettings(read, conditions)) << Messages(conditions);
  EXPECT_EQ(2, read.syncMode);
  EXPECT_EQ(1, read.withAutoPhaseAlignment);
  EXPECT_EQ(3, read.bitErrorRateThreshold);
  EXPECT_EQ(4, read.phaseAccuracy);
  EXPECT_EQ(1, read.deMuxRewiringState);
  EXPECT_EQ(2, read.deMuxRewiringStrategy);
  EXPECT_EQ(1, read.deMuxRewiringVerify);
  EXPECT_EQ(2u, read.deMuxStages);
  EXPECT_EQ(4u, read.deMuxOutputsPerStage[1]);
  int result = 7;
  const unsigned available = IsAutoPolaritySelectAvailable(result, conditions);
  EXPECT_EQ(0, result);
  const std::string modules = Answer(":CINF? SHOR");
  EXPECT_EQ(modules.find("R2317") == std::string::npos && modules.find("R2310") == std::string::npos &&
                modules.find("R2319A") == std::string::npos && modules.find("R2314A") == std::string::npos,
            available != 0)
      << modules;
}
