// bermeasurement.cpp - the bit error ratio measurement: parameters, intervals, readings, resync
#include "measurements/ber/bermeasurement.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/osthread.h"
#include "measurements/manager/kindfactories.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Counts bit errors of the involved output terminals in timed intervals. PrepareRun clears timers,
// flags and last counts; RunStep then has to be called until it sets done, and one call reads at
// most one module. waitForStart_, waitForInterval_ and resumePending_ carry the position from call
// to call. ProcessReadings turns running totals into records of differences, using the last counts
// kept in the port list, and EndInterval decides whether the run stops, goes on or restarts the
// systems. A state of 2 or more counts as a failure; lower states are merged with std::max and the
// run continues.
const char* const kBerOutputPort = "OUTPUT_PORT";
constexpr int kBerListKind = 3;
constexpr int kBerDataList = 0;
constexpr int kBerBothKinds = 2;
constexpr unsigned long kReadingValues = 5;  // pin, compared bits, three error counters
constexpr double kBerMaxCount = 1e18;
constexpr double kLimitGrace = 0.9;       // seconds past the time limit
constexpr double kSingleInterval = 1.0;   // seconds between SINGle readings
constexpr double kSleepSlice = 0.05;
constexpr double kBusyWindow = 0.075;     // polled without sleeping before a reading

}  // namespace

BerMeasurement::BerMeasurement(int client, MeasurementManager& manager,
                               const Dstring& analyzerSystem, const Dstring& generatorSystem,
                               const Dstring& delayedSystem, float delay,
                               std::unique_ptr<RunClock> clock)
    : Measurement(client, manager, analyzerSystem, generatorSystem, delayedSystem, delay),
      clock_(std::move(clock)) {
  PresetUsedPortKind(kBerBothKinds);
}

ExState BerMeasurement::Initialize(ConditionList& conditions) {
  ExState state = Measurement::Initialize(conditions);
  if (state == 0) state = RefreshPortList(kBerDataList, DataPorts(), conditions);
  if (state == 0) state = UsedPortsChanged(conditions);
  // The steps above go on only from a state of 0, but the kind is set for any state below 2, so a
  // lesser condition still leaves the list marked for this measurement.
  if (state < 2) DataPorts().kind = kBerListKind;
  return state;
}

ExState BerMeasurement::Prepare(ConditionList& conditions) { return ResetSystems(conditions); }

ExState BerMeasurement::SetPositive(double& member, DataParcel& arguments, const char* what,
                                    bool upToMaxCount, ConditionList& conditions) {
  const double value = NumberIn(arguments, 0);
  // The comparisons are negated so that a NaN is refused along with zero and negative values. The
  // member keeps its old value on refusal.
  if (!(value > 0.0) || (upToMaxCount && !(value <= kBerMaxCount)))
    return ReportCondition(conditions, "MEAS_BER_NEGATIVE_PARAMETER_VALUE", Dstring(what));
  member = value;
  return 0;
}

ExState BerMeasurement::SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                                       ConditionList& conditions) {
  // Mode words are stored as they arrive, without a range check. The run code compares them with
  // particular values, so any other word counts as the mode being off.
  const auto word = [&arguments](unsigned& member) {
    member = static_cast<unsigned>(SuffixAt(arguments, 0));
    return 0;
  };
  switch (subCode) {
    case UPORTS:
      return SetUsedPorts(static_cast<unsigned>(SuffixAt(arguments, 0)), true, true, true,
                          conditions);
    case MODE: return word(berMode_);
    case MAX_BITS:
      return SetPositive(maxBits_, arguments, "maximum number of bits", true, conditions);
    case MAX_BITS_MODE: return word(maxBitsMode_);
    case MAX_ERRORS:
      return SetPositive(maxErrors_, arguments, "maximum number of errors", true, conditions);
    case MAX_ERRORS_MODE: return word(maxErrorsMode_);
    case TIME:
      return SetPositive(measurementTime_, arguments, "measurement time", false, conditions);
    case TIME_MODE: return word(measurementTimeMode_);
    case INTERVAL:
      return SetPositive(interval_, arguments, "measurement interval", false, conditions);
    case RESYNC: {
      const double value = NumberIn(arguments, 0);
      // Both ends are allowed. Since the ratio must exceed the threshold, 0 asks for a resync on
      // any counted error.
      if (!(value >= 0.0 && value <= 1.0))
        return Refuse(conditions, "MEAS_BER_INVALID_RESYNC_THRESHOLD");
      resyncThreshold_ = value;
      return 0;
    }
    case RESYNC_MODE: return word(resyncMode_);
    default: return 0;
  }
}

ExState BerMeasurement::QueryKindCommand(int subCode, DataParcel& suffixes,
                                         DataParcel& arguments, DataParcel& answer,
                                         ConditionList& conditions) {
  // The query of a setting has the setting's own sub code plus one, so MAX_BITS is set with 4 and
  // asked with 5. New settings need an even code with the next one free.
  switch (subCode) {
    case UPORTS + 1: AnswerWord(answer, static_cast<unsigned>(UsedPortKind())); return 0;
    case MODE + 1: AnswerWord(answer, berMode_); return 0;
    case MAX_BITS + 1: AnswerNumber(answer, maxBits_); return 0;
    case MAX_BITS_MODE + 1: AnswerWord(answer, maxBitsMode_); return 0;
    case MAX_ERRORS + 1: AnswerNumber(answer, maxErrors_); return 0;
    case MAX_ERRORS_MODE + 1: AnswerWord(answer, maxErrorsMode_); return 0;
    case TIME + 1: AnswerNumber(answer, measurementTime_); return 0;
    case TIME_MODE + 1: AnswerWord(answer, measurementTimeMode_); return 0;
    case INTERVAL + 1: AnswerNumber(answer, interval_); return 0;
    case RESYNC + 1: AnswerNumber(answer, resyncThreshold_); return 0;
    case RESYNC_MODE + 1: AnswerWord(answer, resyncMode_); return 0;
    case FETCH: return FetchTerminalData(suffixes, arguments, answer, false, conditions);
    default: return 0;
  }
}

ExState BerMeasurement::PrepareRun(bool& needsGenerator, ConditionList& conditions) {
  PortList& list = DataPorts();
  list.ResetTerms(false);
  Reset(runTimer_);
  Reset(limitTimer_);
  Reset(intervalTimer_);
  waitForStart_ = true;
  waitForInterval_ = true;
  resyncRequested_ = false;
  resumePending_ = false;
  freshInterval_ = true;
  intervalCount_ = 1;
  needsGenerator = true;
  // With the last counts cleared, the first record of the run is not measured against totals of an
  // earlier run.
  list.ClearLastCounts();
  const ExState written = WriteInvolvement(AnalyzerSystem(), list, conditions);
  if (written >= 2) return written;
  return std::max(written, CheckInvolvedTerminals(list, conditions));
}

bool BerMeasurement::IntervalDue() {
  // SINGle ignores the interval setting and reads once a second, so its stop conditions are
  // checked often even if the interval is long.
  const double due = berMode_ == SINGLE ? kSingleInterval : interval_;
  const double remaining = due - Elapsed(intervalTimer_);
  // Sleeping stops 75 ms before the due time, and a slice is 50 ms, so a normal slice ends before
  // the reading is due. With an interval of 5 s, a call at 4.90 s sleeps to about 4.95 s; later
  // calls return at once until 5 s is reached.
  if (remaining > kBusyWindow) {
    clock_->Sleep(kSleepSlice);
    return false;
  }
  if (remaining > 0.0) return false;
  waitForInterval_ = false;
  // The timer restarts before the modules are read, so the reading time is part of the next
  // interval instead of being added to it.
  Reset(intervalTimer_);
  return true;
}

ExState BerMeasurement::RunStep(bool& done, ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  ExState state = 0;
  // Until the program runs, each call polls once and returns. The timers restart when it does, so
  // the wait counts neither towards the time limit nor in the recorded times.
  if (waitForStart_) {
    bool running = true;
    state = PollProgramState(system, running, conditions);
    if (state >= 2) done = true;
    if (state >= 2 || !running) return state;
    Reset(runTimer_);
    Reset(limitTimer_);
    Reset(intervalTimer_);
    waitForStart_ = false;
  }
  bool mayMeasure = true;
  state = std::max(state, PollSynchronisation(system, mayMeasure, conditions));
  if (state >= 2) {
    done = true;
    return state;
  }
  PortList& list = DataPorts();
  if (!mayMeasure) {
    // Paused until the synchronisation allows measuring again; the counters start afresh.
    SetPriorityOfCurrentThread(ThreadPriorityLowest);
    // Setting this on every paused call is harmless; the first call that may measure again does
    // the restart work once and clears it.
    resumePending_ = true;
    list.MarkFirstStep();
    return state;
  }
  if (resumePending_) {
    list.ClearLastCounts();
    // The time limit and the interval begin anew after a pause, but runTimer_ is left alone, so
    // the elapsed times in the records include the pause.
    Reset(limitTimer_);
    Reset(intervalTimer_);
    freshInterval_ = true;
    resumePending_ = false;
    SetPriorityOfCurrentThread(ThreadPriorityHighest);
  }
  // The limit is tested only while waiting, so an interval whose reading has begun is completed
  // for all modules first. With the default 60 s the run ends once more than 60.9 s have passed.
  if (berMode_ == SINGLE && measurementTimeMode_ == 1 && waitForInterval_ &&
      Elapsed(limitTimer_) > measurementTime_ + kLimitGrace) {
    done = true;
    return state;
  }
  // Once IntervalDue has cleared the flag, the following calls skip the wait and read the
  // remaining modules, until EndInterval sets it again.
  if (waitForInterval_ && !IntervalDue()) return state;

  DataParcel suffixes = Suffixes(system, {});
  int port = 0;
  int terminal = 0;
  // No output port left to read means that the interval is complete.
  if (!list.FindPortOfType(kBerOutputPort, port, terminal, suffixes))
    return std::max(state, EndInterval(done, conditions));
  suffixes.remove(suffixes.length() - 1);  // every connector of the module at once
  // Taken once before the reading, so all records of this module carry the same time.
  const double elapsed = Elapsed(runTimer_);
  DataParcel aux, readings;
  state = std::max(state, list.RunStep(kBerListKind, static_cast<unsigned long>(port), suffixes,
                                       aux, readings, conditions));
  if (state >= 2) {
    done = true;
    return state;
  }
  ProcessReadings(readings, elapsed, state, done, conditions);
  return state;
}

void BerMeasurement::ProcessReadings(const DataParcel& readings, double elapsed, ExState& state,
                                     bool& done, ConditionList& conditions) {
  PortList& list = DataPorts();
  double ratio = 0.0;  // the last ratio computed in this step
  // Each group is a pin followed by four counts. An incomplete group at the end is ignored.
  for (unsigned long at = 0; at + kReadingValues <= readings.length() && state < 2;
       at += kReadingValues) {
    DataParcel pinItem;
    pinItem.append(readings[at]);
    const Dstring pin = TextOf(pinItem);
    int port = 0;
    int terminal = 0;
    if (!list.FindTermByPin(pin, port, terminal)) continue;
    DataParcel involved;
    state = std::max(state, list.QueryTermInvolved(static_cast<unsigned long>(port),
                                                   static_cast<unsigned long>(terminal),
                                                   involved, conditions));
    // Uninvolved terminals are skipped before their last counts are touched, and they get no
    // record.
    if (state >= 2 || NumberIn(involved) == 0.0) continue;

    double counts[4];
    for (unsigned long k = 0; k < 4; ++k) counts[k] = NumberIn(readings, at + 1 + k);
    double previous[4] = {0.0, 0.0, 0.0, 0.0};
    // The old totals must be fetched before the new ones are stored, or every difference would be
    // zero.
    list.GetLastCounts(pin, previous);
    list.SetLastCounts(pin, counts);

    bool stopReached = false;
    unsigned long resync = 0;
    if (berMode_ == SINGLE) {
      // The limits apply to the running totals, not to the interval's share, and must be exceeded:
      // with a limit of 1000 errors, 1000 go on and 1001 stop. Either enabled limit is enough.
      stopReached = (maxBitsMode_ == 1 && counts[0] > maxBits_) ||
                    (maxErrorsMode_ == 1 && counts[1] > maxErrors_);
    } else if (resyncMode_ == 1) {
      const double bits = counts[0] - previous[0];
      if (bits > 0.0) {
        // A negative count marks an error counter without a value, so the first non-negative one
        // is used. If bits go from 1e6 to 3e6 and that counter from 10 to 14, the ratio is 4 / 2e6
        // = 2e-6, above the default threshold of 1e-6, and a resync is requested.
        const double* available =
            std::find_if(counts + 1, counts + 4, [](double c) { return c >= 0.0; });
        if (available == counts + 4)
          done = true;  // no counter to judge by
        else
          ratio = (*available - previous[available - counts]) / bits;
        if (ratio > resyncThreshold_) {
          resyncRequested_ = true;
          resync = 1;
        }
        // Cleared once bits have arrived. If it is still set at the end of the interval, nothing
        // was counted since the start or resume, and EndInterval restarts the systems.
        freshInterval_ = false;
      }
    } else {
      freshInterval_ = false;
    }

    // The order is interval number, elapsed time, resync mark, bits, then the three error
    // counters. Negative counters are stored unchanged, since a difference of two such marks would
    // read as 0 errors.
    DataParcel record;
    record.append(DataItem(intervalCount_));
    record.append(DataItem(elapsed));
    record.append(DataItem(resync));
    record.append(DataItem(counts[0] - previous[0]));
    for (unsigned long k = 1; k < 4; ++k)
      record.append(DataItem(counts[k] < 0.0 ? counts[k] : counts[k] - previous[k]));
    state = std::max(state, list.AppendData(static_cast<unsigned long>(port),
                                            static_cast<unsigned long>(terminal), ResultLock(),
                                            record, conditions));
    if (state >= 2) {
      done = true;
      return;
    }
    // Written on every reading, so it reflects the latest totals; EndInterval ends a SINGle run
    // when it holds for all terminals.
    list.SetStopReachedByPin(pin, stopReached ? 1 : 0);
  }
}

ExState BerMeasurement::EndInterval(bool& done, ConditionList& conditions) {
  PortList& list = DataPorts();
  ExState state = 0;
  if (berMode_ == SINGLE) {
    if (list.AllTermsStopReached(kBerOutputPort)) done = true;
  } else if (resyncRequested_ || freshInterval_) {
    state = StopSystems(false, false, conditions);
    state = std::max(state, StartSystems(false, false, conditions));
    list.ClearLastCounts();
    resyncRequested_ = false;
  }
  ++intervalCount_;
  waitForInterval_ = true;
  list.ResetTerms(true);
  return state;
}

ExState BerMeasurement::FinishRun(int&, ConditionList&) {
  // Undoes the priority changes that RunStep makes on pausing and resuming.
  SetPriorityOfCurrentThread(ThreadPriorityNormal);
  return 0;
}

Measurement* CreateBerMeasurement(int client, MeasurementManager& manager,
                                  const Dstring& analyzerSystem, const Dstring& generatorSystem,
                                  const Dstring& delayedSystem, float delay) {
  // The clock is handed in here, so the class depends only on Now and Sleep of whichever RunClock
  // it receives.
  return new BerMeasurement(client, manager, analyzerSystem, generatorSystem, delayedSystem,
                            delay, SteadyRunClock());
}
