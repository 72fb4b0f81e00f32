// dralvexapplicationaccess.h - the instrument steps of a measurement on the parallel tester
#pragma once

#include <memory>

#include "rigmodel/applicationaccess.h"
#include "rigmodel/commitem.h"

// Every step is one command of the instrument application of the system the caller names,
// compiled once against the measurement's analyzer system; the steps that only the serial
// tester has do nothing here.
class DralvexApplicationAccess : public ApplicationAccess {
public:
  // The set commands, in the order they are compiled (before the queries).
  enum SetCommand : int {
    Block, Unblock, Trigger, Parameters, SweepDelay, Threshold, DataInvolved, PulseInvolved,
    Force, Capture, CCapture, ECapture, ECount,
    SetCount
  };

  using ApplicationAccess::ApplicationAccess;

  ExState CompileCommands(ConditionList& conditions) override;
  ExState SetAnalyzerSync(const Dstring& system, unsigned mode,
                          ConditionList& conditions) override;
  ExState BlockSystem(const Dstring& system, ConditionList& conditions) override;
  ExState UnblockSystem(const Dstring& system, ConditionList& conditions) override;
  ExState LockInterface(const Dstring& system, ConditionList& conditions) override;
  ExState UnlockInterface(const Dstring& system, ConditionList& conditions) override;
  ExState SetAnalyzerStopFlag(const Dstring& system, unsigned value,
                              ConditionList& conditions) override;
  ExState QueryAnalyzerStopFlag(const Dstring& system, unsigned& value,
                                ConditionList& conditions) override;
  ExState TriggerMeasurement(const Dstring& system, ConditionList& conditions) override;
  ExState SetMeasurementParameters(const Dstring& system, DataParcel arguments,
                                   ConditionList& conditions) override;
  ExState SetTermSweepDelay(const Dstring& system, DataParcel& suffixes,
                            ConditionList& conditions, double delay) override;
  ExState PassThrough(Query query, const Dstring& system, DataParcel& suffixes,
                      DataParcel& arguments, DataParcel& answer,
                      ConditionList& conditions) override;
  ExState SetDataTermThreshold(const Dstring& system, DataParcel& suffixes,
                               DataParcel& arguments, ConditionList& conditions,
                               int& applicationState) override;
  ExState SetDataTermInvolved(const Dstring& system, DataParcel& suffixes,
                              DataParcel& arguments, ConditionList& conditions) override;
  ExState SetPulseTermInvolved(const Dstring& system, DataParcel& suffixes,
                               DataParcel& arguments, ConditionList& conditions) override;
  ExState ForceSequence(const Dstring& system, ConditionList& conditions) override;
  ExState ConfigureCapture(const Dstring& system, unsigned kind,
                           ConditionList& conditions) override;
  ExState SetGeneratorContinuous(unsigned on, ConditionList& conditions) override;
  ExState SetAnalyzerContinuous(unsigned on, ConditionList& conditions) override;
  ExState FetchControl(bool start, ConditionList& conditions) override;
  ExState SwitchErrorLocationOff(ConditionList& conditions) override;
  ExState ReserveMeasurementType(unsigned type, ConditionList& conditions) override;
  ExState ReleaseMeasurementType(unsigned type, ConditionList& conditions) override;
  ExState AbortAnalyzerMeasurement(ConditionList& conditions) override;

  // The command texts, for the compile and for tests.
  static const char* SetText(SetCommand command);
  static const char* QueryText(Query query);
  const CommItem& SetItem(SetCommand command) const { return sets_[command]; }
  const CommItem& QueryItem(Query query) const { return queries_[query]; }

private:
  // A set with the suffix parcel [system] and the given arguments; 0 for negative states.
  ExState SystemSet(SetCommand command, const Dstring& system, DataParcel& arguments,
                    ConditionList& conditions);
  ExState Set(SetCommand command, const Dstring& system, DataParcel& suffixes,
              DataParcel& arguments, ConditionList& conditions, int& applicationState);
  // The same, the application's own state not wanted.
  ExState Set(SetCommand command, const Dstring& system, DataParcel& suffixes,
              DataParcel& arguments, ConditionList& conditions);

  CommItem sets_[SetCount];
  CommItem queries_[QueryCount];
};

// The access of a new measurement: the serial tester's inside its firmware program, else the
// parallel tester's.
std::unique_ptr<ApplicationAccess> CreateApplicationAccess(Measurement& measurement);
