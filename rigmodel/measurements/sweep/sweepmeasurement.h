// sweepmeasurement.h - the common run of the measurements whose analyzer firmware sweeps
#pragma once

#include <atomic>
#include <optional>
#include <span>

#include "rigmodel/measurement.h"

// A measurement whose analyzer firmware sweeps the sampling point of every involved output
// terminal: the run downloads one parameter block, waits for the generator and the
// synchronisation, triggers the firmware and then fetches each terminal's records in passes
// until every terminal has finished. A kind supplies its shape, its parameter checks, its
// block and its progress rule; it may replace how a step's records are stored.
//   class EyeMeasurement : public SweepMeasurement { ... };
//   EyeMeasurement eye(client, manager, "H1", "H1", "H1", 0.0f);  // Initialize, then GO
class SweepMeasurement : public Measurement {
public:
  // What a kind fixes.
  struct Shape {
    int kindCode;            // the serial tester's measurement type
    int listKind;            // the port list's run kind
    unsigned recordValues;   // values per delivered record
    bool waitsBeforeCheck;   // 20 ms before each sampling step's state check
    bool addsDelayOffset;    // the terminal's input delay is added to each record's first value
    bool readsTimingAbsolute;
    bool alignsPorts;        // output ports wait for every terminal's data, then align
    bool keepsRecordsOnStop = false;  // a step's records are stored even after an analyzer stop
  };

  // The settings that sweep kinds share, each with its rule below; a kind lists the sub code
  // that sets each of its own, and the sub code + 1 queries it:
  //   static constexpr SweepSubCode kSettings[] = {{MERROR_MODE, SweepSetting::kErrorBitsMode}};
  //   if (const auto state = SetSharedSetting(kSettings, subCode, arguments, conditions))
  //     return *state;
  enum class SweepSetting : int {
    kComparedBits, kErrorBits, kErrorBitsMode, kTimingResolution, kTimingResolutionType,
    kFixedTimingStep, kThresholdResolution, kThresholdHigh, kThresholdLow, kFixedThresholdStep
  };
  struct SweepSubCode {
    int subCode;
    SweepSetting setting;
  };

  SweepMeasurement(int client, MeasurementManager& manager, const Dstring& analyzerSystem,
                   const Dstring& generatorSystem, const Dstring& delayedSystem, float delay,
                   const Shape& shape);

  ExState PrepareRun(bool& needsGenerator, ConditionList& conditions) override;
  ExState RunStep(bool& done, ConditionList& conditions) override;
  ExState FinishRun(int& passFail, ConditionList& conditions) override;
  ExState Initialize(ConditionList& conditions) override;
  ExState Prepare(ConditionList& conditions) override;
  ExState QueryMeasurementPossible(DataParcel& suffixes, DataParcel& answer,
                                   ConditionList& conditions) override;
  // Sends the block unless nothing changed since this measurement last claimed the analyzer.
  ExState DownloadParameters(ConditionList& conditions);

protected:
  // The checks before a run; 2 keeps the run from starting.
  virtual ExState CheckParameters(ConditionList& conditions) = 0;
  virtual ExState BuildParameterBlock(DataParcel& block, ConditionList& conditions) = 0;
  // The progress of a terminal after a step whose records are given (offset already added).
  virtual float TerminalProgress(unsigned long port, unsigned long terminal,
                                 const DataParcel& records) = 0;
  // Stores one step's records of a terminal (port and terminal from 1).
  virtual ExState StoreRecords(unsigned long port, unsigned long terminal, const Dstring& pin,
                               double offset, DataParcel& records, ConditionList& conditions);
  // Whether every port keeps a copy of the downloaded block.
  virtual bool PortsKeepBlock() { return true; }

  // The port checks that the kinds share after their own: the multiplexer ratios, then the
  // sweep delays and the front ends' input modes where the kind needs them.
  ExState CheckPortsForSweep(bool sweepDelays, bool frontEnds, ConditionList& conditions);
  // A threshold sweep needs high above low, and on electrical ports (on every port with
  // anyPort) no more than 5.001 between them.
  ExState CheckThresholdSpan(bool anyPort, ConditionList& conditions) const;
  // A delay step in unit intervals must be at least 0.1 ps long.
  ExState CheckTimeStep(ConditionList& conditions) const;
  // Whether the analyzer takes both ends of the threshold sweep.
  ExState TryThresholdRange(ConditionList& conditions);
  // Threshold defaults around the present threshold t of the used kind of port: t -/+ 0.5 on
  // electrical ports, t divided and multiplied by opticalFactor on optical ones; the
  // resolution is the range in `steps` steps.
  ExState SetThresholdDefaults(double opticalFactor, double steps, ConditionList& conditions);
  // The items of the block that every sweep kind shares: code, options, the bit counts; and
  // the rest: delay step, the threshold sweep, the delay bounds, two empty items.
  void AppendBlockHead(DataParcel& block, unsigned long code, unsigned long options) const;
  void AppendBlockTail(DataParcel& block, double delayStep, double low, double high,
                       double resolution) const;
  // The delay step in unit intervals.
  double DelayStepInUnitIntervals() const;
  // Value `index` of the last record of a step whose records have `values` values each.
  static double LastRecordValue(const DataParcel& records, unsigned long values,
                                unsigned long index = 0);

  // The shared parameter rules: every accepted set stores the value and marks the parameters
  // changed; a refused one returns 2 and leaves the member.
  ExState SetSweepUsedPorts(DataParcel& arguments, ConditionList& conditions,
                            bool bothAllowed = false);
  ExState SetBitCount(double& member, DataParcel& arguments, const char* token,
                      ConditionList& conditions);
  ExState SetTimingResolution(DataParcel& arguments, ConditionList& conditions);
  enum ThresholdRule : int { RESOLUTION, HIGH, LOW };
  ExState SetThreshold(double& member, ThresholdRule rule, DataParcel& arguments,
                       ConditionList& conditions);
  ExState StoreUnchecked(unsigned& member, DataParcel& arguments);
  // UPORts?, MCBits? and MERRor? (sub codes 1, 3 and 5 of every sweep kind); false for others.
  bool AnswerSharedQuery(int subCode, DataParcel& answer) const;

  // The state of setting what the table lists for subCode; none when it lists nothing.
  std::optional<ExState> SetSharedSetting(std::span<const SweepSubCode> settings, int subCode,
                                          DataParcel& arguments, ConditionList& conditions);
  // Answers the query subCode of a setting the table lists; false when it lists none.
  bool AnswerSharedSetting(std::span<const SweepSubCode> settings, int subCode,
                           DataParcel& answer) const;

  double comparedBits_ = 1000000.0;
  double errorBits_ = 1000.0;
  unsigned errorBitsMode_ = 1;
  double timingResolution_ = 0.01;
  unsigned timingResolutionType_ = 1;  // 0 TIME, 1 UINTerval
  unsigned fixedTimingStep_ = 0;
  double thresholdResolution_ = 0.1;
  double thresholdHigh_ = 0.5;
  double thresholdLow_ = -0.5;
  unsigned fixedThresholdStep_ = 0;

private:
  // The synchronisation phase of a step; true when the step goes on sampling.
  bool SyncStep(bool& done, ExState& state, ConditionList& conditions);

  const Shape shape_;
  bool syncPhase_ = false;
  bool firstStepPending_ = false;
};
