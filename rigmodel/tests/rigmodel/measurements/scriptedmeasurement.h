// scriptedmeasurement.h - test helper: a measurement kind whose steps a test scripts
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "rigmodel/measurement.h"
#include "rigmodel/measurementkinds.h"

// What the scripted kind does and what it saw. One script serves every scripted measurement
// of a test; Reset returns it to a run of one clean step that passes.
struct MeasurementScript {
  std::atomic<int> prepareState{0};
  std::atomic<bool> needsStart{false};
  std::atomic<int> steps{1};         // RunSteps until done; negative: never done
  std::atomic<int> stepState{0};
  std::atomic<int> stepSleepMs{0};
  std::atomic<int> verdict{1};
  // The part of the run that throws std::out_of_range, as a library call on a bad argument does:
  // 0 none, 1 every RunStep, 2 FinishRun.
  std::atomic<int> throwsIn{0};
  std::atomic<float> progress{-1.0f};  // reported from the first step on when 0 or more
  std::string stepCommand;             // sent to the analyzer system in every step, when set
  std::atomic<bool> readsPorts{false};  // the initialisation reads both port lists
  std::atomic<bool> bothPortKinds{false};  // UPORts (sub code 0) may take ALL
  // A kind query of this sub code takes the analyzer system's application in hand, says so,
  // waits for ReleaseQuery (at most 300 ms) and then asks that application for the client's
  // error list, as a command working on the application does.
  std::atomic<int> holdQuerySub{-1};

  std::atomic<int> stepsRun{0};
  std::atomic<int> created{0};
  std::atomic<int> destroyedWhileRunning{0};
  std::mutex seenLock;
  std::vector<int> setSubs;    // sub codes of the kind's set commands
  std::vector<int> querySubs;  // sub codes of the kind's queries, answered as text
  Measurement* last = nullptr;  // the most recently created measurement

  void Reset();
  void WaitUntilQueryHeld();
  void ReleaseQuery();
  bool HeldQueryEnded();

  std::mutex holdLock;
  std::condition_variable holdChanged;
  bool queryHeld = false;
  bool queryReleased = false;
  bool heldQueryEnded = false;
};

MeasurementScript& Script();

// Registers the scripted kind under op code (every op code 1 to 6 when 0) and gives the kinds
// their own factories back at the end.
class ScopedScriptedKind {
public:
  explicit ScopedScriptedKind(int opCode = 0);
  ~ScopedScriptedKind();

private:
  int opCode_;
  MeasurementFactory replaced_[7] = {};  // the kinds' own factories, given back at the end
};

// The scripted kind itself, for tests that build a measurement without the manager's CREate?.
class ScriptedMeasurement : public Measurement {
public:
  using Measurement::Measurement;
  ~ScriptedMeasurement() override;

  ExState PrepareRun(bool& needsStart, ConditionList& conditions) override;
  ExState RunStep(bool& done, ConditionList& conditions) override;
  ExState FinishRun(int& passFail, ConditionList& conditions) override;
  ExState Prepare(ConditionList& conditions) override;
  ExState Initialize(ConditionList& conditions) override;
  ExState SetKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                         ConditionList& conditions) override;
  ExState QueryKindCommand(int subCode, DataParcel& suffixes, DataParcel& arguments,
                           DataParcel& answer, ConditionList& conditions) override;

private:
  void HoldQuery();

  int stepsDone_ = 0;
};
