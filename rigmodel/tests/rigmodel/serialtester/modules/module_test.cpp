// module_test.cpp - the serial tester modules: routing by pin and sub code, generator poll
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "eventlog/eventlog.h"
#include "hwengine/exportednames.h"
#include "portlayer/io_config.h"
#include "registry/registry.h"
#include "serialtester/alignment/locationport.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/modules/module.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Strings = std::vector<std::string>;

// Drives a started tester application through client commands and through a generator whose status
// record the tests write themselves. The routing tests send a command with Call, then compare its
// status, the condition tokens and the answer kept in the fixture. The poll tests put the scripted
// generator into the application's generator slot, write a record with Script and call Poll. What
// a poll did is then read from the fixture's result table, from firmware properties or from the
// clients' condition registers. The temperature tests extend that fixture with a log folder and a
// counting shutdown hook, both put back in TearDown.
class LumiModuleRoutingTest : public LumiFixture {};

// The rows run in order against one application, and two of them leave values that are checked
// after the loop: the amplitude 0.4 and the time-out 5000. Moving or dropping those rows breaks
// the later checks.
TEST_F(LumiModuleRoutingTest, CommandsReachTheWorkerOfTheirPinAndSubCode) {
  ASSERT_TRUE(Start());
  struct Case {
    const char* command;
    int status;
    const char* error;  // the one condition, or nullptr
  };
  const Case cases[] = {
      {":_A:SOUR:VOLT 0.4", 0, nullptr},
      {":_A:SOUR2:FREQ?", 0, nullptr},
      {":_A:SOUR2:FREQ 1E9", 1,
       "LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED"},
      {":_A:SOUR9:FREQ?", 0, nullptr},
      {":_A:OUTP8:DATA:XOV 50", 0, nullptr},  // the analyzer has no row for pin 8
      {":_A:SOUR:PATT:MDEN 0.5", 0, nullptr},  // pattern worker
      {":_A:SENS:PATT:MDEN?", 0, nullptr},
      {":_A:SENS:SYNC:DWOR:TOUT 5000", 0, nullptr},  // sequencer
      {":_A:SENS:EYE:ACEN?", 0, nullptr},  // eye alignment
      {":_A:SENS:ELOC:ECO?", 0, nullptr},  // error location
      {":_A:SENS:FETC:DTHR?", 0, nullptr},
      {":_A:SENS2:BLOC?", 1,
       "LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED"},
      {":_A:INP10:POL?", 1,
       "LUMI_APP_WORKER__KEYWORD_PINNUMBER_SUBKEYWORD_COMBINATION_NOT_SUPPORTED"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(kA, c.command), c.status) << c.command;
    // The whole list is compared, so an additional condition fails the row just as a missing one
    // does. A row with nullptr expects an empty list.
    EXPECT_EQ(TakeErrors(kA), c.error != nullptr ? Strings{c.error} : Strings{}) << c.command;
  }
  ConditionList conditions;
  double amplitude = 0;
  // The amplitude is read from the firmware property instead of by a query, which proves that the
  // first row's command got as far as the generator's data output. States 0 and 1 both pass; 2 and
  // above count as failure throughout these tests.
  EXPECT_LT(lumi->FirmwareAccess().GetPropertyDouble(prName_AMPLITUDE, "PG Data Out", amplitude,
                                                     conditions),
            2);
  // Both sides are compared as float, because 0.4 has no exact binary form and a value that went
  // through a float would differ from the double 0.4.
  EXPECT_FLOAT_EQ(static_cast<float>(amplitude), 0.4f);
  EXPECT_EQ(Call(kA, ":_A:SENS:SYNC:DWOR:TOUT?"), 0);
  EXPECT_EQ(answer, "5000") << "the analyzer's sequencer keeps the time-out";
}

// Such a pin is not an error: the status is 0 and no condition is raised, so the empty answer is
// the only sign. Compare SOUR2:FREQ with a value, which returns 1 and a condition.
TEST_F(LumiModuleRoutingTest, AQueryOfAnUnlistedPinAnswersNothing) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(Call(kA, ":_A:OUTP8:DATA:XOV?"), 0);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(TakeErrors(kA), Strings{});
}

// The generator object exists even in this configuration, since it is asked for its kind below and
// answers 1. Queries and settings get the same condition, which names the module type and not the
// pin combination, while the analyzer's commands go on working.
TEST_F(LumiModuleRoutingTest, WithoutAGeneratorItsCommandsNameTheMissingModule) {
  ASSERT_TRUE(Start("S2758A_ANA"));
  for (const char* command : {":_A:SOUR:VOLT?", ":_A:SOUR:VOLT 0.4", ":_A:OUTP2:POL?"}) {
    EXPECT_EQ(Call(kA, command), 1) << command;
    EXPECT_EQ(TakeErrors(kA), Strings{"LUMI_APP_WORKER__COMMAND_FOR_NONEXISTENT_MODULE_TYPE"})
        << command;
  }
  EXPECT_EQ(Call(kA, ":_A:SENS:FETC:DTHR?"), 0);
  EXPECT_EQ(answer, "YES");
  EXPECT_EQ(lumi->Generator().ModuleKind(), 1);
  EXPECT_EQ(lumi->Analyzer().ModuleKind(), 5);
  EXPECT_EQ(lumi->Analyzer().SystemKind(), 9);
}

// An analyzer whose error location cannot read the data input's multiplexer; it counts its
// polls.
class LocationlessAnalyzer : public LumiAnalyzer {
public:
  using LumiAnalyzer::LumiAnalyzer;
  ExState Poll(LumiResultTable& table, ConditionList& conditions) override {
    // Counts before handing over to the base class, so a poll that ends in a failing state is
    // counted as well.
    ++polls;
    return LumiAnalyzer::Poll(table, conditions);
  }
  std::atomic<int> polls{0};

protected:
  class BrokenPort : public LumiFirmwareLocationPort {
  public:
    using LumiFirmwareLocationPort::LumiFirmwareLocationPort;
    // Returns a failing state without touching the value or adding a condition, so the caller has
    // nothing but the state to go by.
    ExState ReadUInt(const char*, int, unsigned long&, ConditionList&) override { return 2; }
  };
  // The virtual factory is the way in for the broken port. It can take effect only once the object
  // is fully constructed, because a call from the base class constructor would not reach this
  // override.
  std::unique_ptr<LumiLocationPort> MakeLocationPort() override {
    return std::make_unique<BrokenPort>(Application(), Sequencer());
  }
};

TEST_F(LumiModuleRoutingTest, AnAnalyzerWhoseErrorLocationFailsToStartIsStillPolled) {
  ASSERT_TRUE(Start());
  // With the measurement stopped, the application's own cycles add no polls, so the single
  // RunCycle below accounts for the expected count of exactly 1.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  // The application's own analyzer leaves the cycle here. The test never registers the new one by
  // hand, so constructing or initialising it has to do that, and a failed InitAnalyzer must not
  // undo it.
  lumi->Fetch().UnregisterAnalyzer(&lumi->Analyzer());
  LocationlessAnalyzer analyzer(lumi.get());
  ConditionList conditions;
  // The failure must be reported and still leave a measurement object behind; the assertion after
  // it stops the test before a cycle would run without one.
  EXPECT_GE(analyzer.InitAnalyzer(conditions), 2);
  ASSERT_NE(analyzer.Measurement(), nullptr);
  lumi->Fetch().RunCycle();
  EXPECT_EQ(analyzer.polls, 1) << "the measurement is polled without its error location";
}

// A generator whose status record the test writes.
class ScriptedGenerator : public LumiGenerator {
public:
  using LumiGenerator::LumiGenerator;
  // Items 2 and 5 clock loss, 8 frequency, 9 temperature, 10 delay control input.
  void Script(double frequency, long temperature = 0, long delayInput = 0, long clockLoss = 0) {
    // The record is built anew on each call, so nothing carries over from the step before:
    // Script(1e9) alone clears an earlier fault, temperature state or clock loss.
    record = DataParcel();
    // Eleven items give the indexes 0 to 10, which the assignment to item 10 below needs. Item 5
    // keeps its 0, so a scripted clock loss comes from item 2 alone.
    for (int index = 0; index < 11; ++index) record.append(DataItem(0L));
    record[2] = DataItem(clockLoss);
    record[8] = DataItem(frequency);
    record[9] = DataItem(temperature);
    record[10] = DataItem(delayInput);
  }
  DataParcel record;

protected:
  // Takes the place of reading the module and succeeds each time, so a poll works on exactly what
  // Script wrote last.
  ExState ReadStatusRecord(DataParcel& out, ConditionList&) override {
    out = record;
    return 0;
  }
};

// CountShutdown takes no argument that could carry a counter, so the count lives outside the
// fixture. It outlasts a single test, which is why LumiTemperatureTest sets it to 0 in SetUp.
int shutdownRequests = 0;
bool CountShutdown() {
  ++shutdownRequests;
  return true;
}

class LumiGeneratorPollTest : public LumiFixture {
protected:
  // The generator is initialised before it goes into the slot, so commands reach a finished
  // object. The last step gives each test the same start: a frequency of 1e9 and no faults.
  void SetUp() override {
    ASSERT_TRUE(Start());
    generator = std::make_unique<ScriptedGenerator>(lumi.get());
    ConditionList conditions;
    ASSERT_LT(generator->InitGenerator(conditions), 2);
    // The slot gets a plain pointer while the fixture keeps ownership. Commands such as SOUR:PM
    // therefore act on the very object that the test polls.
    lumi->PlugWorker(LumiApplication::kGeneratorSlot, generator.get());
    generator->Script(1e9);
  }
  // The generator goes first, because it was built on a pointer to the application.
  void TearDown() override {
    generator.reset();
    lumi.reset();
  }
  // Calls the generator directly with the fixture's own table, so one call is exactly one poll.
  // The tests that count polls up to a threshold depend on this.
  ExState Poll() {
    ConditionList conditions;
    const ExState state = generator->Poll(table, conditions);
    pollConditions = Tokens(conditions);
    return state;
  }
  double Entry(int index) { return table.GetValue(LumiResultTable::kMomentary, index); }
  void Write(const char* property, const DataItem& value) {
    ConditionList conditions;
    ASSERT_LT(lumi->FirmwareAccess().SetPropertyItemCommitted(property, "PG Data Out", value,
                                                              conditions),
              2);
  }
  unsigned long ReadUInt(const char* property) {
    ConditionList conditions;
    // Starts at 99, which no expected delay control state equals, so a read that leaves the value
    // alone shows up as a mismatch and not as a valid 0.
    unsigned long value = 99;
    lumi->FirmwareAccess().GetPropertyUInt(property, "PG Data Out", value, conditions);
    return value;
  }
  int GeneratorRun() { return lumi->FirmwareAccess().RunState(LumiFirmwareAccess::kGenerator); }

  std::unique_ptr<ScriptedGenerator> generator;
  LumiResultTable table;
  Strings pollConditions;
};

TEST_F(LumiGeneratorPollTest, StatusFillsTheMomentaryRow) {
  generator->Script(2.5e9);
  EXPECT_LT(Poll(), 2);
  EXPECT_EQ(Entry(30), 2.5e9);
  EXPECT_EQ(Entry(34), 0.0);
  // Script has no say in entry 5, so it is compared with the property itself, read after the poll.
  EXPECT_EQ(Entry(5), static_cast<double>(ReadUInt(prNameR234x_LUMI_SYS_FREQUENCY_LOW)));
}

// The steps build on each other. Input 1 and then 0 leave the state on; input 2 reports the fault
// and switches it to 0, so the fourth step has to request it again. In the last step the input is
// still 2, but the entry is 0 because the command had switched the control off.
TEST_F(LumiGeneratorPollTest, DelayControlInputFollowsTheModuleAndSwitchesItOff) {
  struct Step {
    const char* command;  // sent before the poll, or nullptr
    long input;
    double entry;
    unsigned long stateAfter;  // prName_DelCtrl_STATE after the poll
  };
  const Step steps[] = {
      {":_A:SOUR:PM 1", 1, 1, 1},
      {nullptr, 0, 0, 1},
      {nullptr, 2, 2, 0},  // requested on: the input's fault turns it off once
      {":_A:SOUR:PM 1", 1, 1, 1},
      {":_A:SOUR:PM 0", 2, 0, 0},  // requested off: acknowledged on the same poll
  };
  for (const Step& step : steps) {
    if (step.command != nullptr) {
      ASSERT_EQ(Call(kA, step.command), 0) << step.command;
    }
    generator->Script(1e9, 0, step.input);
    EXPECT_LT(Poll(), 2);
    EXPECT_EQ(Entry(17), step.entry) << step.input;
    EXPECT_EQ(ReadUInt(prName_DelCtrl_STATE), step.stateAfter) << step.input;
  }
  EXPECT_TRUE(generator->DelayControl().acknowledged);
}

// The bound is measured against the frequency of the poll before. In step four 1.0011e9 follows
// 1e9, a change of 0.11 %, so the generator stays stopped and entry 34 stays 1. That poll still
// adopts the new frequency: in step five the change is 0 and the generator restarts.
TEST_F(LumiGeneratorPollTest, ClockLossStopsTheGeneratorUntilTheClockReturnsWithinTheBound) {
  Write(prNameS2346_LUMI_CLOCK_MODE, DataItem(1UL));  // external clock
  struct Step {
    double frequency;
    long clockLoss;
    int run;
    double lossEntry;
  };
  const double base = 1e9;
  const Step steps[] = {
      {base, 1, LumiFirmwareAccess::kStopped, 1},
      {base * 1.001, 0, LumiFirmwareAccess::kRunning, 0},  // exactly 0.1 %: restarted
      {base, 1, LumiFirmwareAccess::kStopped, 1},
      {base * 1.0011, 0, LumiFirmwareAccess::kStopped, 1},  // more than 0.1 %: stays stopped
      {base * 1.0011, 0, LumiFirmwareAccess::kRunning, 0},  // the same again: restarted
  };
  for (const Step& step : steps) {
    generator->Script(step.frequency, 0, 0, step.clockLoss);
    Poll();
    EXPECT_EQ(GeneratorRun(), step.run) << step.frequency << " " << step.clockLoss;
    EXPECT_EQ(Entry(34), step.lossEntry) << step.frequency << " " << step.clockLoss;
  }
}

// The expected numbers are sums of the bits: 64 is bit 6, 32 the CLOSe summary, and 48 is 32 + 16
// once the temperature state joins it. In the CLOSe register the clock loss is 2, which is bit 1.
// Both clients must see the same values from one poll.
TEST_F(LumiGeneratorPollTest, PollHappeningsReachEveryClientsConditionRegisters) {
  // The polls are driven here; the application's own cycles would poll the analyzer too,
  // which runs unsynchronised from start-up and raises its questionable sync bit.
  ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  // QUEStionable bit 6 the delay control input's fault (108 sets, 109 clears), bit 4 a
  // temperature state (114), bit 5 the CLOSe summary; CLOSe bit 1 the clock loss (122, 123).
  struct Step {
    const char* command;  // sent before the polls, or nullptr
    long delayInput, clockLoss, temperature;
    int polls;
    unsigned questionable, close;
  };
  const Step steps[] = {
      {":_A:SOUR:PM 1", 1, 0, 0, 1, 0, 0},
      {nullptr, 2, 0, 0, 1, 64, 0},
      {":_A:SOUR:PM 1", 1, 0, 0, 1, 0, 0},
      {nullptr, 0, 1, 0, 1, 32, 2},
      // The CLOSe summary follows CLOSe's latched event, which nobody has read.
      {nullptr, 0, 0, 0, 1, 32, 0},
      {nullptr, 0, 0, 2, 5, 32, 0},
      {nullptr, 0, 0, 2, 1, 48, 0},  // adopted on the sixth equal poll
  };
  const auto condition = [&](int client, const std::string& query) {
    EXPECT_EQ(Call(client, query), 0) << query;
    return static_cast<unsigned>(std::stoul(answer));
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(::testing::Message() << "input " << step.delayInput << " loss " << step.clockLoss
                                      << " temperature " << step.temperature);
    if (step.command != nullptr) {
      ASSERT_EQ(Call(kA, step.command), 0) << step.command;
    }
    generator->Script(1e9, step.temperature, step.delayInput, step.clockLoss);
    // The five polls of the sixth step and the one of the last share temperature 2, so together
    // they make the six equal polls that adoption takes.
    for (int poll = 0; poll < step.polls; ++poll) Poll();
    for (auto [client, handle] : {std::pair{kA, ":_A"}, std::pair{kB, ":_B"}}) {
      EXPECT_EQ(condition(client, std::string(handle) + ":STAT:QUES:COND?"), step.questionable) << handle;
      EXPECT_EQ(condition(client, std::string(handle) + ":STAT:CLOS:COND?"), step.close) << handle;
    }
  }
}

class LumiTemperatureTest : public LumiGeneratorPollTest {
protected:
  // The base fixture comes first because the application must be running. The old log folder is
  // read before it is replaced, since TearDown needs it to put the setting back.
  void SetUp() override {
    LumiGeneratorPollTest::SetUp();
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    previousHook = SetShutdownHook(CountShutdown);
    setenv("VYRKESSALLOWSHUTDOWN", "1", 1);
    shutdownRequests = 0;
  }
  void TearDown() override {
    SetShutdownHook(previousHook);
    unsetenv("VYRKESSALLOWSHUTDOWN");
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
    LumiGeneratorPollTest::TearDown();
  }
  // The event types logged so far, in order.
  Strings Events() {
    Strings types;
    // Before the first event there may be no file at all; the loop then reads nothing and the list
    // is empty, which is what the early checks compare with.
    std::ifstream log(directory + "/" + eventlog::kLogFileName);
    std::string line;
    while (std::getline(log, line)) {
      // The fields are separated by tabs and the type is the third one, so time and source are
      // read only to get past them.
      std::stringstream fields(line);
      std::string time, source, type;
      std::getline(fields, time, '\t');
      std::getline(fields, source, '\t');
      std::getline(fields, type, '\t');
      types.push_back(type);
    }
    return types;
  }

  Dstring savedLogs;
  ShutdownHook previousHook = nullptr;
};

// Five polls with state 2 leave entry 25 at 0 and log nothing; the sixth sets it to 2 and logs the
// warning. A seventh equal poll must not log again.
TEST_F(LumiTemperatureTest, AStateIsAdoptedOnTheSixthEqualPoll) {
  generator->Script(1e9, 2);
  for (int poll = 1; poll <= 5; ++poll) {
    Poll();
    EXPECT_EQ(Entry(25), 0.0) << poll;
  }
  EXPECT_EQ(Events(), Strings{});
  Poll();
  EXPECT_EQ(Entry(25), 2.0);
  EXPECT_EQ(Events(), Strings{"Warning"});
  Poll();
  EXPECT_EQ(Events(), Strings{"Warning"}) << "logged once";
}

TEST_F(LumiTemperatureTest, ATableStateIsLoggedAtOnceWhenTheSourceIsTheTable) {
  // With this switch off the state comes from entry 25 of the table, so the 3 set below counts and
  // the 4 in the status record does not.
  generator->TemperatureState().fromStatus = false;
  generator->TemperatureState().shutdownEnabled = false;
  generator->Script(1e9, 4);  // the module's own report is ignored
  table.SetValue(LumiResultTable::kMomentary, 25, 3.0, true);
  // The pending flag is raised by hand, and the very next poll logs the event without waiting for
  // six equal ones.
  generator->TemperatureState().eventPending = true;
  Poll();
  EXPECT_EQ(Entry(25), 3.0);
  EXPECT_EQ(Events(), Strings{"Error"});
  // Forty polls are more than the countdown of 30, so a count of 0 afterwards cannot come from a
  // countdown that is still running.
  for (int poll = 0; poll < 40; ++poll) Poll();
  EXPECT_EQ(Events(), Strings{"Error"}) << "table and state agree: no debounce event";
  EXPECT_EQ(shutdownRequests, 0) << "shutdown not enabled";
}

TEST_F(LumiTemperatureTest, AnErrorStatePowersOffOnlyOnHardwareAfterTheCountdown) {
  registry::Key key;
  registry::Key::Create(registry::Hive::LocalMachine, "SOFTWARE\\Velmora\\S2758A", key);
  // The run mode is the one thing set here that WithoutTheHardwareRunModeTheHostStaysOn leaves
  // out; hook and environment variable are the same in both.
  key.WriteText("RunMode", "Hardware");
  generator->Script(1e9, 4);
  for (int poll = 0; poll < 6; ++poll) Poll();
  EXPECT_EQ(Entry(25), 4.0);
  EXPECT_TRUE(generator->TemperatureState().shutdownPending);
  // The countdown starts on the poll that adopted the state: 29 more polls stay below 30.
  for (int poll = 0; poll < 29; ++poll) Poll();
  EXPECT_EQ(shutdownRequests, 0) << "countdown still running";
  // This is poll 36: six to adopt the state and thirty for the countdown. The request has to come
  // on exactly this one.
  Poll();
  EXPECT_EQ(shutdownRequests, 1);
  unsigned long protection = 0;
  IoConfig().Read_Lumivane_TemperatureShutdown(protection);
  EXPECT_EQ(protection, 1u);
}

TEST_F(LumiTemperatureTest, WithoutTheHardwareRunModeTheHostStaysOn) {
  generator->Script(1e9, 3);
  // Sixty polls go well past the 36 after which a request would come in hardware mode. The pending
  // flag is set all the same, so it does not tell whether a shutdown was requested.
  for (int poll = 0; poll < 60; ++poll) Poll();
  EXPECT_TRUE(generator->TemperatureState().shutdownPending);
  EXPECT_EQ(shutdownRequests, 0);
}

}  // namespace
