// systemaccess.cpp - a measurement's commands to its systems, as text or compiled, as its client
#include <algorithm>
#include <cstdint>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/commitem.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/measurement.h"

namespace {

constexpr int kNoHandle = -1;  // ERR_NO_HDL: the system is not one of the measurement's

// system, then ':' unless the command is empty or starts with one, then the command.
Dstring SystemCommand(const Dstring& system, const Dstring& command) {
  Dstring text = system;
  if (command.length() > 0 && command.c_str()[0] != ':') text += ":";
  text += command;
  return text;
}

unsigned long LengthOf(const ConditionList* list) { return list ? list->length() : 0; }

}  // namespace

ParserApplication* Measurement::SystemApplication(const Dstring& system) const {
  if (system == analyzerSystem_) return analyzerApplication_;
  if (system == generatorSystem_) return generatorApplication_;
  return nullptr;
}

bool Measurement::UsesApplication(const ParserApplication* application) const {
  return application != nullptr &&
         (analyzerApplication_ == application || generatorApplication_ == application);
}

void Measurement::LoseSystems(const ParserApplication* application) {
  const bool wasRunning = RunActive();
  StopAndWait();
  lostSystem_ = analyzerApplication_ == application ? analyzerSystem_ : generatorSystem_;
  systemsLost_.store(true);
  analyzerApplication_ = nullptr;
  generatorApplication_ = nullptr;
  if (wasRunning) {
    CheckSystemsBound(runConditions_);
    runState_.store(ERROR);
  }
}

ExState Measurement::CheckSystemsBound(ConditionList& conditions) const {
  if (!systemsLost_.load()) return 0;
  ConditionListLoader loader(conditions);
  loader.ConditionToken("MEAS_SYSTEM_HANDLE_DESTROYED");
  loader.ConditionArgument(lostSystem_);
  loader.ConditionDone();
  return 2;
}

ExState Measurement::TakeSystemResult(int state, ConditionList* systemConditions,
                                      unsigned long firstNew, ConditionList& conditions) {
  if (state == 0) return 0;
  if (state < 0) {
    ConditionListLoader loader(conditions);
    loader.ConditionToken("MEAS_ACCESS_ERROR");
    loader.ConditionArgument(GetErrorText(state));
    loader.ConditionDone();
    return 2;
  }
  if (systemConditions != nullptr) {
    while (systemConditions->length() > firstNew) {
      conditions.append((*systemConditions)[firstNew]);
      systemConditions->remove(firstNew);
    }
  }
  return 2;
}

ExState Measurement::CallSystem(const Dstring& system, const Dstring& command, Dstring& answer,
                                ConditionList& conditions) {
  // The handle text may by now lead to another application, or to none.
  if (const ExState lost = CheckSystemsBound(conditions)) return lost;
  ParserApplication* application = SystemApplication(system);
  ConditionList* queue = application ? application->ClientErrors(client_) : nullptr;
  const unsigned long first = LengthOf(queue);
  const int r = Parser().RecallCall(client_, callerTag_, SystemCommand(system, command), answer);
  return TakeSystemResult(r, queue, first, conditions);
}

ExState Measurement::SendToSystem(const Dstring& system, const Dstring& command,
                                  ConditionList& conditions) {
  Dstring discarded;
  return CallSystem(system, command, discarded, conditions);
}

ExState Measurement::CompileSystemCommand(const Dstring& system, const Dstring& command,
                                          CommItem& item, ConditionList& conditions) {
  const Dstring text = Dstring(":") + SystemCommand(system, command);
  ParserApplication* application = nullptr;
  DataParcel scratch;
  const ExState state = Parser().Compile(client_, text, application, item.opCode, item.subCode,
                                         item.flags, scratch, conditions);
  if (state >= 2 || application != nullptr) return state;
  // A node without a binding would leave the item at op code 0, sub code 0.
  ConditionListLoader loader(conditions);
  loader.ConditionToken("MEAS_COMMAND_NOT_BOUND");
  loader.ConditionArgument(text);
  loader.ConditionDone();
  return 2;
}

ExState Measurement::TransactionStep(const Dstring& system, bool begin,
                                     ConditionList& conditions) {
  if (const ExState lost = CheckSystemsBound(conditions)) return lost;
  ParserApplication* application = SystemApplication(system);
  if (application == nullptr) return TakeSystemResult(kNoHandle, nullptr, 0, conditions);
  ConditionList* queue = application->ClientErrors(client_);
  const unsigned long first = LengthOf(queue);
  const int r = begin ? application->BeginTransaction(client_)
                      : application->CompleteTransaction(client_, system);
  return TakeSystemResult(r, queue, first, conditions);
}

ExState Measurement::BeginSystemTransaction(const Dstring& system, ConditionList& conditions) {
  return TransactionStep(system, true, conditions);
}

ExState Measurement::EndSystemTransaction(const Dstring& system, ConditionList& conditions) {
  return TransactionStep(system, false, conditions);
}

ExState Measurement::SetOnSystem(const Dstring& system, const CommItem& item,
                                 DataParcel& suffixes, DataParcel& arguments,
                                 ConditionList& conditions, int& state) {
  state = kNoHandle;
  if (const ExState lost = CheckSystemsBound(conditions)) return lost;
  ParserApplication* application = SystemApplication(system);
  if (application == nullptr) return TakeSystemResult(kNoHandle, nullptr, 0, conditions);
  ConditionList* queue = application->ClientErrors(client_);
  const unsigned long first = LengthOf(queue);
  state = application->Set(client_, callerTag_, item.opCode, item.subCode, item.flags, suffixes,
                           arguments);
  return TakeSystemResult(state, queue, first, conditions);
}

ExState Measurement::QueryOnSystem(const Dstring& system, const CommItem& item,
                                   DataParcel& suffixes, DataParcel& arguments,
                                   DataParcel& answer, ConditionList& conditions) {
  if (const ExState lost = CheckSystemsBound(conditions)) return lost;
  ParserApplication* application = SystemApplication(system);
  if (application == nullptr) return TakeSystemResult(kNoHandle, nullptr, 0, conditions);
  ConditionList* queue = application->ClientErrors(client_);
  const unsigned long first = LengthOf(queue);
  const int r = application->Query(client_, callerTag_, item.opCode, item.subCode, item.flags,
                                   suffixes, arguments, answer);
  return TakeSystemResult(r, queue, first, conditions);
}

bool Measurement::IsSystemOwner() const {
  return analyzerApplication_ != nullptr &&
         analyzerApplication_->GetAppData() == reinterpret_cast<std::uintptr_t>(this);
}

void Measurement::ClaimSystem() {
  if (analyzerApplication_ != nullptr)
    analyzerApplication_->SetAppData(reinterpret_cast<std::uintptr_t>(this));
}

ExState Measurement::RunStepKind(const Dstring& system, DataParcel& arguments, int stepKind,
                                 ConditionList& conditions) {
  switch (stepKind) {
    case 3:
      return access_->TriggerMeasurement(system, conditions);
    case 4:
      return access_->SetMeasurementParameters(system, arguments, conditions);
    case 5:
    case 6:
    case 7:
    case 8:
      return access_->ConfigureCapture(system, static_cast<unsigned>(stepKind), conditions);
    default:
      return 0;
  }
}

ExState Measurement::RunBlockedStep(const Dstring& system, DataParcel&, DataParcel& arguments,
                                    int stepKind, ConditionList& conditions) {
  ExState worst = BeginSystemTransaction(system, conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, access_->BlockSystem(system, conditions));
  worst = std::max(worst, EndSystemTransaction(system, conditions));
  if (worst < 2) {
    worst = std::max(worst, BeginSystemTransaction(system, conditions));
    if (worst < 2) {
      worst = std::max(worst, RunStepKind(system, arguments, stepKind, conditions));
      worst = std::max(worst, EndSystemTransaction(system, conditions));
    }
  }
  worst = std::max(worst, BeginSystemTransaction(system, conditions));
  worst = std::max(worst, access_->UnblockSystem(system, conditions));
  return std::max(worst, EndSystemTransaction(system, conditions));
}

ExState Measurement::RunInTransaction(const Dstring& system, DataParcel&, DataParcel& arguments,
                                      int stepKind, ConditionList& conditions) {
  ExState worst = BeginSystemTransaction(system, conditions);
  if (worst >= 2) return worst;
  worst = std::max(worst, RunStepKind(system, arguments, stepKind, conditions));
  return std::max(worst, EndSystemTransaction(system, conditions));
}

ExState Measurement::ResetSystems(ConditionList& conditions) {
  auto force = [&](const Dstring& system) {
    ExState state = BeginSystemTransaction(system, conditions);
    if (state < 2) state = std::max(state, access_->ForceSequence(system, conditions));
    return std::max(state, EndSystemTransaction(system, conditions));
  };
  ExState worst = force(analyzerSystem_);
  if (worst < 2 && generatorSystem_ != analyzerSystem_) worst = std::max(worst, force(generatorSystem_));
  return worst;
}

ExState Measurement::UnlockSystems(const Dstring& first, const Dstring& second,
                                   ConditionList& conditions) {
  if (IsLumiFirmwareProcess() != 0) return 0;
  ExState worst = 0;
  if (second != first) worst = SendToSystem(second, ":syst:cli:unl", conditions);
  return std::max(worst, SendToSystem(first, ":syst:cli:unl", conditions));
}
