// berrun_test.cpp - bit error ratio runs against scripted counters and a test clock
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../scriptedapplication.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "conditiontokens.h"
#include "measurements/ber/bermeasurement.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "measurements/ports/portlist.h"
#include "parser/parserclass.h"
#include "rigmodel/measurementmanager.h"

namespace {

using Strings = std::vector<std::string>;
using D = DralvexApplicationAccess;
constexpr int kBerClient = 8;
// Not zero, so that times counted from the start of a run differ from plain clock readings: the
// first record must say about 1, not 101.
constexpr double kStart = 100.0;

// Time passes only when the run sleeps or the test lets it.
class TestClock final : public RunClock {
public:
  explicit TestClock(std::atomic<double>& now) : now_(now) {}
  double Now() override { return now_.load(); }
  void Sleep(double seconds) override { now_.store(now_.load() + seconds); }

private:
  // Refers to the fixture's clock, which the test thread reads and the stepping thread moves on,
  // hence the atomic.
  std::atomic<double>& now_;
};

// A bit error ratio measurement on the scripted analyzer SCR, whose output port "RX" has
// terminal 1 on 0103001; the generator runs, without synchronisation.
class BerRunTest : public ::testing::Test {
protected:
  BerRunTest() : manager(&parser), scr(&parser, "SCR", ParallelRunTexts()) {
    // The script reports no data ports, so the port and its single terminal are added by hand once
    // the measurement is initialized.
    scr.Answer(Query(D::DataPortCount), 0);
    scr.Answer(Query(D::GeneratorState), 3);
    scr.Answer(Query(D::SyncAvailable), 0);
    ber = std::make_unique<BerMeasurement>(kBerClient, manager, "SCR", "SCR", "SCR", 0.0f,
                                           std::make_unique<TestClock>(now));
    // EXPECT and not ASSERT, since a fatal assertion returns from the function and cannot be used
    // in a constructor.
    EXPECT_EQ(ber->Initialize(conditions), 0) << testing::PrintToString(Tokens(conditions));
    int size = 0;
    ber->DataPorts().AddPort("DATA", "RX", "OUTPUT_PORT", 0, 1, 100, size);
    ber->DataPorts().AddTerm(1, 1, "T1", 101, 1, "0103001");
  }
  ~BerRunTest() override { ParserClass::ThreadIsTerminating(); }

  int Query(ApplicationAccess::Query query) { return scr.OpCodeOf(D::QueryText(query)); }

  // The module's cumulative counts: compared bits and three error counters.
  void Counts(const char* pin, double bits, double c1, double c2 = 0.0, double c3 = 0.0) {
    // The connector first, then the four numbers. The answer stays in place until the next call of
    // Counts, so several readings can see the same totals, and then their differences are 0.
    DataParcel reading;
    reading.append(DataItem(Dstring(pin)));
    for (double value : {bits, c1, c2, c3}) reading.append(DataItem(value));
    scr.AnswerParcel(Query(D::BerCounts), reading);
  }

  void Set(int sub, double value) {
    DataParcel suffixes, arguments;
    arguments.append(DataItem(value));
    // A fatal failure leaves only this helper; the test that called it goes on.
    ASSERT_EQ(ber->SetKindCommand(sub, suffixes, arguments, conditions), 0) << sub;
  }
  // As Set, but with an integer argument, as the mode switches are sent here; times go through Set
  // as real numbers.
  void SetWord(int sub, unsigned long value) {
    DataParcel suffixes, arguments;
    arguments.append(DataItem(value));
    ASSERT_EQ(ber->SetKindCommand(sub, suffixes, arguments, conditions), 0) << sub;
  }

  void Prepare() {
    bool needsGenerator = false;
    ASSERT_EQ(ber->PrepareRun(needsGenerator, conditions), 0)
        << testing::PrintToString(Tokens(conditions));
    EXPECT_TRUE(needsGenerator);
    // RunUntil measures from this moment, so Prepare has to come before it in each run.
    startedAt = now.load();
  }

  // Runs steps (on a thread of their own, whose priority they change) until the run is done
  // or the clock passed `seconds` after the start; each step lets 10 ms pass.
  bool RunUntil(double seconds) {
    // The limit counts from Prepare and not from the previous call: RunUntil(1.05) after
    // RunUntil(0.9) adds only about 0.15 s. The flag done and the worst state so far are members
    // and last across calls, so a test that starts another run has to clear done itself.
    std::thread steps([&] {
      while (!done && now.load() < startedAt + seconds) {
        state = std::max(state, ber->RunStep(done, conditions));
        if (state >= 2) break;
        // Moves the clock on even after a step that did not sleep, so the loop reaches its limit.
        now.store(now.load() + 0.01);
      }
    });
    // Joined before anything is read, which makes it sound to use done and state without a lock.
    steps.join();
    return done;
  }

  // The stored records of terminal 1, each split into its seven fields.
  std::vector<Strings> Records() {
    DataParcel out;
    ber->DataPorts().FetchData(1, 1, 1000, ber->ResultLock(), 0, out, conditions, false);
    std::stringstream text(out[0].s().c_str());
    Strings fields;
    for (std::string field; std::getline(text, field, ',');) fields.push_back(field);
    std::vector<Strings> records;
    // The first two fields belong to the whole text and not to a record. With 16 fields the
    // records start at 2 and 9; an incomplete group at the end is left out.
    for (std::size_t at = 2; at + 7 <= fields.size(); at += 7)
      records.emplace_back(fields.begin() + static_cast<long>(at),
                           fields.begin() + static_cast<long>(at) + 7);
    return records;
  }

  // The generator switches the run sent since the last call.
  Strings Switches() {
    // The blank at the end belongs to the prefix, so an op code that merely begins with the same
    // digits does not match. What remains of the call is, for instance, "[SCR] [0]".
    const std::string set = "Set " + std::to_string(scr.OpCodeOf(":sgen:glob:init:cont")) + " ";
    Strings switches;
    for (const std::string& call : scr.TakeCalls())
      if (call.rfind(set, 0) == 0) switches.push_back(call.substr(set.size()));
    return switches;
  }

  ParserClass parser;
  MeasurementManager manager;
  ScriptedApplication scr;
  std::atomic<double> now{kStart};
  double startedAt = kStart;
  std::unique_ptr<BerMeasurement> ber;
  ConditionList conditions;
  bool done = false;
  ExState state = 0;
};

TEST_F(BerRunTest, ReadingsComeOncePerIntervalAndCountSinceThePreviousOne) {
  // The -1 stands for a counter that is not available.
  Counts("0103001", 1e6, 3, -1, 2);
  Prepare();
  EXPECT_FALSE(RunUntil(0.9));
  EXPECT_TRUE(Records().empty()) << "the first reading comes one interval after the start";
  EXPECT_FALSE(RunUntil(1.05));
  // The totals grow from 1e6 to 3e6 bits and from 3 to 5 errors, so the second record must hold
  // 2e6 and 2, and 0 for the last counter, which stayed at 2.
  Counts("0103001", 3e6, 5, -1, 2);
  EXPECT_FALSE(RunUntil(2.05));
  const std::vector<Strings> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][0], "1");
  EXPECT_NEAR(std::stod(records[0][1]), 1.0, 0.05) << "seconds since the program ran";
  EXPECT_EQ(records[0][2], "0");
  EXPECT_EQ((Strings{records[0][3], records[0][4], records[0][5], records[0][6]}),
            (Strings{"1.000000000000e+06", "3.000000000000e+00", "-1.000000000000e+00",
                     "2.000000000000e+00"}));
  EXPECT_EQ(records[1][0], "2");
  // Differences, but an unavailable counter stays as delivered.
  EXPECT_EQ((Strings{records[1][3], records[1][4], records[1][5], records[1][6]}),
            (Strings{"2.000000000000e+06", "2.000000000000e+00", "-1.000000000000e+00",
                     "0.000000000000e+00"}));
  EXPECT_EQ(state, 0) << testing::PrintToString(Tokens(conditions));
}

// A SINGle run's stop conditions on the first reading.
struct BerStopCase {
  const char* name;
  int modeSub;     // the mode enabled, or -1 for none
  double bits, errors;
  bool ends;
};

TEST_F(BerRunTest, ASingleRunEndsOnceEveryTerminalReachedItsStop) {
  // The limits must be exceeded, not just reached. The totals do not change during a case, so a
  // run at exactly 1e6 bits gains nothing from later readings and goes on.
  const BerStopCase cases[] = {
      {"bits above the maximum", BerMeasurement::MAX_BITS_MODE, 2e6, 0, true},
      {"bits at the maximum", BerMeasurement::MAX_BITS_MODE, 1e6, 0, false},
      {"errors above the maximum", BerMeasurement::MAX_ERRORS_MODE, 10, 1001, true},
      {"errors at the maximum", BerMeasurement::MAX_ERRORS_MODE, 10, 1000, false},
      {"no stop enabled", -1, 1e12, 1e9, false},
  };
  for (const BerStopCase& c : cases) {
    // The measurement is the same for each case, so a mode enabled by the case before has to be
    // switched off first.
    SetWord(BerMeasurement::MAX_BITS_MODE, 0);
    SetWord(BerMeasurement::MAX_ERRORS_MODE, 0);
    if (c.modeSub >= 0) SetWord(c.modeSub, 1);
    Counts("0103001", c.bits, c.errors);
    done = false;
    Prepare();
    EXPECT_EQ(RunUntil(3.5), c.ends) << c.name;
    // Within 3.5 s an unstopped run reads at 1, 2 and 3 s; one that meets its stop ends with the
    // first reading.
    EXPECT_EQ(Records().size(), c.ends ? 1u : 3u) << c.name;
  }
}

TEST_F(BerRunTest, TheTimeLimitEndsASingleRunAtTheFirstWaitAfterItPassed) {
  Counts("0103001", 10, 0);
  Set(BerMeasurement::TIME, 2.0);
  SetWord(BerMeasurement::TIME_MODE, 1);
  Prepare();
  EXPECT_TRUE(RunUntil(10.0));
  // The limit of 2 s is not acted on at once: the run goes on through the wait for the third
  // reading and ends just before taking it, which leaves two records.
  EXPECT_GT(now.load() - startedAt, 2.9);
  EXPECT_LT(now.load() - startedAt, 3.0);
  EXPECT_EQ(Records().size(), 2u);
}

TEST_F(BerRunTest, ARepetitiveRunResynchronisesAfterAnIntervalAboveTheThreshold) {
  SetWord(BerMeasurement::MODE, BerMeasurement::REPETITIVE);
  Set(BerMeasurement::INTERVAL, 1.0);
  SetWord(BerMeasurement::RESYNC_MODE, 1);
  Counts("0103001", 1e6, 1);  // 1e-6 is not above the threshold
  Prepare();
  EXPECT_FALSE(RunUntil(1.05));
  EXPECT_EQ(Switches(), Strings{});
  // The interval counts, not the total: (11 - 1) errors in (2e6 - 1e6) bits make 1e-5, which is
  // above the threshold, while the 1e-6 before was not.
  Counts("0103001", 2e6, 11);  // 10 errors in 1e6 bits
  EXPECT_FALSE(RunUntil(2.05));
  EXPECT_EQ(Switches(), (Strings{"[SCR] [0]", "[SCR] [1]"})) << "stop, then start";
  const std::vector<Strings> records = Records();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0][2], "0");
  // The third field goes from 0 to 1 with the reading that caused the resynchronisation.
  EXPECT_EQ(records[1][2], "1");
  EXPECT_FALSE(RunUntil(30.0)) << "a repetitive run ends only when stopped";
}

TEST_F(BerRunTest, WithoutResyncModeOnlyAnIntervalWithoutReadingsResynchronises) {
  SetWord(BerMeasurement::MODE, BerMeasurement::REPETITIVE);
  Set(BerMeasurement::INTERVAL, 1.0);
  // The reading does not match the port's terminal, so the first interval ends without any record,
  // and that alone restarts the generator.
  Counts("0103002", 1e6, 900);  // a connector that is no terminal of the port
  Prepare();
  EXPECT_FALSE(RunUntil(1.05));
  EXPECT_EQ(Switches(), (Strings{"[SCR] [0]", "[SCR] [1]"}));
  // 900 errors in 2e6 bits are 4.5e-4, far more than the 1e-5 that restarted the generator in the
  // test before, yet nothing is switched, because the mode is off.
  Counts("0103001", 2e6, 900);
  EXPECT_FALSE(RunUntil(2.05));
  EXPECT_EQ(Switches(), Strings{});
  EXPECT_EQ(Records().size(), 1u);
}

TEST_F(BerRunTest, ReadingsPauseWhileTheSynchronisationIsLostAndStartAfresh) {
  // The fixture scripts no synchronisation; it has to be both available and used here for the
  // generator state below to pause the run.
  scr.Answer(Query(D::SyncAvailable), 1);
  scr.Answer(Query(D::SyncUsed), 1);
  Counts("0103001", 1e6, 0);
  Prepare();
  EXPECT_FALSE(RunUntil(1.05));
  scr.Answer(Query(D::GeneratorState), 7);  // synchronising
  Counts("0103001", 5e6, 0);
  // Long enough for further readings at 2 and 3 s if the run were not paused.
  EXPECT_FALSE(RunUntil(4.0));
  EXPECT_EQ(ber->RunState(), Measurement::SYNCHRONIZING);
  EXPECT_EQ(Records().size(), 1u) << "no readings while paused";
  scr.Answer(Query(D::GeneratorState), 3);
  // Only about half a second after the pause, less than one interval, so no new record may be
  // there yet.
  EXPECT_FALSE(RunUntil(4.5));
  EXPECT_EQ(ber->RunState(), Measurement::RUNNING);
  EXPECT_TRUE(Records().empty()) << "a whole interval after the pause first";
  EXPECT_FALSE(RunUntil(5.05));
  const std::vector<Strings> records = Records();
  ASSERT_EQ(records.size(), 1u);
  // With the old starting point the difference would be 5e6 - 1e6 = 4e6.
  EXPECT_EQ(records[0][3], "5.000000000000e+06") << "counted from the pause on, not from 1e6";
}

}  // namespace
