// applicationaccess.h - the instrument steps of a measurement, whichever tester serves them
#pragma once

#include "basetypes/exstate.h"

class ConditionList;
class DataParcel;
class Dstring;
class Measurement;

// Every instrument step of a measurement goes through one access object that the measurement
// owns. An implementation compiles its command texts once (CompileCommands, at the
// measurement's initialisation) and then runs each step as a direct Set or Query of the target
// application with parcels: no command text is built or parsed during a run. Every operation
// answers 0 or 2 (never negative) and appends its conditions to the list it is given.
//   access.CompileCommands(conditions);
//   access.PassThrough(ApplicationAccess::DataPortCount, system, suffixes, args, answer, c);
class ApplicationAccess {
public:
  // The queries that hand the caller's suffix, argument and answer parcels to one compiled
  // query of the system unchanged.
  enum Query : int {
    GeneratorState, SyncAvailable, SyncUsed, SyncMode, SyncAlignmentList, SystemPeriod,
    DataPortCount, DataPortUid, DataPortType, DataPortSpecies, DataPortMux, DataPortName,
    DataTermConnection, DataTermCount, DataTermUid, DataTermName, DataTermModuleType,
    DataTermSweepDelay, DataTermSweepAvailable, DataTermSync, DataTermThreshold,
    DataTermInputMode, DataTermInputType, DataTermInvolved,
    PulsePortCount, PulsePortUid, PulsePortType, PulsePortSpecies, PulsePortMux, PulsePortName,
    PulseTermConnection, PulseTermCount, PulseTermUid, PulseTermName, PulseTermInvolved,
    ActualInputDelay, DirtyFlags, ErrorCounts, DecisionThreshold, OutputLevel, OutputTiming,
    BerCounts, EyeDiagram, FastEyeMask, CaptureConfiguration, JitterMemoryLength,
    JitterMemoryData,
    QueryCount
  };

  explicit ApplicationAccess(Measurement& measurement) : measurement_(measurement) {}
  virtual ~ApplicationAccess() = default;
  ApplicationAccess(const ApplicationAccess&) = delete;
  ApplicationAccess& operator=(const ApplicationAccess&) = delete;

  // Compiles every command text; stops at the first that fails and returns its state.
  virtual ExState CompileCommands(ConditionList& conditions) = 0;

  virtual ExState SetAnalyzerSync(const Dstring& system, unsigned mode,
                                  ConditionList& conditions) = 0;  // 0 off, 1 on, 2 once
  virtual ExState BlockSystem(const Dstring& system, ConditionList& conditions) = 0;
  virtual ExState UnblockSystem(const Dstring& system, ConditionList& conditions) = 0;
  virtual ExState LockInterface(const Dstring& system, ConditionList& conditions) = 0;
  virtual ExState UnlockInterface(const Dstring& system, ConditionList& conditions) = 0;
  virtual ExState SetAnalyzerStopFlag(const Dstring& system, unsigned value,
                                      ConditionList& conditions) = 0;
  // Nonzero value: the analyzer stopped.
  virtual ExState QueryAnalyzerStopFlag(const Dstring& system, unsigned& value,
                                        ConditionList& conditions) = 0;
  virtual ExState TriggerMeasurement(const Dstring& system, ConditionList& conditions) = 0;
  // arguments: one expression item, the measurement parameters.
  virtual ExState SetMeasurementParameters(const Dstring& system, DataParcel arguments,
                                           ConditionList& conditions) = 0;
  // The delay goes out as a single-precision float.
  virtual ExState SetTermSweepDelay(const Dstring& system, DataParcel& suffixes,
                                    ConditionList& conditions, double delay) = 0;
  virtual ExState PassThrough(Query query, const Dstring& system, DataParcel& suffixes,
                              DataParcel& arguments, DataParcel& answer,
                              ConditionList& conditions) = 0;
  // applicationState: what the application itself answered.
  virtual ExState SetDataTermThreshold(const Dstring& system, DataParcel& suffixes,
                                       DataParcel& arguments, ConditionList& conditions,
                                       int& applicationState) = 0;
  virtual ExState SetDataTermInvolved(const Dstring& system, DataParcel& suffixes,
                                      DataParcel& arguments, ConditionList& conditions) = 0;
  virtual ExState SetPulseTermInvolved(const Dstring& system, DataParcel& suffixes,
                                       DataParcel& arguments, ConditionList& conditions) = 0;
  virtual ExState ForceSequence(const Dstring& system, ConditionList& conditions) = 0;
  // kind 5 capture, 6 CCAPture, 7 ECAPture, 8 error count; arguments are the mode's
  // parameters as its command takes them, none for the application's defaults.
  virtual ExState ConfigureCapture(const Dstring& system, unsigned kind, DataParcel& arguments,
                                   ConditionList& conditions) = 0;
  virtual ExState SetGeneratorContinuous(unsigned on, ConditionList& conditions) = 0;
  virtual ExState SetAnalyzerContinuous(unsigned on, ConditionList& conditions) = 0;
  virtual ExState FetchControl(bool start, ConditionList& conditions) = 0;
  virtual ExState SwitchErrorLocationOff(ConditionList& conditions) = 0;
  // Measurement types of the serial tester: 0 none, 1 output timing, 2 output level, 3 eye,
  // 4 error location capture, 5 fast eye mask, 6 spectral jitter, 7 burst synchronisation.
  virtual ExState ReserveMeasurementType(unsigned type, ConditionList& conditions) = 0;
  virtual ExState ReleaseMeasurementType(unsigned type, ConditionList& conditions) = 0;
  virtual ExState AbortAnalyzerMeasurement(ConditionList& conditions) = 0;

  // Set once by the spectral jitter measurement's initialisation; read by the serial tester.
  bool continuousControlEnabled = false;

protected:
  Measurement& measurement_;
};

// The first occurrence of pattern in text, or null; an empty or null pattern, or a null text,
// gives text.
const char* FindSubstring(const char* text, const char* pattern);
