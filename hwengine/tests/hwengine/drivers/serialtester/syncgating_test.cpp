// syncgating_test.cpp - the analyzer's sync threshold, sync event, burst gating, accumulation gate, log file and eye threshold
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "../../descriptiondirectory.h"
#include "basetypes/vyrenvironment.h"
#include "drivers/serialanalyzer/measurementsettings.h"
#include "fakelumisimulation.h"
#include "serialanalyzersettings.h"

namespace {

TEST_F(SerialAnalyzerSettings, TheSyncThresholdIsADecadeGivenExactly) {
  // The code is the negated exponent, so 1e-3 gives 3. Codes run from 1 to 8, which rules out 1.0
  // (exponent 0) and 1e-9. The match is exact: the float next to 1e-3 is refused rather than
  // rounded to the decade.
  struct Case {
    float ratio;
    unsigned long code;  // 0: refused
  } const cases[] = {
      {1e-1f, 1}, {1e-3f, 3}, {1e-5f, 5}, {1e-8f, 8},
      {2e-3f, 0}, {1e-9f, 0}, {1.0f, 0}, {0.0f, 0},
      {std::nextafter(1e-3f, 1.0f), 0},  // one step beside the decade
  };
  for (const Case& c : cases) {
    // A refusal must leave the earlier code in place. The refused ratios follow 1e-8 in the table,
    // so the code stays 8 through all of them.
    const unsigned long before = Committed("SYNC_THRESHOLD_OUT", kAnalyzerPin);
    const ExState result = SetValues({{"SYNC_THRESHOLD", DataItem(c.ratio)}});
    if (c.code == 0) {
      EXPECT_EQ(result, 2) << c.ratio;
      ASSERT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__SYNC__THRESHOLD"}) << c.ratio;
      // The literals are split after \x96 because a hex escape swallows every hex digit that
      // follows; unsplit, the digits 01 would become part of the character.
      EXPECT_NE(messages[0].find("1E\x96" "01 thru 1E\x96" "08 in decade steps"), std::string::npos)
          << messages[0];
      EXPECT_EQ(Committed("SYNC_THRESHOLD_OUT", kAnalyzerPin), before);
    } else {
      EXPECT_EQ(result, 0) << c.ratio;
      EXPECT_EQ(Committed("SYNC_THRESHOLD_OUT", kAnalyzerPin), c.code) << c.ratio;
    }
  }
  ASSERT_EQ(SetValues({{"SYNC_THRESHOLD", DataItem(2e-3f)}}), 2);
  EXPECT_NE(messages[0].find("0.002"), std::string::npos) << messages[0];
}

TEST_F(SerialAnalyzerSettings, BurstSynchronisationGatesTheCompareAndCountsAsTheMeasurement) {
  ASSERT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(1ul)}}), 0) << Collected();
  // Burst synchronisation occupies the measurement slot under the number 7, which is how other
  // measurements and the sync event can be kept apart from it.
  EXPECT_EQ(Committed("LUMI_MEASUREMENTS_RUNNING", kAnalyzerPin), 7u);
  EXPECT_EQ(Committed("S2349_LUMI__COMPARE_GATING_STATE", kAnalyzerPin), 0u);
  EXPECT_EQ(Committed("LUMI_PATTERN_CHANGED_FLAG", kAnalyzerPin), 3u);
  EXPECT_NE(Committed("LUMI_RUN_STOP_REQUEST", kAnalyzerPin), 0u);
  // The requests stay set until they are cleared. Without this the check for {0, 0} below would
  // see those of the first switch, and the flag checked after switching off would prove nothing.
  ClearRequests(kAnalyzerPin);

  // Burst on again: nothing to reload.
  ASSERT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(2ul)}}), 0) << Collected();
  EXPECT_EQ(RequestsOf(kAnalyzerPin), (Requests{0, 0}));

  // While burst synchronisation is on, a standard sync event is refused; the same event is
  // accepted at the end of the test, once burst is off.
  EXPECT_EQ(SetValues({{"SYNC_EVENT", DataItem(1ul)}}), 2);
  EXPECT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__BURST_SYNC__NO_STANDARD_SYNC_PERMITTED"});

  ASSERT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(0ul)}}), 0) << Collected();
  EXPECT_EQ(Committed("LUMI_MEASUREMENTS_RUNNING", kAnalyzerPin), 0u);
  EXPECT_EQ(Committed("S2349_LUMI__COMPARE_GATING_STATE", kAnalyzerPin), 1u);
  EXPECT_EQ(Committed("LUMI_PATTERN_CHANGED_FLAG", kAnalyzerPin), 3u);
  ClearRequests(kAnalyzerPin);
  EXPECT_EQ(SetValues({{"SYNC_EVENT", DataItem(1ul)}}), 0) << Collected();
}

// Offline the simulation stands for the module: a sync event synchronises it.
class SerialAnalyzerSimulated : public SerialAnalyzerSettings {
protected:
  // Compared and errored bits over the next 100 ms.
  std::pair<double, double> CountOver100Ms() {
    // The first read brings the simulation up to the present tick, so the difference between the
    // two reads holds just the bits of the 100 ms in between, whatever was counted earlier.
    DataParcel before;
    EXPECT_EQ(Get("EXTENDED_ERROR_RATE", kAnalyzerPin, before), 0) << Collected();
    FakeLumiSimulation::ticks += 100;
    DataParcel after;
    EXPECT_EQ(Get("EXTENDED_ERROR_RATE", kAnalyzerPin, after), 0) << Collected();
    EXPECT_GE(after.length(), 3u);
    // The EXPECT above does not leave the function, so this keeps the indexing inside both
    // parcels. The pair of zeros then fails the caller's check for compared bits.
    if (after.length() < 3 || before.length() < 3) return {0.0, 0.0};
    return {after[1].d() - before[1].d(), after[2].d() - before[2].d()};
  }
  FakeLumiSimulation sources;
};

TEST_F(SerialAnalyzerSimulated, ASyncEventSynchronisesTheSimulatedAnalyzer) {
  const auto [compared, errored] = CountOver100Ms();
  // This has to stop the test, since the next line divides by the compared bits.
  ASSERT_GT(compared, 0.0);
  // Before a sync event the sampling point lies outside the eye, where half the bits are wrong.
  // Afterwards the errors of the new span must be exactly 0.
  EXPECT_NEAR(errored / compared, 0.5, 0.01) << "not synchronised";
  ASSERT_EQ(SetValues({{"SYNC_EVENT", DataItem(1ul)}}), 0) << Collected();
  const auto [comparedAfter, erroredAfter] = CountOver100Ms();
  EXPECT_GT(comparedAfter, 0.0);
  EXPECT_EQ(erroredAfter, 0.0);
}

TEST_F(SerialAnalyzerSettings, BurstModeCannotStartWhileAnotherMeasurementRuns) {
  struct Case {
    unsigned long running;
    const char* name;
  } const cases[] = {{1, "Output Timing Measurement"}, {3, "Eye Opening Measurement"},
                     {6, "Spectral Jitter Measurement"}, {12, "UNKNOWN"}};
  for (const Case& c : cases) {
    // Writing the property directly stands in for a running measurement. The number 12 has no name
    // of its own, so the message calls it UNKNOWN.
    ASSERT_EQ(SetAll({{"LUMI_MEASUREMENTS_RUNNING", kAnalyzerPin, c.running}}), 0);
    EXPECT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(1ul)}}), 2) << c.running;
    ASSERT_EQ(tokens, std::vector<std::string>{"LUMI_COM__NO_OTHER_MEASUREMENT_PERMITTED"});
    EXPECT_NE(messages[0].find("Burst Synchronization"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find(c.name), std::string::npos) << messages[0];
    // The refusal must leave no half-switched state: burst stays 0 and the compare gating keeps
    // the 1 it has without burst.
    EXPECT_EQ(Committed("ACCU_GATE_BURST", kAnalyzerPin), 0u);
    EXPECT_EQ(Committed("S2349_LUMI__COMPARE_GATING_STATE", kAnalyzerPin), 1u);
  }
  // Switching burst off while another measurement runs leaves that measurement alone.
  ASSERT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(0ul)}}), 0) << Collected();
  // The last case left 12 behind. Switching burst off may clear its own 7, as in the burst test
  // above, but no other number.
  EXPECT_EQ(Committed("LUMI_MEASUREMENTS_RUNNING", kAnalyzerPin), 12u);
}

TEST_F(SerialAnalyzerSettings, TheGateStaysInsideItsLimitsAndReportsEveryBreach) {
  // The cases sit on both sides of each limit. The time must be above 0 and below 8640000, the
  // bits at least 1e7, the errors above 0, and the logging threshold from 0 up to but not
  // including 1. The last case breaks two limits in one call and expects both refusals, in the
  // order of the values.
  struct Case {
    std::vector<AnalyzerValue> values;
    std::vector<std::string> refusals;
  } const cases[] = {
      {{{"ACCU_GATE_PERIOD_TIME", DataItem(8639999.0f)}}, {}},
      {{{"ACCU_GATE_PERIOD_TIME", DataItem(8640000.0f)}}, {"LUMI_PPN__GATE_PER_TIME_LIMITS"}},
      {{{"ACCU_GATE_PERIOD_TIME", DataItem(0.0f)}}, {"LUMI_PPN__GATE_PER_TIME_LIMITS"}},
      {{{"ACCU_GATE_PERIOD_BITS", DataItem(1e7f)}}, {}},
      {{{"ACCU_GATE_PERIOD_BITS", DataItem(9.99e6f)}}, {"LUMI_PPN__GATE_PER_BITS_LIMITS"}},
      {{{"ACCU_GATE_PERIOD_ERRORS", DataItem(0.5f)}}, {}},
      {{{"ACCU_GATE_PERIOD_ERRORS", DataItem(0.0f)}}, {"LUMI_PPN__GATE_PER_ERRORS_LIMITS"}},
      {{{"ACCU_LOGG_THRESHOLD", DataItem(0.0)}}, {}},
      {{{"ACCU_LOGG_THRESHOLD", DataItem(1.0)}}, {"LUMI_PPN__GATE_LOGG_THRESHOLD"}},
      {{{"ACCU_LOGG_THRESHOLD", DataItem(-1e-9)}}, {"LUMI_PPN__GATE_LOGG_THRESHOLD"}},
      {{{"ACCU_LOGG_THRESHOLD", DataItem(1.5)}, {"ACCU_GATE_PERIOD_BITS", DataItem(5.0f)}},
       {"LUMI_PPN__GATE_LOGG_THRESHOLD", "LUMI_PPN__GATE_PER_BITS_LIMITS"}},
  };
  for (const Case& c : cases) {
    const ExState result = SetValues(c.values);
    EXPECT_EQ(result, c.refusals.empty() ? 0 : 2) << c.values.begin()->property;
    EXPECT_EQ(tokens, c.refusals) << c.values.begin()->property;
  }
  // Refused values came after the accepted ones, so these lines show that a refusal keeps the last
  // accepted value: 8639999 outlives both 8640000 and 0.
  EXPECT_DOUBLE_EQ(CommittedNumber("ACCU_GATE_PERIOD_TIME"), 8639999.0);
  EXPECT_DOUBLE_EQ(CommittedNumber("ACCU_LOGG_THRESHOLD"), 0.0);
}

TEST_F(SerialAnalyzerSettings, TheEyeThresholdLiesStrictlyBetweenZeroAndOne) {
  // Both ends are excluded, however near a value may come: 1e-12 is accepted, 0 is not.
  struct Case {
    float threshold;
    bool accepted;
  } const cases[] = {{0.5f, true}, {1e-12f, true}, {0.0f, false}, {1.0f, false}, {-0.1f, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(SetValues({{"LUMI_EYE_THRESHOLD", DataItem(c.threshold)}}), c.accepted ? 0 : 2)
        << c.threshold;
    if (!c.accepted) {
      ASSERT_EQ(tokens, std::vector<std::string>{"LUMI_PPN__EYE__THRESHOLD"});
      EXPECT_NE(messages[0].find("0..1"), std::string::npos) << messages[0];
    }
  }
}

// The log file's directory is a temporary log directory.
class SerialAnalyzerLogFile : public SerialAnalyzerSettings {
protected:
  void SetUp() override {
    SerialAnalyzerSettings::SetUp();
    // The old directory must be copied before the next line replaces it. The environment outlasts
    // the fixture, so TearDown puts the copy back for the tests that follow.
    saved_ = VYREnvironment::GetEnv(VYRKESSLOGDIR).c_str();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, data.Prefix().c_str());
  }
  void TearDown() override { VYREnvironment::SetEnv(VYRKESSLOGDIR, saved_.c_str()); }

  DescriptionDirectory data;
  std::string saved_;
};

// A missing log file is created in its folder; an existing one keeps what it holds, and nothing
// is made outside the log directory.
TEST_F(SerialAnalyzerLogFile, TheNameIsCreatedInsideTheLogDirectoryAndAnExistingFileIsKept) {
  data.Write("results.txt", "earlier results\n");
  std::filesystem::create_directory(data.Path("logs"));
  // A name such as "out/escape.txt" looks as if it stayed inside the log directory, but this link
  // leads it into the system's temporary directory.
  std::filesystem::create_directory_symlink(std::filesystem::temp_directory_path(),
                                            data.Path("out"));
  // Links whose last part the log would be written through.
  const DescriptionDirectory outside;
  outside.Write("existing.txt", "outside\n");
  // The target does not exist yet, so opening the link for writing would create created.txt
  // outside. The link "tofile" covers the other case, a target that exists and would be written
  // to.
  std::filesystem::create_symlink(outside.Path("created.txt"), data.Path("dangling"));
  std::filesystem::create_symlink(outside.Path("existing.txt"), data.Path("tofile"));
  // Two tokens come back when the name leads outside: the general refusal and its reason. A
  // missing folder or a name that is itself a folder gives just the first.
  const std::vector<std::string> outsideRefusals = {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE",
                                                    "FW_FILE_OUTSIDE_DIRECTORY"};
  // A leading "C:" with either slash and in either case stands for the log directory, so
  // "C:\results.txt" and "results.txt" are the same file. Other drive letters are not stripped:
  // "D:" is looked up as a folder.
  struct Case {
    const char* name;
    std::vector<std::string> refusals;
  } const cases[] = {
      {"C:\\results.txt", {}},
      {"results.txt", {}},
      {"c:/logs/new.txt", {}},
      {"logs\\new.txt", {}},
      {"missing\\new.txt", {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE"}},
      {"logs", {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE"}},
      {"C:\\..\\escape.txt",
       {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE", "FW_FILE_OUTSIDE_DIRECTORY"}},
      {"/tmp/escape.txt",
       {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE", "FW_FILE_OUTSIDE_DIRECTORY"}},
      {"D:\\results.txt", {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE"}},  // no folder "D:"
      {"out/escape.txt",
       {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE", "FW_FILE_OUTSIDE_DIRECTORY"}},
      {"", {"LUMI_PPN_WRONG_LOGG_FILE_CANNOT_CREATE_OR_WRITE", "FW_FILE_OUTSIDE_DIRECTORY"}},
      {"dangling", outsideRefusals},
      {"tofile", outsideRefusals},
      {"out", outsideRefusals},
  };
  for (const Case& c : cases) {
    const ExState result = SetValues({{"ACCU_LOGG_FILENAME", DataItem(Dstring(c.name))}});
    EXPECT_EQ(result, c.refusals.empty() ? 0 : 2) << c.name;
    EXPECT_EQ(tokens, c.refusals) << c.name;
  }
  // Two cases above accepted this file, so its first line must have survived being opened twice.
  std::ifstream kept(data.Path("results.txt"));
  std::string line;
  std::getline(kept, line);
  EXPECT_EQ(line, "earlier results");
  std::ifstream created(data.Path("logs/new.txt"));
  // A stream that failed to open also peeks end of file, so the check for an empty file means
  // something only after this one.
  ASSERT_TRUE(created.is_open());
  EXPECT_EQ(created.peek(), std::ifstream::traits_type::eof());
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::temp_directory_path() / "escape.txt"));
  EXPECT_FALSE(std::filesystem::exists(outside.Path("created.txt")));
}

class SerialAnalyzerOnBus : public SerialAnalyzerSettings {
protected:
  void SetUp() override { BuildReset(true); }
};

TEST_F(SerialAnalyzerOnBus, SyncThresholdsAndGatingReachTheirRegisters) {
  ASSERT_EQ(SetValues({{"SYNC_THRESHOLD", DataItem(1e-6f)}, {"SYNC_EVENT", DataItem(1ul)}}), 0)
      << Collected();
  // Two drivers, each selecting its pin first, in the order their properties were set: the event
  // set by the client, then the threshold word that the threshold's handler derives after it.
  EXPECT_EQ(AnalyzerWrites({127, 275, 312}),
            (std::vector<modulebus::RegisterWrite>{{127, 1}, {275, 1}, {127, 1}, {312, 6}}));
  // The log is emptied so that the comparison below sees the writes of the burst switch alone.
  bus.ClearLog();
  ASSERT_EQ(SetValues({{"ACCU_GATE_BURST", DataItem(1ul)}}), 0) << Collected();
  // Registers 306 and 307 are written between a 1 and a 0 in register 120. The whole sequence is
  // compared, so moving a write out of that bracket fails the test.
  EXPECT_EQ(AnalyzerWrites({120, 306, 307}),
            (std::vector<modulebus::RegisterWrite>{{120, 1}, {306, 0}, {307, 1}, {120, 0}}));
}

TEST_F(SerialAnalyzerOnBus, AResetWritesTheBerThresholdButStartsNoSynchronisation) {
  ASSERT_EQ(firmware.BeginTransaction(session), 0);
  ASSERT_EQ(firmware.ResetSystem(session), 0) << Collected();
  ASSERT_EQ(firmware.EndTransaction(VcRcNewRecord, session), 0) << Collected();
  const std::vector<modulebus::RegisterWrite> writes = AnalyzerWrites({275, 312});
  EXPECT_EQ(std::count(writes.begin(), writes.end(), modulebus::RegisterWrite{275, 0}), 0);
  // The 3 is the code of the threshold 1e-3. Together with the size of 1 below, finding it proves
  // that register 275, which starts a synchronisation, was not written with any value.
  EXPECT_NE(std::find(writes.begin(), writes.end(), modulebus::RegisterWrite{312, 3}),
            writes.end());
  EXPECT_EQ(writes.size(), 1u);
}

}  // namespace
