// lumivaneapplicationaccess.cpp - the serial tester's commands, fixed answers and reservation
#include "measurements/manager/lumivaneapplicationaccess.h"

#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "rigmodel/measurement.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

using Access = LumivaneApplicationAccess;

const char* const kTexts[Access::CommandCount] = {
    ":syst:cli:bloc",       ":syst:cli:unl",         ":syst:int:lock",
    ":syst:int:unl",        ":syst:meas:edet:sfl",   ":sens:fetc:meas:par",
    ":sens:fetc:meas:trig", ":inp:del",              ":sens:sync",
    ":sens:volt:zoth",      ":sour:init:cont",       ":sens:init:cont",
    ":fetc:meas:start",     ":fetc:meas:stop",       ":sens:eloc",
    ":sens:fetc:meas:abor", ":sens:fetc:meas:type:runn",
    ":syst:meas:edet:sfl?", ":inp:del?",             ":sens:volt:zoth?",
    ":inp:cmod?",           ":sens:fetc:sjit:mem:err:leng?", ":sens:fetc:sjit:mem:err:dat?",
    ":sens:fetc:olev?",     ":sens:fetc:otim?",      ":sens:fetch:edi?",
    ":sens:fetch:edi?",     ":sens:freq?",           ":sens:freq:rang?",
    ":sens:fetc:meas:type:runn?"};

// The port queries the serial tester answers itself: one data port of one terminal on
// "0101001" and one pulse port.
bool FixedAnswer(ApplicationAccess::Query query, DataItem& item) {
  switch (query) {
    case ApplicationAccess::GeneratorState: item = DataItem(3ul); return true;  // RUNNing
    case ApplicationAccess::SyncAvailable:
    case ApplicationAccess::SyncUsed:
    case ApplicationAccess::SyncMode:
    case ApplicationAccess::DataPortCount:
    case ApplicationAccess::DataTermCount:
    case ApplicationAccess::DataTermModuleType:
    case ApplicationAccess::DataTermSweepAvailable:
    case ApplicationAccess::DataTermSync:
    case ApplicationAccess::PulsePortCount:
    case ApplicationAccess::PulseTermCount: item = DataItem(1ul); return true;
    case ApplicationAccess::SyncAlignmentList:
    case ApplicationAccess::DataTermConnection: item = DataItem(Dstring("(@0101001)")); return true;
    case ApplicationAccess::DataPortUid: item = DataItem(100ul); return true;
    case ApplicationAccess::DataPortType:
    case ApplicationAccess::PulsePortType: item = DataItem(Dstring("OUTPUT_PORT")); return true;
    case ApplicationAccess::DataPortSpecies:
    case ApplicationAccess::PulsePortSpecies: item = DataItem(0ul); return true;
    case ApplicationAccess::DataPortMux: item = DataItem(1.0f); return true;
    case ApplicationAccess::DataPortName:
    case ApplicationAccess::DataTermName: item = DataItem(Dstring("Harrowline")); return true;
    case ApplicationAccess::DataTermUid: item = DataItem(1001ul); return true;
    case ApplicationAccess::PulsePortUid: item = DataItem(1010ul); return true;
    case ApplicationAccess::PulsePortMux: item = DataItem(512ul); return true;
    case ApplicationAccess::PulsePortName:
    case ApplicationAccess::PulseTermName: item = DataItem(Dstring("PULSE")); return true;
    case ApplicationAccess::PulseTermConnection:
      item = DataItem(Dstring("PulsePortTermConnectedTo"));
      return true;
    case ApplicationAccess::PulseTermUid: item = DataItem(1011ul); return true;
    case ApplicationAccess::DecisionThreshold: item = DataItem(Dstring("YES")); return true;
    case ApplicationAccess::CaptureConfiguration: item = DataItem(Dstring("CCAP")); return true;
    default: return false;
  }
}

// The serial tester's query of a pass-through, or CommandCount for none.
Access::Command QueryCommand(ApplicationAccess::Query query) {
  switch (query) {
    case ApplicationAccess::DataTermSweepDelay:
    case ApplicationAccess::ActualInputDelay: return Access::InputDelayQuery;
    case ApplicationAccess::DataTermThreshold: return Access::ThresholdQuery;
    case ApplicationAccess::DataTermInputMode: return Access::InputModeQuery;
    case ApplicationAccess::JitterMemoryLength: return Access::JitterLength;
    case ApplicationAccess::JitterMemoryData: return Access::JitterData;
    default: return Access::CommandCount;
  }
}

// The result fetches whose location item names the one terminal.
Access::Command FetchCommand(ApplicationAccess::Query query) {
  switch (query) {
    case ApplicationAccess::OutputLevel: return Access::OutputLevelFetch;
    case ApplicationAccess::OutputTiming: return Access::OutputTimingFetch;
    case ApplicationAccess::EyeDiagram: return Access::EyeFetch;
    case ApplicationAccess::FastEyeMask: return Access::MaskFetch;
    default: return Access::CommandCount;
  }
}

const char* RunningTypeName(unsigned long type) {
  static const char* const kNames[] = {
      "DUT Output Timing Measurement", "Output Level Measurement", "Eye Opening Measurement",
      "Error Location Capture",        "Fast Eye Mask Measurement", "Spectral Jitter Measurement",
      "Burst Synchronization"};
  return type >= 1 && type <= 7 ? kNames[type - 1] : "Unknown Measurement";
}

DataParcel TesterSuffixes(const Dstring& system, bool numbered) {
  DataParcel suffixes;
  suffixes.append(DataItem(system));
  if (numbered) suffixes.append(DataItem(1ul));
  return suffixes;
}

void SetFirst(DataParcel& answer, const DataItem& item) {
  if (answer.length() == 0)
    answer.append(item);
  else
    answer[0] = item;
}

}  // namespace

const char* LumivaneApplicationAccess::Text(Command command) { return kTexts[command]; }

ExState LumivaneApplicationAccess::CompileCommands(ConditionList& conditions) {
  for (int i = 0; i < CommandCount; ++i) {
    const Dstring& system = i == GeneratorContinuous ? measurement_.GeneratorSystem()
                                                     : measurement_.AnalyzerSystem();
    const ExState state = measurement_.CompileSystemCommand(system, kTexts[i], items_[i],
                                                            conditions);
    if (state != 0) return state;
  }
  for (int i = 0; i < StopFlagQuery; ++i) items_[i].flags |= kQuiet;
  items_[StopFlagQuery].flags |= kQuiet;
  return 0;
}

ExState LumivaneApplicationAccess::Send(Command command, const Dstring& system,
                                        DataParcel& suffixes, DataParcel& arguments,
                                        bool transaction, ConditionList& conditions,
                                        int* applicationState) {
  int own = 0;
  ExState worst = 0;
  if (transaction) {
    worst = measurement_.BeginSystemTransaction(system, conditions);
    if (worst >= 2) return worst;
  }
  Raise(worst, std::max(measurement_.SetOnSystem(system, items_[command], suffixes, arguments,
                                                 conditions, own),
                        0));
  if (applicationState != nullptr) *applicationState = own;
  if (transaction) Raise(worst, measurement_.EndSystemTransaction(system, conditions));
  return worst;
}

ExState LumivaneApplicationAccess::SendTo(Command command, const Dstring& system, bool numbered,
                                          DataParcel arguments, bool transaction,
                                          ConditionList& conditions) {
  DataParcel suffixes = TesterSuffixes(system, numbered);
  return Send(command, system, suffixes, arguments, transaction, conditions);
}

ExState LumivaneApplicationAccess::Ask(Command command, const Dstring& system,
                                       DataParcel& suffixes, DataParcel& arguments,
                                       DataParcel& answer, ConditionList& conditions) {
  return measurement_.QueryOnSystem(system, items_[command], suffixes, arguments, answer,
                                    conditions);
}

ExState LumivaneApplicationAccess::AskNumber(Command command, unsigned long& value,
                                             ConditionList& conditions) {
  const Dstring& system = measurement_.AnalyzerSystem();
  DataParcel suffixes = TesterSuffixes(system, true), arguments, answer;
  const ExState state = Ask(command, system, suffixes, arguments, answer, conditions);
  double number = 0.0;
  value = state < 2 && FirstNumber(answer, number) ? static_cast<unsigned long>(number) : 0;
  return state;
}

ExState LumivaneApplicationAccess::PassThrough(Query query, const Dstring& system,
                                               DataParcel& suffixes, DataParcel& arguments,
                                               DataParcel& answer, ConditionList& conditions) {
  DataItem fixed;
  if (FixedAnswer(query, fixed)) {
    SetFirst(answer, fixed);
    return 0;
  }
  if (query == SystemPeriod) {
    DataParcel own = TesterSuffixes(system, false);
    own.append(DataItem(2ul));
    const ExState state = Ask(Frequency, system, own, arguments, answer, conditions);
    double frequency = 0.0;
    if (state < 2 && FirstNumber(answer, frequency)) answer[0] = DataItem(1.0 / frequency);
    return state;
  }
  if (const Command fetch = FetchCommand(query); fetch != CommandCount) {
    answer.length(0);
    const ExState state = Ask(fetch, system, suffixes, arguments, answer, conditions);
    if (answer.length() != 0) answer[0] = DataItem(Dstring("0101001"));
    return state;
  }
  if (const Command command = QueryCommand(query); command != CommandCount)
    return Ask(command, system, suffixes, arguments, answer, conditions);
  return 0;  // input type, involvement, dirty flags and the counter fetches: nothing
}

ExState LumivaneApplicationAccess::SetDataTermThreshold(const Dstring& system,
                                                        DataParcel& suffixes,
                                                        DataParcel& arguments,
                                                        ConditionList& conditions,
                                                        int& applicationState) {
  return Send(Threshold, system, suffixes, arguments, false, conditions, &applicationState);
}

ExState LumivaneApplicationAccess::SetAnalyzerSync(const Dstring& system, unsigned mode,
                                                   ConditionList& conditions) {
  return SendTo(Sync, system, true, UnsignedParcel(mode), true, conditions);
}

ExState LumivaneApplicationAccess::BlockSystem(const Dstring& system, ConditionList& conditions) {
  ExState worst = FetchControl(false, conditions);
  return Raise(worst, SendTo(Block, system, false, DataParcel(), false, conditions));
}

ExState LumivaneApplicationAccess::UnblockSystem(const Dstring& system,
                                                 ConditionList& conditions) {
  ExState worst = SendTo(Unblock, system, false, DataParcel(), false, conditions);
  return Raise(worst, FetchControl(true, conditions));
}

ExState LumivaneApplicationAccess::LockInterface(const Dstring& system,
                                                 ConditionList& conditions) {
  return SendTo(InterfaceLock, system, false, DataParcel(), false, conditions);
}

ExState LumivaneApplicationAccess::UnlockInterface(const Dstring& system,
                                                   ConditionList& conditions) {
  return SendTo(InterfaceUnlock, system, false, DataParcel(), false, conditions);
}

ExState LumivaneApplicationAccess::SetAnalyzerStopFlag(const Dstring& system, unsigned value,
                                                       ConditionList& conditions) {
  return SendTo(StopFlag, system, false, UnsignedParcel(value), false, conditions);
}

ExState LumivaneApplicationAccess::QueryAnalyzerStopFlag(const Dstring& system, unsigned& value,
                                                         ConditionList& conditions) {
  DataParcel suffixes = TesterSuffixes(system, false), arguments, answer;
  const ExState state = Ask(StopFlagQuery, system, suffixes, arguments, answer, conditions);
  if (state < 2) value = static_cast<unsigned>(SuffixAt(answer, 0));
  return state;
}

ExState LumivaneApplicationAccess::TriggerMeasurement(const Dstring& system,
                                                      ConditionList& conditions) {
  return SendTo(Trigger, system, true, DataParcel(), false, conditions);
}

ExState LumivaneApplicationAccess::SetMeasurementParameters(const Dstring& system,
                                                            DataParcel arguments,
                                                            ConditionList& conditions) {
  return SendTo(Parameters, system, true, arguments, false, conditions);
}

ExState LumivaneApplicationAccess::SetTermSweepDelay(const Dstring& system, DataParcel& suffixes,
                                                     ConditionList& conditions, double delay) {
  DataParcel arguments;
  arguments.append(DataItem(static_cast<float>(delay)));
  return Send(InputDelay, system, suffixes, arguments, false, conditions);
}

ExState LumivaneApplicationAccess::SetGeneratorContinuous(unsigned on,
                                                          ConditionList& conditions) {
  return SendTo(GeneratorContinuous, measurement_.GeneratorSystem(), true, UnsignedParcel(on),
                true, conditions);
}

ExState LumivaneApplicationAccess::SetAnalyzerContinuous(unsigned on, ConditionList& conditions) {
  if (!continuousControlEnabled) return 0;
  return SendTo(AnalyzerContinuous, measurement_.AnalyzerSystem(), true, UnsignedParcel(on),
                true, conditions);
}

ExState LumivaneApplicationAccess::FetchControl(bool start, ConditionList& conditions) {
  return SendTo(start ? FetchStart : FetchStop, measurement_.AnalyzerSystem(), false,
                DataParcel(), false, conditions);
}

ExState LumivaneApplicationAccess::SwitchErrorLocationOff(ConditionList& conditions) {
  return SendTo(ErrorLocation, measurement_.AnalyzerSystem(), true, UnsignedParcel(0), true,
                conditions);
}

ExState LumivaneApplicationAccess::AbortAnalyzerMeasurement(ConditionList& conditions) {
  return SendTo(AbortMeasurement, measurement_.AnalyzerSystem(), true, UnsignedParcel(0), true,
                conditions);
}

ExState LumivaneApplicationAccess::ReserveMeasurementType(unsigned type,
                                                          ConditionList& conditions) {
  unsigned long range = 0;
  ExState worst = AskNumber(FrequencyRange, range, conditions);
  if (worst >= 2) return worst;
  if (range != 0) return Refuse(conditions, "MEASUREMENT_CANNOT_BE_STARTED_LOW_FREQUENCY_RANGE");
  unsigned long running = 0;
  Raise(worst, AskNumber(TypeRunningQuery, running, conditions));
  if (worst >= 2) return worst;
  if (running != 0)
    return Refuse(conditions, "MEASUREMENT_CANNOT_BE_STARTED_OTHER_MEAS_RUNNING",
                  Dstring(RunningTypeName(running)));
  return Raise(worst, SendTo(TypeRunning, measurement_.AnalyzerSystem(), true,
                             UnsignedParcel(type), true, conditions));
}

ExState LumivaneApplicationAccess::ReleaseMeasurementType(unsigned type,
                                                          ConditionList& conditions) {
  unsigned long running = 0;
  ExState worst = AskNumber(TypeRunningQuery, running, conditions);
  if (worst >= 2 || running != type) return worst >= 2 ? worst : 0;
  return Raise(worst, SendTo(TypeRunning, measurement_.AnalyzerSystem(), true, UnsignedParcel(0),
                             true, conditions));
}
