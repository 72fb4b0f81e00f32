// fetch_test.cpp - the fetch worker: schedule, loop commands, poll errors, idle wait, locks
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/osthread.h"
#include "conditiontokens.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/modules/module.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Strings = std::vector<std::string>;
using namespace std::chrono_literals;

// Each call answers the next scripted tick.
std::vector<unsigned long> ticks;
// Must go back to 0 whenever a test fills ticks anew, or the new script would be read from its
// middle.
std::size_t tickIndex = 0;
// Calls beyond the script repeat its last tick. The script must not be empty when the clock is in
// use, since size() - 1 would then wrap to a huge index.
unsigned long ScriptedClock() { return ticks[std::min(tickIndex++, ticks.size() - 1)]; }

// A module whose poll the test steers: it may fail with a condition, be busy or take its time.
class FakeModule : public LumiGenerator {
public:
  using LumiGenerator::LumiGenerator;
  // The count goes up before the sleep and pollEnded is set after it, so a test on another thread
  // can tell a poll that has begun from one that is over. Throwing takes precedence over failing.
  ExState Poll(LumiResultTable&, ConditionList& conditions) override {
    ++polls;
    if (pollMs > 0) PortableSleepMS(static_cast<float>(pollMs));
    pollEnded = true;
    if (throws) throw std::out_of_range("scripted poll");
    if (fail) return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE");
    return 0;
  }
  ExState IsBusy(bool& isBusy, ConditionList&) override {
    isBusy = busy;
    return 0;
  }
  // These two are atomic because the destructor test reads them while the fetch thread polls.
  std::atomic<int> polls{0};
  std::atomic<bool> pollEnded{false};
  bool fail = false;
  bool throws = false;
  bool busy = false;
  int pollMs = 0;
};

// Replaces the application's modules with one FakeModule and runs the cycles by calling RunCycle
// on the test's own thread, with the loop stopped. Each test can therefore count its polls
// exactly.
class LumiFetchTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
    PortableSleepMS(250);  // a cycle that had begun ends
    // With the real modules taken out, the states and errors of a cycle come from the fake alone.
    // It is registered as a generator; no analyzer is left.
    fetch().UnregisterGenerator(&lumi->Generator());
    fetch().UnregisterAnalyzer(&lumi->Analyzer());
    module = std::make_unique<FakeModule>(lumi.get());
    fetch().RegisterGenerator(module.get());
  }
  // The worker belongs to the application and outlives this class's members, so it must let go of
  // the module before the module is destroyed. The clock goes back to the real one because the
  // scripted one ends at a fixed tick.
  void TearDown() override {
    fetch().SetTickClock(PortableGetTickCount);
    fetch().UnregisterGenerator(module.get());
  }
  LumiFetch& fetch() { return lumi->Fetch(); }
  std::string Ask(const std::string& query) {
    EXPECT_EQ(Call(kA, query), 0) << query;
    return answer;
  }
  // Reading *ESR? clears the register, as IEEE 488.2 has it, so each call reports what happened
  // since the last one. Bit 0 is operation complete.
  unsigned EventStatus() { return static_cast<unsigned>(std::stoul(Ask(":_A:*ESR?"))); }

  std::unique_ptr<FakeModule> module;
};

TEST_F(LumiFetchTest, PollsStayOnMultiplesOfThePeriod) {
  struct Case {
    unsigned long period, start, end;
    unsigned long wait, phase;
  };
  // The wait is what is left of the period after the cycle's duration: 200 - 50 = 150. With 9 ms
  // left a whole period is added, 200 + 9 = 209, while 15 ms left is still long enough and stays
  // 15.
  const Case cases[] = {
      {1000, 10000, 10995, 1005, 995},  // 5 ms left is too short: one period more
      {200, 1000, 1050, 150, 50},
      {200, 1000, 1191, 209, 191},
      {200, 1000, 1185, 15, 185},
      {1000, 4294967000ul, 4294967295ul, 705, 295},  // right before the tick count wraps
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:AWAK " + std::to_string(c.period)), 0);
    // The command woke the stopped thread, which only resets its wait: let it do so first.
    PortableSleepMS(50);
    // The cycle reads the clock at its start and at its end, so two ticks describe it fully.
    ticks = {c.start, c.end};
    tickIndex = 0;
    fetch().SetTickClock(ScriptedClock);
    fetch().RunCycle();
    EXPECT_EQ(fetch().NextWait(), c.wait) << c.period << " " << c.end;
    // The answer lists start, end, duration, wait and phase; LOOP? and LOOP:WAIT? below must agree
    // with its third and fourth numbers.
    EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:TICK?"),
              std::to_string(c.start) + "," + std::to_string(c.end) + "," +
                  std::to_string(c.end - c.start) + "," + std::to_string(c.wait) + "," +
                  std::to_string(c.phase));
    EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP?"), std::to_string(c.end - c.start));
    EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:WAIT?"), std::to_string(c.wait));
  }
}

TEST_F(LumiFetchTest, LoopSettingsAnswerAndAZeroPeriodIsRefused) {
  // No test step has set a period yet, so 200 is the value the worker starts with.
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:AWAK?"), "200");
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:STAT?"), "0") << "stopped in SetUp";
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:STAR"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:STAT?"), "1");
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:STAT 0"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:STAT?"), "0");
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:BIOS ON"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:BIOS?"), "ON");
  // The refusal returns 1, queues its own error and leaves the old period in force.
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:AWAK 0"), 1);
  EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_FETCH__LOOP_PERIOD_ZERO"});
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:AWAK?"), "200") << "the period is unchanged";
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:AWAK 1000"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:AWAK?"), "1000");
}

TEST_F(LumiFetchTest, FailingPollsKeepFiftyConditionsThatLoopErrorHandsOut) {
  module->fail = true;
  // Sixty failures against room for fifty. All of them are alike, so the test fixes how many are
  // kept and not which ones.
  for (int poll = 0; poll < 60; ++poll) fetch().RunCycle();
  // Momentary entry 26 is the poll error flag: 1 after a cycle with a failed poll, 0 again after
  // the first good one.
  EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 26), 1.0);
  for (int entry = 0; entry < 50; ++entry) {
    // Each query takes one condition out of the list, so the fifty-first finds it empty and
    // answers "No error".
    const std::string error = Ask(":_A:FETC:MEAS:LOOP:ERR?");
    EXPECT_EQ(error.rfind("-300,\"Device-specific error;", 0), 0u) << entry << ": " << error;
  }
  EXPECT_EQ(Ask(":_A:FETC:MEAS:LOOP:ERR?"), "0,\"No error\"");
  module->fail = false;
  fetch().RunCycle();
  EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 26), 0.0);
}

TEST_F(LumiFetchTest, APollThatThrowsIsAFailedPollAndTheCyclesGoOn) {
  module->throws = true;
  // The exception has to be caught inside the cycle, since on the fetch thread nothing of the
  // caller would catch it. Its text ends up in the loop error.
  EXPECT_NO_THROW(fetch().RunCycle());
  EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 26), 1.0);
  EXPECT_NE(Ask(":_A:FETC:MEAS:LOOP:ERR?").find("scripted poll"), std::string::npos);
  module->throws = false;
  fetch().RunCycle();
  EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 26), 0.0);
  // One poll for each of the two cycles: the thrown one is neither repeated nor does it stop the
  // next.
  EXPECT_EQ(module->polls, 2);
}

TEST_F(LumiFetchTest, AnIdleWaitCompletesTheOperationOnceTheModulesAreIdle) {
  // Read for its side effect: events from SetUp are cleared, so a set bit below comes from this
  // test.
  EventStatus();
  module->busy = true;
  // The request stays open over cycles in which a module is busy and is met by the first cycle
  // that finds all idle.
  lumi->RequestFetchStop();
  fetch().RunCycle();
  EXPECT_EQ(EventStatus() & 1u, 0u) << "still busy";
  module->busy = false;
  fetch().RunCycle();
  EXPECT_EQ(EventStatus() & 1u, 1u);
  // The modules are still idle, so the bit would be set again here if the request had not been
  // used up.
  fetch().RunCycle();
  EXPECT_EQ(EventStatus() & 1u, 0u) << "the request was cleared";
}

TEST_F(LumiFetchTest, TemperatureStatesReachTheirTargetsEntries) {
  struct Case {
    const char* command;
    double generatorEntry, analyzerEntry;
  };
  // The cases build on each other, as an entry keeps its value until a command addresses it:
  // LOWWARN,PGEN leaves the analyzer at 4, and OK,EDET leaves the generator at 1. A command
  // without a target sets both.
  const Case cases[] = {
      {":_A:FETC:MEAS:TEMP:STAT HIGHERROR", 4, 4},
      {":_A:FETC:MEAS:TEMP:STAT LOWWARN,PGEN", 1, 4},
      {":_A:FETC:MEAS:TEMP:STAT OK,EDET", 1, 0},
      {":_A:FETC:MEAS:TEMP:STAT HIGHWARN,BOTH,BIOS,OFF", 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.command), 0) << c.command;
    EXPECT_EQ(TakeErrors(kA), Strings{}) << c.command;
    EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 25), c.generatorEntry) << c.command;
    EXPECT_EQ(fetch().Table().GetValue(LumiResultTable::kMomentary, 24), c.analyzerEntry) << c.command;
  }
  // The last case ended with OFF, which must have reached the registered module and not just the
  // table.
  EXPECT_FALSE(module->TemperatureState().shutdownEnabled);
  EXPECT_TRUE(module->TemperatureState().eventPending);
  // The query gives back state, source and shutdown switch, in the order in which the set takes
  // them after its target.
  EXPECT_EQ(Ask(":_A:FETC:MEAS:TEMP:STAT? PGEN"), "HIGHWARN,BIOS,OFF");
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:TEMP:SHUT ON,PGEN"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:TEMP:SHUT? PGEN"), "ON");
  EXPECT_EQ(Call(kA, ":_A:FETC:MEAS:TEMP:SOUR FWAR,PGEN"), 0);
  EXPECT_EQ(Ask(":_A:FETC:MEAS:TEMP:SOUR? PGEN"), "FWAR");
}

TEST_F(LumiFetchTest, BurstStateAnswersItsWord) {
  struct Case {
    double value;
    const char* word;
  };
  // 7 is not among the known states and falls to the word for unknown; 1000 is a state of its own,
  // far outside the small numbers.
  const Case cases[] = {{0, "BURST_RESULT_STATE__NO_ERROR"},
                        {1, "BURST_RESULT_STATE__GATE_SIGNAL_TOO_LONG"},
                        {1000, "BURST_RESULT_STATE__NO_UNIQUE_48BITS_FOUND"},
                        {7, "BURST_RESULT_STATE__UNKNOWN"}};
  for (const Case& c : cases) {
    fetch().Table().SetValue(LumiResultTable::kCurrent, 4, c.value, true);
    EXPECT_EQ(Ask(":_A:FETC:BURS:STAT?"), c.word);
  }
}

TEST_F(LumiFetchTest, TheDestructorWaitsForARunningPoll) {
  // A second worker beside the application's, so that it can be destroyed while the application
  // goes on.
  auto own = std::make_unique<LumiFetch>(lumi.get());
  FakeModule slow(lumi.get());
  slow.pollMs = 300;
  own->RegisterGenerator(&slow);
  ConditionList conditions;
  own->StartThread(conditions);
  // Ends the thread's first wait, so the poll begins soon. The loop below holds the test until it
  // has.
  own->Wake();
  while (slow.polls == 0) PortableSleepMS(1);
  // Falls into the 300 ms of the running poll. The destructor must join the thread, or the poll
  // would go on with a worker that no longer exists.
  own.reset();
  EXPECT_TRUE(slow.pollEnded) << "the thread ended before its fetch worker went";
}

// The fetch thread runs at a short period while commands of both lock paths reach the worker.
class LumiFetchLockTest : public LumiFixture {
protected:
  // Unlike the fixture above, this one leaves the loop running, and at 5 ms a cycle nearly always
  // competes with the commands for the locks.
  void SetUp() override {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:LOOP:AWAK 5"), 0);
  }
  // Runs body on its own thread; a deadlock shows as a time-out.
  static bool Finishes(const std::function<void()>& body) {
    auto done = std::async(std::launch::async, body);
    return done.wait_for(30s) == std::future_status::ready;
  }
};

TEST_F(LumiFetchLockTest, AFetchSetAfterATransactionSetInOneMessageDoesNotDeadlock) {
  EXPECT_TRUE(Finishes([&] {
    // A deadlock depends on how the two threads happen to meet, so the message is repeated to give
    // them many chances.
    for (int round = 0; round < 40; ++round) {
      Dstring text;
      // Both sets travel in one message: the second asks for the fetch worker after the first has
      // gone through a transaction. The text is local because this runs on another thread than the
      // fixture.
      EXPECT_EQ(parser.Call(kA, ":_A:SENS:GATE:BURS OFF;:_A:FETC:MEAS:LOOP:AWAK 5", text), 0);
    }
  }));
}

TEST_F(LumiFetchLockTest, FetchQueriesUnderTheInterfaceLockDoNotDeadlock) {
  EXPECT_TRUE(Finishes([&] {
    Dstring text;
    // Holds the interface for this session until the unlock at the end, so the fetch thread cannot
    // finish its cycle while the queries run. The queries must therefore not wait for that cycle.
    EXPECT_EQ(parser.Call(kA, ":_A:SYST:INT:LOCK", text), 0);
    PortableSleepMS(50);  // the fetch thread now waits for the session
    for (int round = 0; round < 20; ++round) {
      EXPECT_EQ(parser.Call(kA, ":_A:FETC:MEAS:LOOP:ERR?", text), 0);
      EXPECT_EQ(parser.Call(kA, ":_A:FETC:MEAS:TEMP:STAT? EDET", text), 0);
      EXPECT_EQ(parser.Call(kA, ":_A:FETC:MEAS:LOOP:AWAK 5", text), 0);
    }
    // The same session has to release the lock, or the fetch thread would stay blocked.
    EXPECT_EQ(parser.Call(kA, ":_A:SYST:INT:UNL", text), 0);
  }));
}

}  // namespace
