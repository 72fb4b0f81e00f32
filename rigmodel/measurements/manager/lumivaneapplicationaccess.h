// lumivaneapplicationaccess.h - the instrument steps of a measurement on the serial tester
#pragma once

#include "rigmodel/applicationaccess.h"
#include "rigmodel/commitem.h"

// Inside the serial tester's firmware program the measurements drive the serial tester
// application, which has none of the parallel tester's port commands. The access translates a
// step into the serial tester's own command where one exists, answers the port queries with
// fixed values that present the tester as one data port with one terminal on "0101001" (and
// one pulse port), and adds the serial tester's own steps: the analyzer's reservation for one
// measurement type, its synchronisation and stop flag, the continuous runs, and the periodic
// result fetch that stops while a system is blocked. The sets it sends carry a quiet mark, so
// that the application does not pass them on to its other clients.
class LumivaneApplicationAccess : public ApplicationAccess {
public:
  // The compiled commands, sets first.
  enum Command : int {
    Block, Unblock, InterfaceLock, InterfaceUnlock, StopFlag, Parameters, Trigger, InputDelay,
    Sync, Threshold, GeneratorContinuous, AnalyzerContinuous, FetchStart, FetchStop,
    ErrorLocation, AbortMeasurement, TypeRunning,
    StopFlagQuery, InputDelayQuery, ThresholdQuery, InputModeQuery, JitterLength, JitterData,
    OutputLevelFetch, OutputTimingFetch, EyeFetch, MaskFetch, Frequency, FrequencyRange,
    TypeRunningQuery,
    CommandCount
  };
  // The mark of a command that the application keeps to itself.
  static constexpr int kQuiet = 16;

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
  ExState SetDataTermInvolved(const Dstring&, DataParcel&, DataParcel&,
                              ConditionList&) override {
    return 0;
  }
  ExState SetPulseTermInvolved(const Dstring&, DataParcel&, DataParcel&,
                               ConditionList&) override {
    return 0;
  }
  ExState ForceSequence(const Dstring&, ConditionList&) override { return 0; }
  ExState ConfigureCapture(const Dstring&, unsigned, ConditionList&) override { return 0; }
  ExState SetGeneratorContinuous(unsigned on, ConditionList& conditions) override;
  // Only while continuousControlEnabled.
  ExState SetAnalyzerContinuous(unsigned on, ConditionList& conditions) override;
  ExState FetchControl(bool start, ConditionList& conditions) override;
  ExState SwitchErrorLocationOff(ConditionList& conditions) override;
  // Refused while the frequency range is LOW or another measurement type holds the analyzer.
  ExState ReserveMeasurementType(unsigned type, ConditionList& conditions) override;
  // Only the holder's own type gives the analyzer free again.
  ExState ReleaseMeasurementType(unsigned type, ConditionList& conditions) override;
  ExState AbortAnalyzerMeasurement(ConditionList& conditions) override;

  static const char* Text(Command command);
  const CommItem& Item(Command command) const { return items_[command]; }

private:
  // One set; with `transaction` between a begin and an end on the system, the end running
  // also after a failed set.
  ExState Send(Command command, const Dstring& system, DataParcel& suffixes,
               DataParcel& arguments, bool transaction, ConditionList& conditions,
               int* applicationState = nullptr);
  // The set with the suffix parcel [system] or [system, 1].
  ExState SendTo(Command command, const Dstring& system, bool numbered, DataParcel arguments,
                 bool transaction, ConditionList& conditions);
  ExState Ask(Command command, const Dstring& system, DataParcel& suffixes,
              DataParcel& arguments, DataParcel& answer, ConditionList& conditions);
  // [system, 1]; then the first answer item as an unsigned number.
  ExState AskNumber(Command command, unsigned long& value, ConditionList& conditions);

  CommItem items_[CommandCount];
};
