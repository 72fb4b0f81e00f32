// settingnew_test.cpp - a reset to the untitled setting through the instrument on the demonstration system
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../measmodelfixture.h"

namespace {

using SettingNewTest = MeasModelTest;

TEST_F(SettingNewTest, NewSettingEmptiesTheSchemeInsideTheResetsTransaction) {
  const std::string prefix = ":" + handle;
  ASSERT_EQ(Run((prefix + ":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"").c_str()), 0);
  ASSERT_EQ(Ask(prefix + ":SGEN:PDAT:LIST?"), "\"RX\"");
  // Twice: the first reset must leave no transaction open and nothing half done for the second.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Run((prefix + ":MMEM:SETT:NEW").c_str()), 0) << round;
    EXPECT_EQ(ErrorTokens(handle.c_str()), std::vector<std::string>{}) << round;
    EXPECT_EQ(Ask(prefix + ":SGEN:PDAT:LIST?"), "") << round;
  }
  // The instrument takes commands again after the reset.
  EXPECT_EQ(Run((prefix + ":SGEN:PDAT:APP \"OUTPUT_PORT\",1,\"RX\"").c_str()), 0);
  EXPECT_EQ(Ask(prefix + ":SGEN:PDAT:LIST?"), "\"RX\"");
}

}  // namespace
