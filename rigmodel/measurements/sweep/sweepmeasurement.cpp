// sweepmeasurement.cpp - preparation, steps and end of a sweep measurement's run
#include "measurements/sweep/sweepmeasurement.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/osthread.h"
#include "hwengine/firmwareinterface/lumiprocess.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "rigmodel/applicationaccess.h"

namespace {

const char* const kSweepOutputPort = "OUTPUT_PORT";
constexpr int kSweepTriggerStep = 3;
constexpr int kSweepParameterStep = 4;
constexpr int kSweepDataList = 0;

}  // namespace

SweepMeasurement::SweepMeasurement(int client, MeasurementManager& manager,
                                   const Dstring& analyzerSystem,
                                   const Dstring& generatorSystem,
                                   const Dstring& delayedSystem, float delay, const Shape& shape)
    : Measurement(client, manager, analyzerSystem, generatorSystem, delayedSystem, delay),
      shape_(shape) {
  measurementKindCode_ = shape.kindCode;
}

ExState SweepMeasurement::Initialize(ConditionList& conditions) {
  ExState state = Measurement::Initialize(conditions);
  progressReported_.store(true);
  progressWeight_.store(0.0f);
  if (state == 0) state = RefreshPortList(kSweepDataList, DataPorts(), conditions);
  if (state == 0) state = UsedPortsChanged(conditions);
  if (state == 0) state = ReadBitPeriod(AnalyzerSystem(), DataPorts(), true, bitPeriod_, conditions);
  if (state < 2) DataPorts().kind = shape_.listKind;
  return state;
}

ExState SweepMeasurement::Prepare(ConditionList& conditions) {
  ExState worst = WriteInvolvement(AnalyzerSystem(), DataPorts(), conditions);
  if (worst < 2) worst = std::max(worst, DownloadParameters(conditions));
  if (worst < 2) worst = std::max(worst, ResetSystems(conditions));
  return worst;
}

ExState SweepMeasurement::DownloadParameters(ConditionList& conditions) {
  if (!parametersChanged_.load() && IsSystemOwner()) return 0;
  DataParcel block;
  ExState worst = BuildParameterBlock(block, conditions);
  if (worst >= 2) return worst;
  DataParcel suffixes = Suffixes(AnalyzerSystem(), {});
  worst = std::max(worst, RunInTransaction(AnalyzerSystem(), suffixes, block, kSweepParameterStep,
                                           conditions));
  if (worst >= 2) return worst;
  parametersChanged_.store(false);
  ClaimSystem();
  if (PortsKeepBlock()) DataPorts().SetParameters(block);
  return worst;
}

ExState SweepMeasurement::PrepareRun(bool& needsGenerator, ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  PortList& list = DataPorts();
  ExState worst = list.PrepareRunAll(conditions);
  if (worst >= 2) return worst;
  if (IsLumiFirmwareProcess() != 0) {
    const ExState reserved = Access().ReserveMeasurementType(shape_.kindCode, conditions);
    if (reserved >= 2) return reserved;
    worst = std::max(worst, Access().SetAnalyzerSync(system, 0, conditions));
    worst = std::max(worst, Access().SetAnalyzerSync(system, 2, conditions));
    worst = std::max(worst, Access().SetAnalyzerStopFlag(system, 0, conditions));
  }
  list.ResetTerms(false);
  syncPhase_ = true;
  firstStepPending_ = true;
  SetProgress(0.0f);
  list.SetAllProgress(0.0f);
  needsGenerator = true;

  worst = std::max(worst, WriteInvolvement(system, list, conditions));
  if (worst < 2) worst = std::max(worst, ReadBitPeriod(system, list, false, bitPeriod_, conditions));
  if (worst < 2) worst = std::max(worst, CheckParameters(conditions));
  if (worst < 2) worst = std::max(worst, DownloadParameters(conditions));
  if (worst < 2 && shape_.readsTimingAbsolute)
    worst = std::max(worst, QueryTimingAbsolute(conditions));
  if (worst < 2 && shape_.alignsPorts) {
    list.SetAlignmentPeriod(bitPeriod_);
    list.SetAlignment(TimingAbsolute() != 0);
  }
  return worst;
}

bool SweepMeasurement::SyncStep(bool& done, ExState& state, ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  if (firstStepPending_) {
    state = std::max(state, ReadSyncAlignment(system, DataPorts(), conditions));
    if (state >= 2) {
      done = true;
      return false;
    }
    firstStepPending_ = false;
  }
  bool running = true;
  state = std::max(state, PollProgramState(system, running, conditions));
  if (state >= 2) done = true;
  if (state >= 2 || !running) return false;
  bool mayMeasure = true;
  state = std::max(state, PollSynchronisation(system, mayMeasure, conditions));
  if (state >= 2) {
    done = true;
    return false;
  }
  if (mayMeasure) {
    DataParcel suffixes = Suffixes(system, {});
    DataParcel none;
    state = std::max(state, RunInTransaction(system, suffixes, none, kSweepTriggerStep, conditions));
    syncPhase_ = false;
    DataPorts().MarkFirstStep();
  }
  return state < 2 && !syncPhase_;
}

ExState SweepMeasurement::RunStep(bool& done, ConditionList& conditions) {
  ExState state = 0;
  if (syncPhase_ && !SyncStep(done, state, conditions)) return state;

  const Dstring& system = AnalyzerSystem();
  PortList& list = DataPorts();
  DataParcel suffixes = Suffixes(system, {});
  int port = 0;
  int terminal = 0;
  if (!list.FindPortOfType(kSweepOutputPort, port, terminal, suffixes)) {
    if (list.AllTermsFinished(kSweepOutputPort))
      done = true;
    else
      list.ResetTerms(true);
    return state;
  }
  if (shape_.waitsBeforeCheck) PortableSleepMS(20);
  state = std::max(state, CheckProgramState(system, conditions));
  if (state >= 2) {
    done = true;
    return state;
  }
  DataParcel aux, records;
  state = std::max(state, list.RunStep(shape_.listKind, port, suffixes, aux, records, conditions));
  if (state >= 2) {
    done = true;
    return state;
  }
  if (records.length() == 0) return state;

  const Dstring pin = TextOf(records);
  const bool finished = NumberIn(records, 1) != 0.0;
  unsigned stopped = 0;
  if (Access().QueryAnalyzerStopFlag(system, stopped, conditions) < 2 && stopped != 0)
    state = std::max(state, Refuse(conditions, "MEAS_INTERRUPTED_BECAUSE_OF_ANALYZER_STOP"));
  if (finished || stopped != 0) list.SetFinishedByPin(pin, 1);
  records.remove(0);
  if (records.length() != 0) records.remove(0);
  if (records.length() == 0) {
    if (state >= 2) done = true;
    return state;
  }

  float offset = 0.0f;
  if (shape_.addsDelayOffset && !(port == 1 && list.IsFourChannel(1))) {
    DataParcel arguments, answer;
    state = std::max(state, Access().PassThrough(ApplicationAccess::ActualInputDelay, system,
                                                 suffixes, arguments, answer, conditions));
    offset = static_cast<float>(NumberIn(answer));
  }
  if (state >= 2 && !shape_.keepsRecordsOnStop) {
    done = true;
    return state;
  }
  state = std::max(state, StoreRecords(static_cast<unsigned long>(port),
                                       static_cast<unsigned long>(terminal), pin, offset,
                                       records, conditions));
  if (state >= 2) done = true;
  return state;
}

ExState SweepMeasurement::StoreRecords(unsigned long port, unsigned long terminal, const Dstring&,
                                       float offset, DataParcel& records,
                                       ConditionList& conditions) {
  PortList& list = DataPorts();
  if (shape_.addsDelayOffset) AddTimeOffset(offset, records, shape_.recordValues);
  list.LatchReference(port - 1, terminal - 1, NumberIn(records, 0));
  const ExState state = list.AppendData(port, terminal, ResultLock(), records, conditions);
  if (state < 2) list.SetProgress(port - 1, terminal - 1, TerminalProgress(port, terminal, records));
  return state;
}

ExState SweepMeasurement::FinishRun(int&, ConditionList& conditions) {
  SetProgress(1.0f);
  DataPorts().SetAllProgress(1.0f);
  const ExState finished = DataPorts().FinishRunAll(conditions);
  return std::max(finished, Access().ReleaseMeasurementType(shape_.kindCode, conditions));
}

ExState SweepMeasurement::QueryMeasurementPossible(DataParcel& suffixes, DataParcel& answer,
                                                   ConditionList& conditions) {
  return QueryDataTermPossible(suffixes, answer, conditions);
}
