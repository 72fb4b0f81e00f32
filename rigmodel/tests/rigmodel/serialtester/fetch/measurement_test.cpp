// measurement_test.cpp - the analyzer's accumulation: momentary values, gates, bursts, log
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../fixture.h"
#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/vyrenvironment.h"
#include "conditiontokens.h"
#include "hwengine/exportednames.h"
#include "serialtester/fetch/measurement.h"
#include "serialtester/modules/resulttable.h"

namespace {

using Strings = std::vector<std::string>;
constexpr int kMomentary = LumiResultTable::kMomentary;
constexpr double kNA = LumiResultTable::kNotAvailable;
// The analyzer takes sync thresholds in decades up to 1E-1.
constexpr float kHighestSyncThreshold = 1e-1f;
// A manual gate has no limit; its time row still has to hold a valid one.
constexpr double kAnyTimeLimit = 1;
// The smallest bit limit a gate takes.
constexpr double kLeastBitLimit = 1e7;

// Time moves only when Cycle advances this, so gate limits are met at exact cycle counts.
unsigned long fakeTick = 0;
unsigned long FakeClock() { return fakeTick; }

// A measurement whose status records the test writes: the counters accumulate like the
// hardware's running totals.
class ScriptedMeasurement : public LumiMeasurement {
public:
  using LumiMeasurement::LumiMeasurement;
  // Indexed as the status record is. The tests use 6 for the frequency, 20 to 23 for the bit and
  // error counters, 24 to 29 for bursts and 30 for the temperature state.
  double item[31] = {};
  unsigned long occurrences = 0;
  bool failRead = false;

  // One cycle's counts: compared ones and zeros, errored ones and zeros.
  void Add(double ones, double zeros, double erroredOnes = 0, double erroredZeros = 0) {
    // Adds and never assigns, because the measurement takes a cycle's counts as the difference
    // between two successive records.
    item[20] += ones;
    item[21] += zeros;
    item[22] += erroredOnes;
    item[23] += erroredZeros;
  }

protected:
  ExState ReadStatusRecord(DataParcel& record, ConditionList& conditions) override {
    if (failRead) return ReportCondition(conditions, "KESS_FUNCTION_NOT_AVAILABLE");
    // A fresh record each time, so that value i is again found at position i after the appends.
    record = DataParcel();
    for (double value : item) record.append(DataItem(value));
    return 0;
  }
  ExState ReadDetectWordOccurrences(unsigned long& value, ConditionList&) override {
    value = occurrences;
    return 0;
  }
};

// Drives a LumiMeasurement by hand: Write and Reload set it up, Add moves the scripted counters,
// and Cycle advances the fake clock and takes one step. The results are read from the shared
// table, whose rows hold the momentary values, the current period and the previous one.
class LumiMeasurementTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    // The application's own cycles stay out of the way of the scripted ones.
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
    // Restored in TearDown, as the environment is shared by all tests of the process.
    savedLogs = VYREnvironment::GetEnv(VYRKESSLOGDIR);
    VYREnvironment::SetEnv(VYRKESSLOGDIR, directory.c_str());
    fakeTick = 100000;
    measurement = std::make_unique<ScriptedMeasurement>(lumi.get());
    // The fake clock goes in before Reload, so the measurement is initialised with it already in
    // place.
    measurement->SetTickClock(FakeClock);
    measurement->item[6] = 1e9;
    Reload();
  }
  void TearDown() override {
    measurement.reset();
    VYREnvironment::SetEnv(VYRKESSLOGDIR, savedLogs.c_str());
  }
  // States 0 and 1 pass and 2 is a failure. Settings written here are followed by a Reload in the
  // tests, which makes the measurement take them up.
  void Write(const char* property, const DataItem& value) {
    ConditionList conditions;
    ASSERT_LT(lumi->FirmwareAccess().SetPropertyItemCommitted(property, "ED Data In", value,
                                                              conditions), 2)
        << property << Tokens(conditions).size();
  }
  void Reload() {
    ConditionList conditions;
    ASSERT_LT(measurement->Initialise(conditions), 2) << ::testing::PrintToString(Tokens(conditions));
  }
  // Gate settings, then a reload, which also asks for a new period.
  void Gate(unsigned long mode, unsigned long manner, double limit, bool on = true) {
    // The manner picks the limit that is written: 0 time in seconds, 1 errors, 2 bits. It must be
    // one of these three, as it also indexes the array; the other two limits keep their values.
    Write(prNameS2349_LUMI_GATE_MODE, DataItem(mode));
    Write(prNameS2349_LUMI_GATE_MANNER, DataItem(manner));
    const char* limits[] = {prNameS2349_LUMI_GATE_PER_TIME, prNameS2349_LUMI_GATE_PER_ERRORS,
                            prNameS2349_LUMI_GATE_PER_BITS};
    Write(limits[manner], DataItem(static_cast<float>(limit)));
    Write(prNameS2349_LUMI_GATE_STATE, DataItem(on ? 1ul : 0ul));
    Reload();
  }
  // The clock moves before the step, so the step sees the full interval. At the default 200 ms,
  // five cycles make a second.
  ExState Cycle(unsigned long ms = 200) {
    fakeTick += ms;
    ConditionList conditions;
    const ExState state = measurement->Step(shared, conditions);
    cycleConditions = Tokens(conditions);
    return state;
  }
  double Momentary(int index) { return shared.GetValue(kMomentary, index); }
  double Current(int index) { return shared.GetValue(LumiResultTable::kCurrent, index); }
  double Previous(int index) { return shared.GetValue(LumiResultTable::kPrevious, index); }
  // Reads the stored property, which the measurement itself switches off when a single period
  // ends. The 9 would show a read that stored nothing.
  unsigned long GateState() {
    ConditionList conditions;
    unsigned long state = 9;
    lumi->FirmwareAccess().GetPropertyUInt(prNameS2349_LUMI_GATE_STATE, "ED Data In", state, conditions);
    return state;
  }

  std::unique_ptr<ScriptedMeasurement> measurement;
  LumiResultTable shared;
  Strings cycleConditions;
  Dstring savedLogs;
};

TEST_F(LumiMeasurementTest, MomentaryValuesAreTheLastCyclesCountsAlsoWithTheGateOff) {
  // Set to its highest value so that the ratio of 0.004 below stays under it.
  Write(prNameS2349_LUMI_SYNC_THRESHOLD, DataItem(kHighestSyncThreshold));
  Reload();
  measurement->Add(500, 500, 1, 3);
  Cycle();
  EXPECT_EQ(Momentary(19), 1000.0);
  EXPECT_EQ(Momentary(20), 4.0);
  // (1 + 3) errors in 1000 bits.
  EXPECT_DOUBLE_EQ(Momentary(1), 0.004);
  EXPECT_EQ(Momentary(21), 3.0);
  // The errored zeros are related to all bits, 3 / 1000, and not to the 500 zeros.
  EXPECT_DOUBLE_EQ(Momentary(22), 0.003);
  EXPECT_EQ(Momentary(18), 1.0);
  EXPECT_EQ(Momentary(29), 1e9);
  Cycle();  // no new bits
  // Without bits there is nothing to divide by, so the ratios become not available, while the bit
  // count is a valid 0.
  EXPECT_EQ(Momentary(1), kNA);
  EXPECT_EQ(Momentary(22), kNA);
  EXPECT_EQ(Momentary(19), 0.0);
  measurement->Add(100, 100, 0, 2);
  Cycle();
  // The counter stands at 1200 by now; 1200 - 1000 = 200.
  EXPECT_EQ(Momentary(19), 200.0) << "only this cycle's bits";
  EXPECT_DOUBLE_EQ(Momentary(1), 0.01);
}

TEST_F(LumiMeasurementTest, ALowerBitCounterMakesEveryDifferenceTheCurrentValue) {
  Write(prNameS2349_LUMI_SYNC_THRESHOLD, DataItem(kHighestSyncThreshold));
  Reload();
  measurement->Add(5000, 5000, 10, 10);
  Cycle();
  // Acts as a counter reset in the hardware. The total falls from 10000 to 400, so a plain
  // difference would be negative.
  for (int i : {20, 21, 22, 23}) measurement->item[i] = 0;
  measurement->Add(300, 100, 2, 0);
  Cycle();
  EXPECT_EQ(Momentary(19), 400.0);
  // The errors follow the rule of the bit counter: 2 counted since the reset, and 2 / 400 = 0.005.
  EXPECT_EQ(Momentary(20), 2.0);
  EXPECT_DOUBLE_EQ(Momentary(1), 0.005);
}

TEST_F(LumiMeasurementTest, DataLossFollowsTheFirstMatchingRule) {
  Write(prNameS2349_LUMI_SYNC_THRESHOLD, DataItem(kHighestSyncThreshold));
  Reload();
  struct Case {
    double ones, zeros, erroredOnes, erroredZeros;
    double loss;
  };
  // The order of the rules matters: in the second case every one is errored, which means loss in
  // the fourth, but with all zeros errored as well an earlier rule decides for no loss.
  const Case cases[] = {
      {100, 100, 1, 1, 0},    // counts differ from their errors
      {100, 100, 100, 100, 0},  // every bit errored, both polarities seen
      {0, 100, 0, 0, 0},        // no ones and no errored zeros
      {5, 3, 5, 1, 1},          // every one errored, zeros seen: loss
      {0, 0, 0, 0, 0},          // nothing at all
      {100, 0, 100, 0, 1},      // every one errored, no zeros
      {100, 50, 3, 50, 1},      // every zero errored: loss
  };
  for (const Case& c : cases) {
    // The counters go on from case to case; each case is judged by its own differences.
    measurement->Add(c.ones, c.zeros, c.erroredOnes, c.erroredZeros);
    Cycle();
    EXPECT_EQ(Momentary(31), c.loss) << c.ones << "/" << c.zeros << "/" << c.erroredOnes;
    if (c.loss == 1) {
      EXPECT_EQ(Momentary(1), kNA) << "a lost cycle has no ratio";
    }
  }
}

TEST_F(LumiMeasurementTest, ARatioAboveTheSyncThresholdResynchronisesOnceThenSkipsOnce) {
  // The cycles below have 100 errors in 1000 bits, a ratio of 0.1 and so ten times this threshold.
  Write(prNameS2349_LUMI_SYNC_THRESHOLD, DataItem(0.01f));
  Write(prNameS2349_LUMI_SYNC_STATE, DataItem(1ul));
  Reload();
  Gate(0, 0, kAnyTimeLimit);
  Cycle();  // starts the period
  // Whether the sync event was raised; a raised one is cleared (only then: with burst gating
  // on the event cannot be written at all).
  const auto takeEvent = [&] {
    ConditionList conditions;
    unsigned long event = 0;
    lumi->FirmwareAccess().GetPropertyUInt(prNameS2349_LUMI_SYNC_EVENT, "ED Data In", event, conditions);
    if (event == 1) Write(prNameS2349_LUMI_SYNC_EVENT, DataItem(0ul));
    return event == 1;
  };
  // Drops an event that the setup may have raised, so the first result below belongs to the first
  // scripted cycle.
  takeEvent();
  const auto resyncs = [&] {
    std::vector<bool> seen;
    for (int cycle = 0; cycle < 3; ++cycle) {
      measurement->Add(500, 500, 50, 50);
      Cycle();
      seen.push_back(takeEvent());
      // Entry 33 is set in every one of these cycles, also where the resynchronisation itself is
      // skipped or switched off.
      EXPECT_EQ(Momentary(33), 1.0);
    }
    return seen;
  };
  // After a resynchronisation one cycle is left out to let it take effect; the ratio is still too
  // high in the third, which raises the event again.
  EXPECT_EQ(resyncs(), (std::vector<bool>{true, false, true}));
  // With burst gating on no resynchronisation is made.
  Write(prNameS2349_LUMI_GATE_BURST, DataItem(1ul));
  Reload();
  Cycle();
  EXPECT_EQ(resyncs(), (std::vector<bool>{false, false, false}));
}

// *WAI and *OPC? wait until the modules are idle: a stop request waits for the next cycle, a
// period that ends by itself until it ended. A gate that only a command ends, or a fetch loop
// that no longer cycles, would keep the wait from ever returning.
TEST_F(LumiMeasurementTest, AStopWaitsForTheNextCycleAndForPeriodsThatEndByThemselves) {
  struct Case {
    const char* name;
    unsigned long mode;
    bool on, busy;
  };
  // The last column is the state after the cycle that took up the stop: of the four, only the
  // single period is still waited for, since its 10 s have not passed after a few cycles of 200
  // ms.
  const Case cases[] = {{"gate off", 0, false, false},
                        {"manual gate", 0, true, false},
                        {"single period", 1, true, true},
                        {"repetitive periods", 2, true, false}};
  // The flag tells IsBusy whether the fetch loop is running; with false it must never report busy,
  // or the wait would have no end.
  const auto busy = [&](bool cycling) {
    bool value = false;
    ConditionList conditions;
    EXPECT_LT(measurement->IsBusy(value, cycling, conditions), 2);
    return value;
  };
  for (const Case& c : cases) {
    Gate(c.mode, 0, 10, c.on);
    Cycle();
    // The first cycle starts the period where the gate is on, the second runs inside it.
    Cycle();
    measurement->RequestStop();
    EXPECT_TRUE(busy(true)) << c.name << ": the stop waits for the next cycle";
    EXPECT_FALSE(busy(false)) << c.name << ": without cycles nothing ends";
    measurement->Add(1000, 1000);
    // This cycle uses up the stop request; what is still busy afterwards is the period itself.
    Cycle();
    EXPECT_EQ(busy(true), c.busy) << c.name;
    EXPECT_FALSE(busy(false)) << c.name;
  }
}

TEST_F(LumiMeasurementTest, AManualPeriodCountsProgressRoundAndWraps) {
  Gate(0, 0, kAnyTimeLimit);
  Cycle();
  EXPECT_TRUE(measurement->PeriodRunning());
  for (int cycle = 1; cycle <= 101; ++cycle) {
    measurement->Add(1000, 1000, 1, 0);
    Cycle();
    // Without a limit the progress has nothing to be measured against and just counts cycles: 99
    // is followed by 0 at cycle 100, and cycle 101 shows 1.
    EXPECT_EQ(Current(3), static_cast<double>(cycle % 100)) << cycle;
  }
  EXPECT_EQ(Current(19), 101 * 2000.0);
  EXPECT_EQ(Current(20), 101.0);
  // One error in each of 101 cycles of 2000 bits.
  EXPECT_DOUBLE_EQ(Current(1), 101.0 / (101 * 2000.0));
  EXPECT_EQ(Current(18), 101.0);
  EXPECT_EQ(Current(21), 0.0);
}

TEST_F(LumiMeasurementTest, ASingleTimeGateEndsInTheFirstCycleAtTheLimitAndSwitchesTheGateOff) {
  // 10 s are 50 cycles of 200 ms, counted from the cycle below that starts the period. After 49 of
  // them 9.8 s have passed and the gate must still be on.
  Gate(1, 0, 10);
  Cycle();
  ASSERT_TRUE(measurement->PeriodRunning());
  for (int cycle = 0; cycle < 49; ++cycle) {
    measurement->Add(1e6, 1e6);
    Cycle();
  }
  EXPECT_EQ(GateState(), 1u) << "9.8 s";
  measurement->Add(1e6, 1e6);
  // The limit is met exactly, which is enough; the measurement writes the gate state back as off.
  Cycle();  // 10.000 s
  EXPECT_EQ(GateState(), 0u);
  EXPECT_EQ(Current(3), 100.0);
  EXPECT_EQ(Current(2), 10.0);
  EXPECT_EQ(Current(24), 100.0) << "every second available";
  // Reaching the limit and finishing the period are two steps: the period still counts as running
  // until a cycle finds the gate off.
  Cycle();  // the gate off: the period is finished
  EXPECT_FALSE(measurement->PeriodRunning());
  EXPECT_EQ(Current(19), 50 * 2e6) << "the final values stay in row 0";
  // Opens the gate again; not the end of a period but the start of the next one moves the rows.
  Gate(1, 0, 10);
  Cycle();
  EXPECT_EQ(Previous(19), 50 * 2e6) << "the next period moves them to row 1";
  EXPECT_EQ(Current(19), 0.0);
}

TEST_F(LumiMeasurementTest, APeriodsEndGivesItsG821Figures) {
  // 25 s of 1e6 bits a cycle: seconds 2 and 3 errored (1e-4), 4 and 5 and 8 to 17 severely
  // errored (1e-2, above the sync threshold too), the others clean. The ten severe seconds make
  // 8 to 24 unavailable: 8 available seconds remain, 4 of them errored, 2 severely.
  Gate(1, 0, 25);
  Cycle();
  for (int second = 0; second < 25; ++second) {
    const bool severe = second == 4 || second == 5 || (second >= 8 && second <= 17);
    const double errors = second == 2 || second == 3 ? 100 : severe ? 1e4 : 0;
    // Five cycles of 200 ms fill the second with 5e6 bits. Each has the same share of errors, so
    // the ratio of a cycle is also that of its second.
    for (int cycle = 0; cycle < 5; ++cycle) {
      measurement->Add(5e5, 5e5, errors / 2, errors / 2);
      Cycle();
    }
  }
  EXPECT_EQ(GateState(), 0u);
  struct Case {
    int index;
    double value;
    const char* what;
  };
  // Seconds 0 to 7 are available, 8 / 25 = 32 %, and 17 / 25 = 68 % are not: the 7 clean seconds
  // at the end are too few to end the unavailability. Of the 8 available ones 4 are errored, 50 %,
  // and 2 severely, 25 %.
  const Case cases[] = {
      {24, 32, "available seconds in percent of the elapsed ones"},
      {25, 68, "unavailable seconds in percent of the elapsed ones"},
      {28, 50, "errored seconds in percent of the available ones"},
      {26, 25, "severely errored seconds in percent of the available ones"},
      {27, 100, "the open minute is degraded"},
      {17, 12, "sync losses, once in each severe second"},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Current(c.index), c.value) << c.what;
}

TEST_F(LumiMeasurementTest, ARepetitivePeriodEndsAtItsLimitAndTheNextStartsAfterIt) {
  // Half as ones and half as zeros, so each cycle adds one whole least limit and three cycles
  // reach the gate's limit exactly.
  const double half = kLeastBitLimit / 2;
  Gate(2, 2, 3 * kLeastBitLimit);
  Cycle();
  for (int cycle = 0; cycle < 3; ++cycle) {
    measurement->Add(half, half);
    Cycle();
  }
  // The single gate above switched itself off at this point; here the state stays on, so that the
  // next cycle can start a new period.
  EXPECT_EQ(GateState(), 1u) << "a repetitive gate stays on";
  EXPECT_EQ(Current(19), 3 * kLeastBitLimit);
  EXPECT_EQ(Current(3), 100.0);
  Cycle();  // the next period starts
  EXPECT_EQ(Previous(19), 3 * kLeastBitLimit);
  // This cycle brought no bits, so the new period begins at 0 with nothing left over from the
  // ended one.
  EXPECT_EQ(Current(19), 0.0);
  measurement->Add(half, half);
  Cycle();
  EXPECT_EQ(Current(19), kLeastBitLimit);
}

TEST_F(LumiMeasurementTest, AnErrorGateCountsErrorsTowardsItsLimit) {
  // A single gate of manner 1, so the limit of 10 is a number of errors.
  Gate(1, 1, 10);
  Cycle();
  measurement->Add(1000, 1000, 4, 0);
  Cycle();
  // Entry 29 is the errors so far and entry 31 the limit they run towards; together they give the
  // progress in entry 3, 4 / 10 = 40 %.
  EXPECT_EQ(Current(29), 4.0);
  EXPECT_EQ(Current(31), 10.0);
  EXPECT_EQ(Current(3), 40.0);
  // 4 + 3 + 3 = 10: ones and zeros count alike, and reaching the limit ends the period.
  measurement->Add(1000, 1000, 3, 3);
  Cycle();
  EXPECT_EQ(GateState(), 0u);
}

TEST_F(LumiMeasurementTest, BurstsSumUpAndAnAmbiguousDetectWordGivesState1000) {
  // Written before Gate, whose Reload takes this setting up along with the gate's.
  Write(prNameS2349_LUMI_GATE_BURST, DataItem(1ul));
  Gate(0, 0, kAnyTimeLimit);
  Cycle();
  measurement->item[24] += 10;
  measurement->item[25] += 2;
  measurement->item[27] += 30;
  measurement->item[28] += 10;
  // Set and not added, unlike the four counters above it.
  measurement->item[29] = 4;
  measurement->Add(100, 100);
  Cycle();
  EXPECT_EQ(Current(6), 10.0);
  EXPECT_EQ(Current(7), 2.0);
  EXPECT_EQ(Current(4), 0.0);
  // With these numbers the ratio is 10 / 80 = 0.125.
  EXPECT_DOUBLE_EQ(Current(5), 10.0 / (4 * 10 + 10 + 30));
  EXPECT_EQ(Current(8), kNA) << "no intervals with burst gating";
  // A detect word found twice leaves its position open, which gives state 1000 whatever the burst
  // state in the record; a single occurrence below gives 0 again.
  measurement->occurrences = 2;
  measurement->Add(100, 100);
  Cycle();
  EXPECT_EQ(Current(4), 1000.0);
  measurement->occurrences = 1;
  measurement->Add(100, 100);
  Cycle();
  EXPECT_EQ(Current(4), 0.0);
  // The next period starts with the worst state the ended one saw.
  Write(prNameS2349_LUMI_GATE_STATE, DataItem(1ul));
  Reload();
  Cycle();
  // Row 1 holds 1000 although the last cycle showed 0: the ended period keeps its worst state.
  EXPECT_EQ(Previous(4), 1000.0);
  Cycle(1000);
  measurement->Add(100, 100);
  Cycle();
  // Closing the gate makes the next cycle finish the period, which is when the sync-loss entry
  // gets its final value.
  Write(prNameS2349_LUMI_GATE_STATE, DataItem(0ul));
  Reload();
  Cycle();
  EXPECT_EQ(Current(17), kNA) << "no sync-loss count with burst gating";
}

TEST_F(LumiMeasurementTest, AFailedStatusReadSkipsTheCycleButRefreshesTheFrequencyLowFlag) {
  Gate(0, 0, kAnyTimeLimit);
  Cycle();
  measurement->failRead = true;
  // 7 is a value the flag never has. If it is gone after the failed cycle, the flag was refreshed
  // in spite of the missing record.
  shared.SetValue(kMomentary, 4, 7, true);
  EXPECT_EQ(Cycle(), 2);
  EXPECT_EQ(cycleConditions, Strings{"KESS_FUNCTION_NOT_AVAILABLE"});
  EXPECT_NE(Momentary(4), 7.0);
  // The failed cycle adds nothing to the running period.
  EXPECT_EQ(Current(19), 0.0);
}

TEST_F(LumiMeasurementTest, ATemperatureStateIsAdoptedAfter25EqualCycles) {
  measurement->item[30] = 2;
  // The new state has to repeat before it is believed: cycles 1 to 25 still show 0, and the 26th
  // shows 2. A short disturbance therefore does not reach the table.
  for (int cycle = 1; cycle <= 25; ++cycle) {
    Cycle();
    EXPECT_EQ(Momentary(24), 0.0) << cycle;
  }
  Cycle();
  EXPECT_EQ(Momentary(24), 2.0);
}

// Works through commands on the application's own measurement, not the scripted one. With the loop
// stopped no cycle can end a period in the middle of a test.
class LumiMeasurementCommandTest : public LumiFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    ASSERT_EQ(Call(kA, ":_A:FETC:MEAS:STOP"), 0);
  }
};

TEST_F(LumiMeasurementCommandTest, SetsThatChangeThePeriodAreRefusedWhileTheGateIsOn) {
  // The mode must be set before the gate goes on, as the same command is refused afterwards.
  ASSERT_EQ(Call(kA, ":_A:SENS:GATE:MODE SING"), 0);
  ASSERT_EQ(Call(kA, ":_A:SENS:GATE ON"), 0);
  struct Case {
    const char* command;
    bool refused;
  };
  // Refused is what would change the running period or its log. Burst gating and the sync settings
  // may be changed at any time.
  const Case cases[] = {
      {":_A:SENS:GATE:MANN BITS", true},   {":_A:SENS:GATE:MODE REP", true},
      {":_A:SENS:GATE:PER:BIT 1E9", true}, {":_A:SENS:GATE:PER:ERR 10", true},
      {":_A:SENS:GATE:PER 5", true},       {":_A:SENS:LOGG ON", true},
      {":_A:SENS:LOGG:FIL \"x.log\"", true}, {":_A:SENS:LOGG:THR 0.01", true},
      {":_A:SENS:GATE:BURS ON", false},    {":_A:SENS:SYNC:THR 0.01", false},
      {":_A:SENS:SYNC ON", false},
  };
  for (const Case& c : cases) {
    // A refusal returns 1 and queues exactly one error, which TakeErrors fetches before the next
    // command.
    EXPECT_EQ(Call(kA, c.command), c.refused ? 1 : 0) << c.command;
    EXPECT_EQ(TakeErrors(kA),
              c.refused ? Strings{"LUMI_APP_WORKER__NOT_ALLOWED_WHILE_ACCU_PERIOD_IS_RUNNING"} : Strings{})
        << c.command;
  }
  EXPECT_EQ(Call(kA, ":_A:SENS:GATE:MODE?"), 0);
  // The refused MODE REP must not have stored anything.
  EXPECT_EQ(answer, "SING") << "unchanged";
  EXPECT_EQ(Call(kA, ":_A:SENS:GATE OFF"), 0);
  // The very command that was refused above passes once the gate is off.
  EXPECT_EQ(Call(kA, ":_A:SENS:GATE:MODE REP"), 0);
  EXPECT_EQ(Call(kA, ":_A:SENS:GATE:MODE?"), 0);
  EXPECT_EQ(answer, "REP");
}

TEST_F(LumiMeasurementCommandTest, SyncOnceRaisesTheEventAndKeepsTheStoredState) {
  ASSERT_EQ(Call(kA, ":_A:SENS:SYNC OFF"), 0);
  ConditionList conditions;
  // The event is cleared first, so the 1 read below can only come from the ONCE command.
  ASSERT_LT(lumi->FirmwareAccess().SetPropertyItemCommitted(prNameS2349_LUMI_SYNC_EVENT, "ED Data In",
                                                            DataItem(0ul), conditions), 2);
  EXPECT_EQ(Call(kA, ":_A:SENS:SYNC ONCE"), 0);
  EXPECT_EQ(TakeErrors(kA), Strings{});
  unsigned long event = 0;
  lumi->FirmwareAccess().GetPropertyUInt(prNameS2349_LUMI_SYNC_EVENT, "ED Data In", event, conditions);
  EXPECT_EQ(event, 1u);
  EXPECT_EQ(Call(kA, ":_A:SENS:SYNC?"), 0);
  // ONCE is an action and not a state: the query still gives the OFF that was set before.
  EXPECT_EQ(answer, "0");
}

}  // namespace
