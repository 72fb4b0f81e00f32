// measurement.cpp - a measurement's construction, binding and the answers of its state
#include "rigmodel/measurement.h"

#include <algorithm>

#include "basetypes/dataparcel.h"
#include "measurements/manager/dralvexapplicationaccess.h"
#include "measurements/ports/portlist.h"
#include "parser/parserclass.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurementmanager.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

// Distinct caller marks, so that each measurement's client locks are its own.
std::atomic<int> nextCallerTag{1};

}  // namespace

Measurement::Measurement(int client, MeasurementManager& manager, const Dstring& analyzerSystem,
                         const Dstring& generatorSystem, const Dstring& delayedSystem,
                         float delay)
    : access_(CreateApplicationAccess(*this)),
      dataPorts_(std::make_unique<PortList>(*this)),
      pulsePorts_(std::make_unique<PortList>(*this)),
      client_(client),
      manager_(manager),
      callerTag_(nextCallerTag.fetch_add(1)),
      analyzerSystem_(analyzerSystem),
      generatorSystem_(generatorSystem),
      delayedSystem_(delayedSystem),
      delay_(delay) {
  runEnded_.Set();
}

Measurement::~Measurement() = default;

ParserClass& Measurement::Parser() const { return *manager_.GetParser(); }

ExState Measurement::QueryMeasurementPossible(DataParcel&, DataParcel& answer, ConditionList&) {
  answer.append(DataItem(1ul));
  return 0;
}

ExState Measurement::SetKindCommand(int, DataParcel&, DataParcel&, ConditionList&) { return 0; }

ExState Measurement::QueryKindCommand(int, DataParcel&, DataParcel&, DataParcel&,
                                      ConditionList&) {
  return 0;
}

void Measurement::AnswerNumber(DataParcel& answer, double value) {
  answer.append(DataItem(value));
}

void Measurement::AnswerWord(DataParcel& answer, unsigned value) {
  answer.append(DataItem(static_cast<unsigned long>(value)));
}

ExState Measurement::QueryDataAvailable(bool pulse, DataParcel& suffixes, DataParcel& answer,
                                        ConditionList& conditions) {
  const PortList& list = pulse ? *pulsePorts_ : *dataPorts_;
  return list.DataPointCount(SuffixAt(suffixes, 2), SuffixAt(suffixes, 3), resultLock_, answer,
                             conditions);
}

ExState Measurement::QueryDataTermPossible(DataParcel& suffixes, DataParcel& answer,
                                           ConditionList& conditions) {
  return dataPorts_->QueryMeasurementPossible(*this, analyzerSystem_, SuffixAt(suffixes, 2),
                                              SuffixAt(suffixes, 3), answer, conditions);
}

ExState Measurement::FetchTerminalData(DataParcel& suffixes, DataParcel& arguments,
                                       DataParcel& answer, bool relative,
                                       ConditionList& conditions) {
  const unsigned long maxPoints = SuffixAt(arguments, 0);
  return dataPorts_->FetchData(SuffixAt(suffixes, 2), SuffixAt(suffixes, 3), maxPoints,
                               resultLock_, RunActive() ? 1 : 0, answer, conditions, relative);
}

ExState Measurement::Initialize(ConditionList& conditions) {
  int opCode = 0, subCode = 0, flags = 0;
  DataParcel scratch;
  ExState state = Parser().Compile(client_, analyzerSystem_, analyzerApplication_, opCode,
                                   subCode, flags, scratch, conditions);
  if (state >= 2) return state;
  if (generatorSystem_.length() > 0) {
    state = Parser().Compile(client_, generatorSystem_, generatorApplication_, opCode, subCode,
                             flags, scratch, conditions);
    if (state >= 2) return state;
  }
  return std::max(state, access_->CompileCommands(conditions));
}

ExState Measurement::CheckIdle(ConditionList& conditions) const {
  return RunActive() ? Refuse(conditions, "KESS_MEAS_ACTIVE") : 0;
}

void Measurement::TakeRunConditions(ConditionList& queue) {
  if (runState_.load() != ERROR) return;
  queue.append(runConditions_);
  runConditions_.remove();
  runState_.store(PROGRAM);
}

ExState Measurement::SetDelayedSystem(DataParcel& arguments, ConditionList& conditions) {
  const Dstring system = arguments.length() > 0 ? arguments[0].s() : Dstring();
  if (arguments.length() < 2 || (system != analyzerSystem_ && system != generatorSystem_))
    return Refuse(conditions, "MEAS_UNKNOWN_HANDLE");
  delayedSystem_ = system;
  float delay = 0.0f;
  arguments[1].GetValue(delay);
  delay_ = delay;
  return 0;
}

void Measurement::QueryDelayedSystem(DataParcel& answer) const {
  answer.append(DataItem(delayedSystem_));
  answer.append(DataItem(delay_));
}

float Measurement::QueryProgress() const {
  if (!progressReported_.load()) return -1.0f;
  const float weight = progressWeight_.load();
  float progress = ownProgress_.load();
  if (weight <= 0.0f)
    progress = dataPorts_->AverageProgress();
  else if (weight < 1.0f)
    progress = dataPorts_->AverageProgress() * (1.0f - weight) + progress * weight;
  return std::clamp(progress, 0.0f, 1.0f);
}

void Measurement::SetProgress(float progress) {
  if (progress >= 0.0f && progress <= 1.0f) ownProgress_.store(progress);
}

ExState Measurement::QueryPassed(int& answer, ConditionList& conditions) const {
  const int verdict = passFail_.load();
  if (verdict == UNKNOWN) return Refuse(conditions, "MEAS_PASS_FAIL_UNKNOWN");
  answer = verdict == PASSED ? 1 : 0;
  return 0;
}

void Measurement::AppendPeriod(DataParcel& answer) const { answer.append(DataItem(bitPeriod_)); }
