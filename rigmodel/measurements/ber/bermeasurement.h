// bermeasurement.h - the bit error ratio measurement: counter readings at fixed intervals
#pragma once

#include <memory>

#include "measurements/manager/runclock.h"
#include "rigmodel/measurement.h"

// Reads the error counters of every involved output terminal once per interval while the
// generator runs and keeps one record per terminal and reading: the bits and errors counted
// since the previous one. SINGle runs until every terminal reached its stop condition or the
// time limit passed; REPetitive runs until ABORt and may resynchronise the generator after an
// interval whose error ratio exceeded the threshold.
//   BerMeasurement ber(client, manager, "H1", "H1", "H1", 0.0f, SteadyRunClock());
class BerMeasurement final : public Measurement {
public:
  enum Sub : int {
    UPORTS = 0, MODE = 2, MAX_BITS = 4, MAX_BITS_MODE = 6, MAX_ERRORS = 8, MAX_ERRORS_MODE = 10,
    TIME = 12, TIME_MODE = 14, INTERVAL = 16, RESYNC = 18, RESYNC_MODE = 20, FETCH = 24
  };
  enum Mode : unsigned { SINGLE = 0, REPETITIVE = 1 };

  BerMeasurement(int client, MeasurementManager& manager, const Dstring& analyzerSystem,
                 const Dstring& generatorSystem, const Dstring& delayedSystem, float delay,
                 std::unique_ptr<RunClock> clock);

  ExState Initialize(ConditionList& conditions) override;
  ExState Prepare(ConditionList& conditions) override;
  ExState PrepareRun(bool& needsGenerator, ConditionList& conditions) override;
  ExState RunStep(bool& done, ConditionList& conditions) override;
  ExState FinishRun(int& passFail, ConditionList& conditions) override;
  ExState SetKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                         ConditionList& conditions) override;
  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override;

private:
  // A timer on the run's clock.
  struct Timer {
    double start = 0.0;
  };
  void Reset(Timer& timer) { timer.start = clock_->Now(); }
  double Elapsed(const Timer& timer) { return clock_->Now() - timer.start; }

  // Waits for the next interval; true once the readings are due.
  bool IntervalDue();
  // One module's readings (five values per connector) become records of their terminals.
  void ProcessReadings(const DataParcel& readings, double elapsed, ExState& state, bool& done,
                       ConditionList& conditions);
  // Every terminal was read in this interval.
  ExState EndInterval(bool& done, ConditionList& conditions);
  ExState SetPositive(double& member, DataParcel& arguments, const char* what,
                      bool upToMaxBits, ConditionList& conditions);

  std::unique_ptr<RunClock> clock_;
  unsigned berMode_ = SINGLE;
  double maxBits_ = 1000000.0;
  unsigned maxBitsMode_ = 0;
  double maxErrors_ = 1000.0;
  unsigned maxErrorsMode_ = 0;
  double measurementTime_ = 60.0;
  unsigned measurementTimeMode_ = 0;
  double interval_ = 5.0;
  double resyncThreshold_ = 1e-6;
  unsigned resyncMode_ = 0;

  bool waitForStart_ = true;
  bool waitForInterval_ = true;
  bool resyncRequested_ = false;
  bool resumePending_ = false;
  bool freshInterval_ = true;
  unsigned long intervalCount_ = 1;
  Timer runTimer_;
  Timer limitTimer_;
  Timer intervalTimer_;
};
