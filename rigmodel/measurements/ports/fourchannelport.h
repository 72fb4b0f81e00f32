// fourchannelport.h - data port 1 of a demultiplexer: a port that sweeps itself by commands
#pragma once

#include <memory>

#include "measurements/ports/measport.h"

// Loads and frees a shared library by name; the four-channel variant keeps one loaded for
// the length of a run. Tests give a loader of their own.
class LibraryLoader {
public:
  virtual ~LibraryLoader() = default;
  // Null when the library cannot be loaded.
  virtual void* Load(const char* name) = 0;
  virtual void Free(void* handle) = 0;
};
// The process's loader (the dynamic linker).
LibraryLoader& SystemLibraryLoader();

// Data port 1 when the last module of clock group 1 runs as a demultiplexer: its data reaches
// connector 1 of that module and the error counters of modules 2 to 9, and the analyzer's
// firmware does not sweep it. The port runs the measurement itself, one step per RunStep, by
// commands to the measurement's analyzer system: it moves the sampling delay and the decision
// threshold of connector 1, adds up the error counters and hands back one point at a time as
// the firmware would. Its one measured terminal is terminal 1 on pin "0101001".
class MeasPort4xG : public MeasPort {
public:
  MeasPort4xG(const Dstring& kind, const Dstring& name, const Dstring& type, unsigned species,
              int index, unsigned uid);

  std::unique_ptr<MeasPort> Clone() const override;
  ExState QueryTermInvolved(unsigned long terminal, DataParcel& out, ConditionList& conditions,
                            bool perTerminal) const override;
  bool IsTermConnected(unsigned long terminal) const override;
  bool NextTermToMeasure(int& terminal, DataParcel& pins) override;
  bool AllTermsFinished() const override;
  bool AllTermsStopReached() const override;
  // in and aux are not read: the sweep takes its parameters from `parameters`.
  ExState RunStep(Measurement& measurement, int runKind, DataParcel& in, DataParcel& aux,
                  DataParcel& out, ConditionList& conditions) override;
  // Checks that the analyzer may measure on an external clock and saves threshold and delay.
  ExState PrepareRun(Measurement& measurement, ConditionList& conditions) override;
  ExState FinishRun(Measurement& measurement, ConditionList& conditions) override;
  bool IsFourChannel() const override { return true; }

  // "MEAS_NO_MEAS_BITS" naming every terminal 1 to 16 of data port 1 that is not in sync.
  virtual ExState CheckSync(Measurement& measurement, ConditionList& conditions);
  // The sums of the error counters of modules 2 to 9: compared, errors, and the two others.
  virtual ExState ReadErrorCounts(Measurement& measurement, double& c1, double& c2, double& c4,
                                  double& c3, ConditionList& conditions);
  // The thresholds below and above start, 0.001 apart and at most 5 V away, up to which the
  // analyzer sees no errors.
  virtual ExState FindThresholdEdges(Measurement& measurement, double start, double& low,
                                     double& high, ConditionList& conditions);
  virtual ExState SetThreshold(Measurement& measurement, double value, ConditionList& conditions);
  virtual ExState GetThreshold(Measurement& measurement, double& value, ConditionList& conditions);
  virtual ExState SetDelay(Measurement& measurement, double value, ConditionList& conditions);
  virtual ExState GetDelay(Measurement& measurement, double& value, ConditionList& conditions);

  const Dstring& ModuleSuffix() const { return moduleSuffix_; }

protected:
  // The commands to the analyzer system and the counter fetch of one module.
  virtual ExState Ask(Measurement& measurement, const Dstring& command, Dstring& answer,
                      ConditionList& conditions);
  virtual ExState Send(Measurement& measurement, const Dstring& command,
                       ConditionList& conditions);
  virtual ExState FetchModuleCounts(Measurement& measurement, unsigned long module,
                                    DataParcel& answer, ConditionList& conditions);
  // The wait between two reads of the counters.
  virtual void Pause();
  // "%s" replaced by the module suffix, then the tail.
  Dstring WithModule(const char* format, const char* tail = "") const;

private:
  using Sums = double[4];
  // A setting of connector 1 by its header: set to a value, or asked and read as a number.
  ExState SendSetting(Measurement& measurement, const char* header, double value,
                      ConditionList& conditions);
  ExState AskSetting(Measurement& measurement, const char* header, double& value,
                     ConditionList& conditions);
  // The state of a sweep between calls; a run's first step starts it afresh.
  struct Sweep {
    double position = 0.0;
    double previousPosition = 0.0;
    unsigned multiplier = 1;
    double step = 0.0;
    double previousRatio = 0.0;
    double period = 0.0;
    Sums baseline = {0.0, 0.0, 0.0, 0.0};
    bool baselinePending = false;
    double threshold = 0.0;
    double previousThreshold = 0.0;
    unsigned long point = 0;
    double reference = 0.0;
    double low = 0.0;
    double high = 0.0;
    double middle = 0.0;
  };

  ExState ReadSums(Measurement& measurement, Sums sums, ConditionList& conditions);
  bool StepComplete(const Sums sums) const;
  // False when the point is dropped: the sweep variable is back at its previous value.
  bool KeepPoint(int runKind, const Sums point);
  double Parameter(unsigned long item) const;
  // The sweep variable's next value (the threshold with `level`, else the delay), set, and
  // the baseline read.
  ExState NextSweepValue(Measurement& measurement, bool level, DataParcel& out,
                         ConditionList& conditions);
  // True with the point (the sums less the baseline) once the step is complete and the point
  // kept; state holds a failed read.
  bool MeasuredPoint(Measurement& measurement, int runKind, Sums point, ExState& state,
                     ConditionList& conditions);
  // The counts and the point's mark; a finished point finishes the terminal.
  void EndPoint(DataParcel& out, const Sums point, bool finished);
  ExState DelaySweep(Measurement& measurement, int runKind, DataParcel& out,
                     ConditionList& conditions);
  ExState LevelSweep(Measurement& measurement, DataParcel& out, ConditionList& conditions);
  ExState MaskPoint(Measurement& measurement, DataParcel& out, ConditionList& conditions);
  ExState ErrorCounts(Measurement& measurement, DataParcel& out, ConditionList& conditions);
  ExState ReadPeriod(Measurement& measurement, ConditionList& conditions);
  // The end of a call: finished, and the state; also the run's failures.
  ExState Finish(DataParcel& out, ExState state);

  Dstring moduleSuffix_;
  Dstring savedThreshold_;
  Dstring savedDelay_;
  Sweep sweep_;
};

// The variant that keeps the instrument library "visa32.dll" loaded during a run and leaves
// the delay alone; its threshold commands carry no module suffix.
class MeasPort4xG_edl : public MeasPort4xG {
public:
  MeasPort4xG_edl(const Dstring& kind, const Dstring& name, const Dstring& type,
                  unsigned species, int index, unsigned uid,
                  LibraryLoader& loader = SystemLibraryLoader());

  std::unique_ptr<MeasPort> Clone() const override;
  ExState PrepareRun(Measurement& measurement, ConditionList& conditions) override;
  ExState FinishRun(Measurement& measurement, ConditionList& conditions) override;
  ExState SetDelay(Measurement&, double, ConditionList&) override { return 0; }
  ExState GetDelay(Measurement&, double&, ConditionList&) override { return 0; }

  void* Library() const { return library_; }

private:
  LibraryLoader& loader_;
  void* library_ = nullptr;
};
