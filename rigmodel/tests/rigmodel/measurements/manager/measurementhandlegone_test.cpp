// measurementhandlegone_test.cpp - a measurement whose instrument handle is destroyed under it
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../../measmodelfixture.h"

namespace {

using namespace std::chrono_literals;

// The client's handle is the only one on DEMO, so destroying it deletes the application that
// the measurement 2 is bound to.
class HandleGoneTest : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    ASSERT_EQ(CreateMeasurement(), 2);
  }

  int DestroyHandle() { return Run((":VYR:INST:HAND:DEST " + handle).c_str()); }

  bool MeasErrorsHold(const char* token) {
    const std::vector<std::string> tokens = MeasErrors();
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
  }
};

TEST_F(HandleGoneTest, AnIdleMeasurementRefusesGoAndClosesQuietly) {
  ASSERT_EQ(DestroyHandle(), 0);
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{});

  EXPECT_EQ(Run(":MEAS:GEN2:GO NOST"), 1);
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{"MEAS_SYSTEM_HANDLE_DESTROYED"});
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_EQ(Script().stepsRun, 0);

  // A new handle of the same name does not bring the old binding back.
  ASSERT_EQ(CreateHandle(handle.c_str()), handle);
  EXPECT_EQ(Run(":MEAS:GEN2:GO NOST"), 1);
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{"MEAS_SYSTEM_HANDLE_DESTROYED"});

  EXPECT_EQ(Run(":MEAS:GEN2:CLOS"), 0);
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{});
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "failed 1");
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{"KESS_MEAS_SUFFIX_INVALID"});
}

// The run is stopped while its application still serves the run's last commands; the run
// then ends in ERRor with the reason in the MEAS queue. The measurement stays for the model's
// teardown to delete.
TEST_F(HandleGoneTest, ARunningMeasurementIsStoppedBeforeItsApplicationGoes) {
  Script().steps = -1;
  Script().stepSleepMs = 2;
  Script().stepCommand = ":SYST:CLI:HAND?";
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  for (int i = 0; i < 500 && Script().stepsRun < 2; ++i) std::this_thread::sleep_for(10ms);
  ASSERT_GE(Script().stepsRun, 2);

  ASSERT_EQ(DestroyHandle(), 0);
  const int stepsAtDestruction = Script().stepsRun;
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC? NBL"), "1");
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "ERR");
  EXPECT_TRUE(MeasErrorsHold("MEAS_SYSTEM_HANDLE_DESTROYED"));
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  std::this_thread::sleep_for(20ms);
  EXPECT_EQ(Script().stepsRun, stepsAtDestruction);

  EXPECT_EQ(Run(":MEAS:GEN2:GO NOST"), 1);
  EXPECT_EQ(MeasErrors(), std::vector<std::string>{"MEAS_SYSTEM_HANDLE_DESTROYED"});
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC?"), "1");
}

}  // namespace
