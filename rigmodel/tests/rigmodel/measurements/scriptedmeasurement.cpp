// scriptedmeasurement.cpp - the scripted measurement kind of the measurement tests
#include "scriptedmeasurement.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "parser/parserapplication.h"
#include "rigmodel/measurementkinds.h"

void MeasurementScript::Reset() {
  prepareState = 0;
  needsStart = false;
  steps = 1;
  stepState = 0;
  stepSleepMs = 0;
  verdict = 1;
  throwsIn = 0;
  progress = -1.0f;
  stepCommand.clear();
  readsPorts = false;
  bothPortKinds = false;
  holdQuerySub = -1;
  {
    std::lock_guard<std::mutex> hold(holdLock);
    queryHeld = queryReleased = heldQueryEnded = false;
  }
  stepsRun = 0;
  created = 0;
  destroyedWhileRunning = 0;
  std::lock_guard<std::mutex> hold(seenLock);
  setSubs.clear();
  querySubs.clear();
  last = nullptr;
}

void MeasurementScript::WaitUntilQueryHeld() {
  std::unique_lock<std::mutex> hold(holdLock);
  holdChanged.wait(hold, [this] { return queryHeld; });
}

void MeasurementScript::ReleaseQuery() {
  std::lock_guard<std::mutex> hold(holdLock);
  queryReleased = true;
  holdChanged.notify_all();
}

bool MeasurementScript::HeldQueryEnded() {
  std::lock_guard<std::mutex> hold(holdLock);
  return heldQueryEnded;
}

MeasurementScript& Script() {
  static MeasurementScript script;
  return script;
}

namespace {

Measurement* CreateScripted(int client, MeasurementManager& manager, const Dstring& analyzer,
                            const Dstring& generator, const Dstring& delayed, float delay) {
  auto* measurement = new ScriptedMeasurement(client, manager, analyzer, generator, delayed, delay);
  ++Script().created;
  std::lock_guard<std::mutex> hold(Script().seenLock);
  Script().last = measurement;
  return measurement;
}

}  // namespace

ScopedScriptedKind::ScopedScriptedKind(int opCode) : opCode_(opCode) {
  Script().Reset();
  for (int op = 1; op <= 6; ++op)
    if (opCode == 0 || op == opCode) replaced_[op] = RegisterMeasurementFactory(op, &CreateScripted);
}

ScopedScriptedKind::~ScopedScriptedKind() {
  for (int op = 1; op <= 6; ++op)
    if (opCode_ == 0 || op == opCode_) RegisterMeasurementFactory(op, replaced_[op]);
}

ScriptedMeasurement::~ScriptedMeasurement() {
  if (RunActive()) ++Script().destroyedWhileRunning;
}

ExState ScriptedMeasurement::PrepareRun(bool& needsStart, ConditionList& conditions) {
  stepsDone_ = 0;
  needsStart = Script().needsStart;
  const int state = Script().prepareState;
  if (state >= 2) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("MEAS_PASS_FAIL_UNKNOWN");
    loader.ConditionDone();
  }
  return state;
}

ExState ScriptedMeasurement::RunStep(bool& done, ConditionList& conditions) {
  ++Script().stepsRun;
  if (Script().throwsIn == 1) throw std::out_of_range("scripted step");
  ExState worst = Script().stepState;
  if (worst >= 2) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("MEAS_UNKNOWN_HANDLE");
    loader.ConditionDone();
  }
  if (!Script().stepCommand.empty()) {
    Dstring answer;
    const ExState state = CallSystem(AnalyzerSystem(), Script().stepCommand.c_str(), answer,
                                     conditions);
    if (state > worst) worst = state;
  }
  if (Script().progress >= 0.0f) {
    progressReported_ = true;
    SetProgress(Script().progress);
  }
  if (Script().stepSleepMs > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(Script().stepSleepMs));
  const int steps = Script().steps;
  done = steps >= 0 && ++stepsDone_ >= steps;
  return worst;
}

ExState ScriptedMeasurement::FinishRun(int& passFail, ConditionList&) {
  if (Script().throwsIn == 2) throw std::out_of_range("scripted finish");
  passFail = Script().verdict;
  return 0;
}

ExState ScriptedMeasurement::Prepare(ConditionList& conditions) { return ResetSystems(conditions); }

ExState ScriptedMeasurement::Initialize(ConditionList& conditions) {
  ExState state = Measurement::Initialize(conditions);
  if (state < 2 && Script().readsPorts) {
    state = std::max(state, RefreshPortList(1, DataPorts(), conditions));
    state = std::max(state, RefreshPortList(2, PulsePorts(), conditions));
  }
  return state;
}

ExState ScriptedMeasurement::SetKindCommand(int subCode, DataParcel&, DataParcel& arguments,
                                            ConditionList& conditions) {
  {
    std::lock_guard<std::mutex> hold(Script().seenLock);
    Script().setSubs.push_back(subCode);
  }
  if (subCode != 0) return 0;
  const unsigned kind = arguments.length() > 0 ? static_cast<unsigned>(arguments[0].u()) : 0;
  return SetUsedPorts(kind, true, true, Script().bothPortKinds, conditions);
}

ExState ScriptedMeasurement::QueryKindCommand(int subCode, DataParcel&, DataParcel&,
                                              DataParcel& answer, ConditionList&) {
  {
    std::lock_guard<std::mutex> hold(Script().seenLock);
    Script().querySubs.push_back(subCode);
  }
  if (subCode == Script().holdQuerySub) HoldQuery();
  answer.append(DataItem(Dstring(std::to_string(subCode).c_str())));
  return 0;
}

void ScriptedMeasurement::HoldQuery() {
  MeasurementScript& script = Script();
  ParserApplication* application = SystemApplication(AnalyzerSystem());
  std::unique_lock<std::mutex> hold(script.holdLock);
  script.queryHeld = true;
  script.holdChanged.notify_all();
  script.holdChanged.wait_for(hold, std::chrono::milliseconds(300),
                              [&script] { return script.queryReleased; });
  hold.unlock();
  if (application != nullptr) application->ClientErrors(Client());
  hold.lock();
  script.heldQueryEnded = true;
}
