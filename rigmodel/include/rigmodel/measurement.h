// measurement.h - the base of every measurement kind: systems, run control and system access
#pragma once

#include <atomic>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/eventobj.h"
#include "basetypes/exstate.h"
#include "basetypes/mutex.h"

class ApplicationAccess;
class DataParcel;
class MeasurementManager;
class ParserApplication;
class ParserClass;
class PortList;
struct CommItem;

// One measurement that a client created with CREate?. It works on an analyzer system and a
// generator system (handle texts of instrument applications, possibly the same) and drives them
// as its client: by command text through the parser, or by commands compiled once and passed
// to the application directly. GO (Start) locks both systems for the client, stops their
// continuous run, lets the kind prepare and runs the kind's steps on a thread of its own until
// the kind is done, is stopped, or a step fails; the thread then stops the systems again, lets
// the kind judge pass or fail and unlocks the systems.
//   Measurement* m = factory(client, manager, "DEMO", "DEMO", "DEMO", 0.0f);
//   if (m->Initialize(conditions) == 0) m->Start(conditions, false);
class Measurement {
public:
  // STATe? words.
  enum RunStates : int { PROGRAM = 0, RUNNING = 1, FINISHED = 2, ABORTED = 3, ERROR = 4,
                         SYNCHRONIZING = 5, HALTED = 6 };
  // Pass/fail verdicts.
  enum Verdicts : int { FAILED = 0, PASSED = 1, UNKNOWN = 2 };

  Measurement(int client, MeasurementManager& manager, const Dstring& analyzerSystem,
              const Dstring& generatorSystem, const Dstring& delayedSystem, float delay);
  // Does not stop a run: the owner stops it first (StopAndWait).
  virtual ~Measurement();
  Measurement(const Measurement&) = delete;
  Measurement& operator=(const Measurement&) = delete;

  // What the kinds supply.
  virtual ExState QueryMeasurementPossible(DataParcel& suffixes, DataParcel& answer,
                                           ConditionList& conditions);  // answers 1
  virtual ExState PrepareRun(bool& needsStart, ConditionList& conditions) = 0;
  virtual ExState RunStep(bool& done, ConditionList& conditions) = 0;
  virtual ExState FinishRun(int& passFail, ConditionList& conditions) = 0;
  virtual ExState Prepare(ConditionList& conditions) = 0;
  // Binds the systems' applications and compiles the access's commands; a kind's override
  // calls it first.
  virtual ExState Initialize(ConditionList& conditions);
  // The kind's own set and query commands (sub codes of its op code); the base serves none.
  virtual ExState SetKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                                 ConditionList& conditions);
  virtual ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                                   DataParcel& answer, ConditionList& conditions);
  // UPORts took a new kind; the base has nothing to follow up.
  virtual ExState UsedPortsChanged(ConditionList&) { return 0; }
  // DATA:AVAilable? of a data or pulse terminal (suffixes: handle, number, port, terminal):
  // the points stored.
  virtual ExState QueryDataAvailable(bool pulse, DataParcel& suffixes, DataParcel& answer,
                                     ConditionList& conditions);

  // The port lists: the GENeric port and terminal commands (involvement sets, LIST:REFResh,
  // the list, port and terminal queries) by their sub codes. Suffixes: the measurement's
  // handle, its number, the port and the terminal.
  ExState SetPortCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                         ConditionList& conditions);
  ExState QueryPortCommand(int subCode, DataParcel& suffixes, DataParcel& answer,
                           ConditionList& conditions);
  // Empties the list and reads it again from the analyzer system (kind 2 pulse ports, else
  // data ports); a failure leaves it empty.
  ExState RefreshPortList(int kind, PortList& list, ConditionList& conditions);
  // Sub code 14 the data list, 15 the pulse list; others nothing.
  ExState RefreshPortListByCode(int subCode, ConditionList& conditions);
  // 1 when the ports read afresh equal the list (sub 26 data, 35 pulse), else 0.
  ExState QueryPortListValid(int subCode, DataParcel& answer, ConditionList& conditions);
  // UPORts: kind 0 electrical, 1 optical, 2 both, checked against what the kind allows; every
  // terminal of both lists ends up not involved.
  ExState SetUsedPorts(unsigned kind, bool electrical, bool optical, bool both,
                       ConditionList& conditions);
  ExState ClearInvolvement(PortList& list, int stepKind, ConditionList& conditions);
  // Whether the used-port kind admits ports of the species (0 electrical, 1 optical).
  static bool SpeciesAllowed(int usedKind, unsigned species);
  int UsedPortKind() const { return usedPortKind_.load(); }
  PortList& DataPorts() { return *dataPorts_; }
  PortList& PulsePorts() { return *pulsePorts_; }

  // Port discovery and involvement on a system; kind 2 pulse ports, else data ports.
  ExState ReadPortList(const Dstring& system, int kind, PortList& list, ConditionList& conditions);
  ExState ReadPorts(const Dstring& system, unsigned count, int kind, PortList& list,
                    ConditionList& conditions);
  ExState InvolveTerminal(const Dstring& system, DataParcel& suffixes, DataParcel& arguments,
                          int kind, PortList& list, ConditionList& conditions);
  ExState InvolvePort(const Dstring& system, DataParcel& suffixes, DataParcel& arguments,
                      int kind, PortList& list, ConditionList& conditions);
  // The thresholds of the involved terminals of the output data ports, as three parallel
  // lists; and their writing back (every entry values[0] with sameValue).
  ExState ReadInvolvedThresholds(const Dstring& system, PortList& list, DataParcel& ports,
                                 DataParcel& terminals, DataParcel& values,
                                 ConditionList& conditions);
  ExState WriteThresholds(const Dstring& system, DataParcel& ports, DataParcel& terminals,
                          DataParcel& values, bool sameValue, ConditionList& conditions);

  // Walks over the terminals of a port list and polls of the analyzer system's program and
  // synchronisation state, shared by the kinds' checks and runs. Ports and terminals count
  // from 1; an output port has the type "OUTPUT_PORT". Each stops at its first state of 2.
  // The instrument learns the involvement of every terminal of every port.
  ExState WriteInvolvement(const Dstring& system, PortList& list, ConditionList& conditions);
  // The system period divided by the multiplexer ratio of the first connected output terminal
  // (involved unless includeUninvolved).
  ExState ReadBitPeriod(const Dstring& system, PortList& list, bool includeUninvolved,
                        double& period, ConditionList& conditions);
  // Every involved output terminal reports one multiplexer ratio; kind 2 asks pulse ports.
  ExState CheckPortFrequencies(const Dstring& system, PortList& list, int kind,
                               ConditionList& conditions);
  ExState CheckSweepDelays(const Dstring& system, PortList& list, ConditionList& conditions);
  ExState SetSweepDelays(const Dstring& system, PortList& list, double delay,
                         ConditionList& conditions);
  ExState CheckInvolvedTerminals(PortList& list, ConditionList& conditions);
  // The input threshold of the first connected output terminal of the used species.
  ExState ReadFirstThreshold(const Dstring& system, PortList& list, bool includeUninvolved,
                             double& threshold, bool& found, ConditionList& conditions);
  // Whether the analyzer takes both values as thresholds of the involved output terminals
  // (relative: added to each terminal's present one); the present ones are written back.
  ExState TryThresholds(const Dstring& system, PortList& list, double first, double second,
                        bool relative, ConditionList& conditions);
  ExState CheckFrontEndModeForEye(const Dstring& system, PortList& list,
                                  ConditionList& conditions);
  // Selects the output terminals that the synchronisation aligns.
  ExState ReadSyncAlignment(const Dstring& system, PortList& list, ConditionList& conditions);
  ExState QueryAllOutputTermsInSync(const Dstring& system, bool& inSync,
                                    ConditionList& conditions);
  // The absolute-timing flag: 0 only while the analyzer's synchronisation is available, used
  // and in mode 0.
  ExState QueryTimingAbsolute(ConditionList& conditions);
  ExState CheckProgramState(const Dstring& system, ConditionList& conditions);
  ExState PollProgramState(const Dstring& system, bool& running, ConditionList& conditions);
  ExState PollSynchronisation(const Dstring& system, bool& mayMeasure,
                              ConditionList& conditions);
  // Adds the offset to the first value of every record of `stride` values.
  static void AddTimeOffset(double offset, DataParcel& values, unsigned stride);
  int TimingAbsolute() const { return timingAbsolute_.load(); }

  // Run control.
  ExState Start(ConditionList& conditions, bool noStartStop);  // GO
  ExState Abort(ConditionList& conditions);                    // ABORt
  // Asks the run to stop and returns once its thread has ended.
  void StopAndWait();
  // "KESS_MEAS_ACTIVE" (2) while a run is active.
  ExState CheckIdle(ConditionList& conditions) const;
  ExState StartSystems(bool generatorWasRunning, bool analyzerWasRunning,
                       ConditionList& conditions);
  ExState StopSystems(bool generatorWasRunning, bool analyzerWasRunning,
                      ConditionList& conditions);
  // OPC?: mode 0 BLOCk waits for the end of the run (answer 1) unless connectionGone turns
  // true first (answer 0); mode 1 NBLock answers 1 when no run is active; others answer 0.
  ExState WaitOrPoll(unsigned mode, int& answer, const std::atomic<bool>& connectionGone);
  bool RunActive() const { return runActive_.load() != 0; }
  int RunState() const { return runState_.load(); }
  // After a failed run: moves the run's conditions into queue and returns to PROGram.
  void TakeRunConditions(ConditionList& queue);

  // DSYStem and DSYStem?.
  ExState SetDelayedSystem(DataParcel& arguments, ConditionList& conditions);
  void QueryDelayedSystem(DataParcel& answer) const;
  float QueryProgress() const;             // -1 until the kind reports progress
  void SetProgress(float progress);        // kept only within 0 to 1
  ExState QueryPassed(int& answer, ConditionList& conditions) const;
  void AppendPeriod(DataParcel& answer) const;

  // The system access: commands to the analyzer or generator system as the owning client.
  ExState CallSystem(const Dstring& system, const Dstring& command, Dstring& answer,
                     ConditionList& conditions);
  ExState SendToSystem(const Dstring& system, const Dstring& command, ConditionList& conditions);
  ExState CompileSystemCommand(const Dstring& system, const Dstring& command, CommItem& item,
                               ConditionList& conditions);
  ExState BeginSystemTransaction(const Dstring& system, ConditionList& conditions);
  ExState EndSystemTransaction(const Dstring& system, ConditionList& conditions);
  ExState SetOnSystem(const Dstring& system, const CommItem& item, DataParcel& suffixes,
                      DataParcel& arguments, ConditionList& conditions, int& state);
  ExState QueryOnSystem(const Dstring& system, const CommItem& item, DataParcel& suffixes,
                        DataParcel& arguments, DataParcel& answer, ConditionList& conditions);
  bool IsSystemOwner() const;
  void ClaimSystem();
  // step kinds: 3 trigger, 4 parameters, 5 to 8 capture configuration; others nothing.
  ExState RunBlockedStep(const Dstring& system, DataParcel& suffixes, DataParcel& arguments,
                         int stepKind, ConditionList& conditions);
  ExState RunInTransaction(const Dstring& system, DataParcel& suffixes, DataParcel& arguments,
                           int stepKind, ConditionList& conditions);
  ExState ResetSystems(ConditionList& conditions);
  // The application bound to the analyzer or generator system, or null.
  ParserApplication* SystemApplication(const Dstring& system) const;
  bool UsesApplication(const ParserApplication* application) const;
  // The application of a system is about to be deleted: a run is stopped first (its end still
  // reaches the application) and then ends in ERRor; a command of the owner in progress ends;
  // both bindings go, and every later system access gives "MEAS_SYSTEM_HANDLE_DESTROYED" (2).
  void LoseSystems(const ParserApplication* application);
  // Turns an application's state into the measurement's: negative client codes give
  // "MEAS_ACCESS_ERROR", positive states move the call's own conditions (from firstNew on)
  // out of systemConditions; both 2. A state of 0 gives 0.
  static ExState TakeSystemResult(int state, ConditionList* systemConditions,
                                  unsigned long firstNew, ConditionList& conditions);
  ExState UnlockSystems(const Dstring& first, const Dstring& second, ConditionList& conditions);

  int Client() const { return client_; }
  const Dstring& AnalyzerSystem() const { return analyzerSystem_; }
  const Dstring& GeneratorSystem() const { return generatorSystem_; }
  ApplicationAccess& Access() { return *access_; }
  // The caller mark under which the measurement's commands reach the applications.
  int CallerTag() const { return callerTag_; }
  // Guards the terminals' stored results between the run thread and fetching clients.
  Mutex& ResultLock() { return resultLock_; }
  // Held by the owner's worker for the whole of a MEAS command on the measurement, so that
  // LoseSystems does not take an application away in the middle of one.
  Mutex& CommandLock() { return commandLock_; }

protected:
  void SetRunState(int state) { runState_.store(state); }
  // The used-port kind a new measurement of the kind starts with.
  void PresetUsedPortKind(int kind) { usedPortKind_.store(kind); }
  bool StopRequested() const { return stopRequested_.load() != 0; }
  // A kind query's answer.
  static void AnswerNumber(DataParcel& answer, double value);
  static void AnswerWord(DataParcel& answer, unsigned value);
  // MTPossible? of a data terminal: whether its module can measure.
  ExState QueryDataTermPossible(DataParcel& suffixes, DataParcel& answer,
                                ConditionList& conditions);
  // FETC:DATA? of a data terminal (suffixes: handle, number, port, terminal; the argument the
  // most points to answer); relative adds the mask point values.
  ExState FetchTerminalData(DataParcel& suffixes, DataParcel& arguments, DataParcel& answer,
                            bool relative, ConditionList& conditions);

  // Set by every accepted change of a kind's parameters or of the involvement; the kinds'
  // parameter download clears it.
  void MarkParametersChanged() { parametersChanged_.store(true); }

  std::atomic<bool> parametersChanged_{true};
  std::atomic<bool> progressReported_{false};
  std::atomic<int> timingAbsolute_{1};
  std::atomic<float> ownProgress_{0.0f};
  // The share of the own progress in PROGress?, the rest being the data ports' mean progress.
  std::atomic<float> progressWeight_{1.0f};
  int measurementKindCode_ = 0;  // the serial tester's measurement type of the kind
  double bitPeriod_ = 0.0;

private:
  ParserClass& Parser() const;
  ExState RunStepKind(const Dstring& system, DataParcel& arguments, int stepKind,
                      ConditionList& conditions);
  ExState TransactionStep(const Dstring& system, bool begin, ConditionList& conditions);
  // Undoes what a failed GO locked and leaves the measurement idle.
  ExState FailStart(ExState worst, bool releaseType, ConditionList& conditions);
  void RunThread(bool generatorWasRunning, bool analyzerWasRunning);
  // "MEAS_SYSTEM_HANDLE_DESTROYED" (2) once LoseSystems has run, else 0.
  ExState CheckSystemsBound(ConditionList& conditions) const;

  // The involvement commands' shared checks: the port's species fits the used ports and the
  // port's terminal count.
  ExState CheckInvolvedPort(PortList& list, unsigned long port, unsigned long& terminals,
                            ConditionList& conditions);

  std::unique_ptr<ApplicationAccess> access_;
  std::unique_ptr<PortList> dataPorts_;
  std::unique_ptr<PortList> pulsePorts_;
  std::atomic<int> usedPortKind_{0};
  const int client_;
  MeasurementManager& manager_;
  const int callerTag_;
  ConditionList runConditions_;
  std::atomic<int> stopRequested_{0};
  Mutex runLock_;
  Mutex resultLock_;
  Mutex commandLock_;
  EventObj threadStarted_;
  EventObj runEnded_;  // set while no run thread is between its start and its end
  std::atomic<int> runState_{PROGRAM};
  std::atomic<int> passFail_{UNKNOWN};
  ParserApplication* analyzerApplication_ = nullptr;
  ParserApplication* generatorApplication_ = nullptr;
  std::atomic<bool> systemsLost_{false};
  Dstring lostSystem_;  // the system whose application went; set before systemsLost_
  Dstring analyzerSystem_;
  Dstring generatorSystem_;
  Dstring delayedSystem_;
  float delay_;
  std::atomic<int> runActive_{0};
};
