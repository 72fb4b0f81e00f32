// measurementrun_test.cpp - GO, the run thread, ABORt, CLOSe, OPC? and client death on DEMO
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "../../measmodelfixture.h"
#include "basetypes/dstring.h"

namespace {

using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

class RunTest : public MeasModelTest {
protected:
  void SetUp() override {
    MeasModelTest::SetUp();
    ASSERT_EQ(CreateMeasurement(), 2);
    other = CreateHandle("D2", kOther);
    ASSERT_FALSE(other.empty());
  }

  // Whether the other client can take the DEMO system's client lock (and gives it back).
  bool OtherCanLock() {
    if (Run((":" + other + ":SYST:CLI:LOCK").c_str(), kOther) != 0) return false;
    EXPECT_EQ(Run((":" + other + ":SYST:CLI:UNL").c_str(), kOther), 0);
    return true;
  }

  static bool Contains(const Strings& tokens, const char* token) {
    return std::find(tokens.begin(), tokens.end(), token) != tokens.end();
  }

  // Whether the instrument serves the continuous-run switch that GO and the run's end send.
  bool ContinuousRunServed() {
    const bool served = Run((":" + handle + ":SGEN:GLOB:INIT:CONT?").c_str()) == 0;
    if (!served) {
      EXPECT_EQ(ErrorTokens(handle.c_str()), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
    }
    return served;
  }

  // An endless run that keeps sending commands to the system.
  void ScriptEndlessRun() {
    Script().steps = -1;
    Script().stepSleepMs = 2;
    Script().stepCommand = ":SYST:CLI:HAND?";
  }

  std::string other;  // the other client's handle on DEMO
};

TEST_F(RunTest, GoNoStartStopLocksTheSystemForTheRunAndUnlocksAfterIt) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "RUNN");
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC? NBL"), "0");
  EXPECT_FALSE(OtherCanLock());
  for (int i = 0; i < 500 && Script().stepsRun < 2; ++i) std::this_thread::sleep_for(10ms);
  EXPECT_GE(Script().stepsRun, 2) << "the run goes on until it is stopped";
  EXPECT_EQ(Run(":MEAS:GEN2:ABOR"), 0);
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC? NBL"), "1");
  EXPECT_NE(Ask(":MEAS:GEN2:STAT?"), "RUNN");
  EXPECT_TRUE(OtherCanLock());
}

TEST_F(RunTest, GoWhileAnotherClientHoldsTheSystemIsRefusedAndLeavesTheMeasurementIdle) {
  ASSERT_EQ(Run((":" + other + ":SYST:CLI:LOCK").c_str(), kOther), 0);
  EXPECT_EQ(Run(":MEAS:GEN2:GO NOST"), 1);
  EXPECT_EQ(MeasErrors(), Strings{"MEAS_ACCESS_ERROR"});
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC? NBL"), "1");
  EXPECT_EQ(Run(":MEAS:BER2:MODE REP"), 0) << "sets are accepted again";
  EXPECT_EQ(Script().stepsRun, 0);
}

// A GO that fails after it locked the system gives the lock back, and the measurement takes
// set commands again.
TEST_F(RunTest, AFailedPreparationReleasesTheSystemAndLeavesTheMeasurementIdle) {
  Script().prepareState = 2;
  EXPECT_EQ(Run(":MEAS:GEN2:GO NOST"), 1);
  EXPECT_TRUE(Contains(MeasErrors(), "MEAS_PASS_FAIL_UNKNOWN"));
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_TRUE(OtherCanLock());
  EXPECT_EQ(Run(":MEAS:BER2:MODE REP"), 0);
  EXPECT_EQ(Script().stepsRun, 0);
}

// Plain GO stops the continuous run first; while the instrument does not serve that command
// the GO fails with the instrument's own refusal and gives the lock back.
TEST_F(RunTest, PlainGoStopsTheSystemsOrReportsTheInstrumentsRefusal) {
  const bool served = ContinuousRunServed();
  const int status = Run(":MEAS:GEN2:GO");
  if (served) {
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Ask(":MEAS:GEN2:OPC?"), "1");
  } else {
    EXPECT_EQ(status, 1);
    EXPECT_EQ(MeasErrors(), Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
    EXPECT_EQ(Script().stepsRun, 0);
  }
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_TRUE(OtherCanLock());
}

// A run of three clean steps. NOSTartstop found the systems not running (or could not ask),
// so the run's end stops them; while the instrument does not serve that, the run ends in ERRor
// with the instrument's refusal.
TEST_F(RunTest, ACleanRunJudgesAndReportsProgress) {
  struct Case {
    int verdict;
    const char* passed;
  };
  const bool served = ContinuousRunServed();
  for (const Case c : {Case{1, "1"}, Case{0, "0"}}) {
    Script().steps = 3;
    Script().progress = 0.5f;
    Script().verdict = c.verdict;
    Script().stepsRun = 0;
    ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
    EXPECT_EQ(Ask(":MEAS:GEN2:OPC? BLOC"), "1");
    EXPECT_EQ(Script().stepsRun, 3);
    EXPECT_EQ(Ask(":MEAS:GEN2:PASS?"), c.passed);
    EXPECT_EQ(Ask(":MEAS:GEN2:PROG?"), "5.0E-1");
    EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), served ? "PROG" : "ERR");
    if (!served) {
      const Strings errors = MeasErrors();
      EXPECT_TRUE(Contains(errors, "KESS_FUNCTION_NOT_AVAILABLE"));
      EXPECT_EQ(std::count(errors.begin(), errors.end(), "KESS_FUNCTION_NOT_AVAILABLE"),
                static_cast<long>(errors.size()));
    }
    EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  }
}

TEST_F(RunTest, AFailedRunShowsErrorUntilItsConditionsAreRead) {
  Script().stepState = 2;
  Script().steps = 5;
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  EXPECT_EQ(Ask(":MEAS:GEN2:OPC?"), "1") << "OPC? without its parameter blocks";
  EXPECT_EQ(Script().stepsRun, 1) << "the run ends at the first failing step";
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "ERR");
  EXPECT_TRUE(Contains(MeasErrors(), "MEAS_UNKNOWN_HANDLE"));
  EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "PROG");
  EXPECT_TRUE(OtherCanLock()) << "the run unlocked the system";
}

TEST_F(RunTest, AStepOrFinishThatThrowsEndsTheRunWithItsFault) {
  for (const int part : {1, 2}) {
    Script().throwsIn = part;
    ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0) << part;
    EXPECT_EQ(Ask(":MEAS:GEN2:OPC?"), "1") << part;
    EXPECT_EQ(Ask(":MEAS:GEN2:STAT?"), "ERR") << part;
    EXPECT_TRUE(Contains(MeasErrors(), "MEAS_RUN_FAULT")) << part;
    EXPECT_TRUE(OtherCanLock()) << part << ": the run unlocked the system";
  }
}

TEST_F(RunTest, OnlyAbortAndCloseReachARunningMeasurement) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  for (const char* refused : {":MEAS:BER2:MODE REP", ":MEAS:GEN2:GO NOST", ":MEAS:GEN2:PREP"}) {
    EXPECT_EQ(Run(refused), 1) << refused;
    EXPECT_EQ(MeasErrors(), Strings{"KESS_MEAS_ACTIVE"}) << refused;
  }
  EXPECT_EQ(Run(":MEAS:GEN2:CLOS"), 0);
  EXPECT_EQ(Ask(":SR:MEAS:GEN:CLOS"), "(@)");
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
  EXPECT_TRUE(OtherCanLock());
}

TEST_F(RunTest, ClientDeathDuringARunEndsTheRunBeforeTheDelete) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  instrument.ClientDied(kClient);
  instrument.ThreadIsTerminating(kClient);
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
  EXPECT_TRUE(OtherCanLock());
  EXPECT_EQ(CreateMeasurement(kOther), -1) << "the other client names no handle of its own";
}

TEST_F(RunTest, TeardownDuringARunEndsTheRunBeforeTheDelete) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  EXPECT_EQ(instrument.DisconnectServer(), 0);
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
  EXPECT_GT(Script().created, 0);
}

// A client that waits for the end of an endless run and loses its connection: the wait ends,
// and the worker's clean-up stops the run and frees the system.
TEST_F(RunTest, OpcBlockEndsWhenTheConnectionGoes) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  std::string waited;
  auto worker = std::async(std::launch::async, [&] {
    Dstring text;
    const int status = instrument.Call(kClient, ":MEAS:GEN2:OPC? BLOC", text);
    waited = std::to_string(status) + " " + text.c_str();
    instrument.ClientDied(kClient);
    instrument.ThreadIsTerminating(kClient);
  });
  EXPECT_EQ(worker.wait_for(100ms), std::future_status::timeout) << "OPC? waits for the run";
  instrument.ConnectionGone(kClient);
  ASSERT_EQ(worker.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(waited, "0 0");
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
  EXPECT_TRUE(OtherCanLock());
}

TEST_F(RunTest, TeardownEndsAWaitForAnEndlessRun) {
  ScriptEndlessRun();
  ASSERT_EQ(Run(":MEAS:GEN2:GO NOST"), 0);
  auto worker = std::async(std::launch::async, [&] {
    Dstring text;
    instrument.Call(kClient, ":MEAS:GEN2:OPC? BLOC", text);
  });
  EXPECT_EQ(worker.wait_for(50ms), std::future_status::timeout);
  auto teardown = std::async(std::launch::async, [&] { return instrument.DisconnectServer(); });
  ASSERT_EQ(teardown.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(teardown.get(), 0);
  worker.get();
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
}

// The run thread keeps sending commands with the measurement's client locks while ABORt,
// CLOSe, OPC? and client death wait for it.
TEST_F(RunTest, WaitingForARunThatSendsCommandsDoesNotDeadlock) {
  ScriptEndlessRun();
  Script().stepSleepMs = 0;
  auto cycles = std::async(std::launch::async, [&] {
    for (int cycle = 0; cycle < 12; ++cycle) {
      const int client = 100 + cycle;
      const std::string own = CreateHandle(("C" + std::string(1, char('A' + cycle))).c_str(),
                                           client);
      if (own.empty()) return "no handle in cycle " + std::to_string(cycle);
      Run(("MEAS:BER:CRE? " + own).c_str(), client);
      const std::string go = ":MEAS:GEN" + answer + ":GO NOST";
      const std::string measurement = ":MEAS:GEN" + answer;
      if (Run(go.c_str(), client) != 0) return "GO failed in cycle " + std::to_string(cycle);
      std::this_thread::sleep_for(5ms);
      switch (cycle % 4) {
        case 0:
          Run((measurement + ":ABOR").c_str(), client);
          break;
        case 1:
          Run((measurement + ":CLOS").c_str(), client);
          break;
        case 2: {
          auto wait = std::async(std::launch::async, [&, client, measurement] {
            Dstring text;
            instrument.Call(client, (measurement + ":OPC? BLOC").c_str(), text);
          });
          std::this_thread::sleep_for(5ms);
          instrument.ConnectionGone(client);
          wait.get();
          break;
        }
        default:
          break;
      }
      instrument.ClientDied(client);
      instrument.ThreadIsTerminating(client);
    }
    return std::string();
  });
  ASSERT_EQ(cycles.wait_for(60s), std::future_status::ready) << "a wait never ended";
  EXPECT_EQ(cycles.get(), "");
  EXPECT_EQ(Script().destroyedWhileRunning, 0);
  EXPECT_TRUE(OtherCanLock());
}

}  // namespace
