// measurementrun.cpp - GO, the run thread, ABORt and OPC? of a measurement
#include <algorithm>
#include <system_error>
#include <thread>

#include "basetypes/faultcontainment.h"
#include "basetypes/osthread.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "parser/parserclass.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"

namespace {

const char* const kGeneratorOn = ":sgen:glob:init:cont on";
const char* const kGeneratorOff = ":sgen:glob:init:cont off";
constexpr unsigned long kConnectionPollMs = 20;  // how soon OPC? BLOCk notices a gone client

// A part of a run on the run thread, which nobody joins: a fault that throws ends the run with
// its condition instead of leaving the thread and ending the server.
template <typename Part>
ExState Contained(Part part, ConditionList& conditions) {
  return ContainFault("MEAS_RUN_FAULT", conditions, part);
}

}  // namespace

ExState Measurement::FailStart(ExState worst, bool releaseType, ConditionList& conditions) {
  if (releaseType)
    worst = std::max(worst, access_->ReleaseMeasurementType(measurementKindCode_, conditions));
  worst = std::max(worst, UnlockSystems(analyzerSystem_, generatorSystem_, conditions));
  runActive_.store(0);
  runState_.store(PROGRAM);
  runEnded_.Set();
  return worst;
}

ExState Measurement::Start(ConditionList& conditions, bool noStartStop) {
  stopRequested_.store(0);
  runConditions_.remove();
  runState_.store(RUNNING);
  passFail_.store(UNKNOWN);
  const bool serialTester = IsLumiFirmwareProcess() != 0;

  ExState worst = 0;
  if (!serialTester) {
    worst = SendToSystem(analyzerSystem_, ":syst:cli:lock", conditions);
    if (worst < 2 && generatorSystem_ != analyzerSystem_) {
      worst = std::max(worst, SendToSystem(generatorSystem_, ":syst:cli:lock", conditions));
      if (worst >= 2) SendToSystem(analyzerSystem_, ":syst:cli:unl", conditions);
    }
    if (worst >= 2) {
      runState_.store(PROGRAM);
      return worst;
    }
  }

  bool generatorWasRunning = false;
  bool analyzerWasRunning = false;
  if (noStartStop) {
    auto running = [this](const Dstring& system) {
      Dstring answer;
      CallSystem(system, ":SGEN:GLOB:INIT:CONT?", answer, runConditions_);
      return answer == "ON";
    };
    generatorWasRunning = running(generatorSystem_);
    analyzerWasRunning =
        analyzerSystem_ != generatorSystem_ ? running(analyzerSystem_) : generatorWasRunning;
  }
  if (!serialTester && !noStartStop) {
    worst = std::max(worst, StopSystems(false, false, conditions));
    if (worst >= 2) return FailStart(worst, false, conditions);
  }
  bool needsStart = false;
  worst = std::max(worst, PrepareRun(needsStart, conditions));
  if (worst >= 2) return FailStart(worst, true, conditions);
  if (needsStart) {
    worst = std::max(worst, StartSystems(generatorWasRunning, analyzerWasRunning, conditions));
    if (worst >= 2) return FailStart(worst, true, conditions);
  }

  runActive_.store(1);
  threadStarted_.Reset();
  runEnded_.Reset();
  try {
    std::thread(&Measurement::RunThread, this, generatorWasRunning, analyzerWasRunning).detach();
  } catch (const std::system_error&) {
    // No thread: nothing runs, so what GO locked and stopped is given back here.
    if (!serialTester) StopSystems(generatorWasRunning, analyzerWasRunning, conditions);
    return FailStart(2, true, conditions);
  }
  threadStarted_.Wait();
  return worst;
}

ExState Measurement::StartSystems(bool generatorWasRunning, bool analyzerWasRunning,
                                  ConditionList& conditions) {
  if (IsLumiFirmwareProcess() != 0) return access_->SetAnalyzerContinuous(1, conditions);
  const Dstring& first = generatorSystem_ == delayedSystem_ ? analyzerSystem_ : generatorSystem_;
  ExState worst = 0;
  if (!generatorWasRunning) {
    worst = SendToSystem(first, kGeneratorOn, conditions);
    if (worst >= 2) return worst;
  }
  if (delayedSystem_ != first) {
    if (delay_ > 0.0f) PortableSleep(delay_);
    if (!analyzerWasRunning)
      worst = std::max(worst, SendToSystem(delayedSystem_, kGeneratorOn, conditions));
  }
  return worst;
}

ExState Measurement::StopSystems(bool generatorWasRunning, bool analyzerWasRunning,
                                 ConditionList& conditions) {
  if (IsLumiFirmwareProcess() != 0) return access_->SetAnalyzerContinuous(0, conditions);
  ExState worst = 0;
  if (!analyzerWasRunning) worst = SendToSystem(analyzerSystem_, kGeneratorOff, conditions);
  if (generatorSystem_ != analyzerSystem_ && !generatorWasRunning)
    worst = std::max(worst, SendToSystem(generatorSystem_, kGeneratorOff, conditions));
  return worst;
}

void Measurement::RunThread(bool generatorWasRunning, bool analyzerWasRunning) {
  ExState worst = 0;
  runLock_.Get();
  threadStarted_.Set();
  bool done = false;
  while (stopRequested_.load() == 0 && !done && worst < 2)
    worst = std::max(worst, Contained([&] { return RunStep(done, runConditions_); }, runConditions_));
  worst = std::max(worst, Contained([&] {
    return IsLumiFirmwareProcess() != 0
               ? StartSystems(generatorWasRunning, analyzerWasRunning, runConditions_)
               : StopSystems(generatorWasRunning, analyzerWasRunning, runConditions_);
  }, runConditions_));
  int verdict = passFail_.load();
  worst = std::max(worst, Contained([&] { return FinishRun(verdict, runConditions_); }, runConditions_));
  passFail_.store(verdict);
  worst = std::max(worst, Contained([&] {
    return UnlockSystems(analyzerSystem_, generatorSystem_, runConditions_);
  }, runConditions_));
  ParserClass::ThreadIsTerminating();
  runState_.store(worst != 0 ? ERROR : PROGRAM);
  runActive_.store(0);
  runEnded_.Set();
  // Nothing of the measurement is touched after this: a waiter may delete it at once.
  runLock_.Release();
}

void Measurement::StopAndWait() {
  stopRequested_.store(1);
  runLock_.Get();
  runLock_.Release();
}

ExState Measurement::Abort(ConditionList& conditions) {
  ExState worst = 0;
  if (IsLumiFirmwareProcess() != 0) {
    worst = std::max(0, access_->ReleaseMeasurementType(measurementKindCode_, conditions));
    worst = std::max(worst, access_->AbortAnalyzerMeasurement(conditions));
  }
  StopAndWait();
  return worst;
}

ExState Measurement::WaitOrPoll(unsigned mode, int& answer,
                                const std::atomic<bool>& connectionGone) {
  answer = 0;
  if (mode == 0) {
    while (runEnded_.Wait(kConnectionPollMs) != EventObj::WaitSignalled) {
      if (connectionGone.load()) return 0;
    }
    // The run lock is free once the thread has ended.
    runLock_.Get();
    runLock_.Release();
    answer = 1;
  } else if (mode == 1) {
    answer = RunActive() ? 0 : 1;
  }
  return 0;
}
