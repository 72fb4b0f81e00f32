// driverrunfixture.h - test fixture: the network fixture with a driver run to its end
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hwengine/objectmodel/hardwaredriver.h"
#include "networkfixture.h"

// The network fixture with what the driver tests share: the worst state of the last run and a
// run of a driver through its passes.
class DriverRunFixture : public NetworkFixture {
protected:
  // Execute, then GoAgain while the driver asks for it (at most `passes` times); the answer of
  // the last call.
  int Run(HardwareDriver& driver, int passes = 10) {
    int again = driver.Execute(worst, conditions);
    for (int k = 0; again != 0 && k < passes; ++k) again = driver.GoAgain(worst, conditions);
    return again;
  }
  // Starts a run afresh: no register log, no conditions, no worst state.
  void Fresh() {
    bus.ClearLog();
    conditions.remove();
    worst = 0;
  }

  // The driver wrote nothing and refused the run with that condition alone.
  void ExpectRefusedUnwritten(const char* token) {
    EXPECT_TRUE(module.Calls().empty());
    EXPECT_EQ(worst, 2);
    EXPECT_EQ(ConditionTokens(), std::vector<std::string>{token});
  }

  ExState worst = 0;
};
