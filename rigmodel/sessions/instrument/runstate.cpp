// runstate.cpp - starting and stopping the system through the clock module's "RUN_STOP"
#include "basetypes/dataparcel.h"
#include "sessions/instrument/centralsignals.h"
#include "hwengine/exportednames.h"
#include "hwengine/transactions/transactionengine.h"
#include "sessions/instrument/propertyvalues.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/sequenceparser.h"

namespace {

using Handler = KessAdmTransActionHdlg;

// "RUN_STOP" values as the run-state sequences write them; a run value starts the system.
constexpr unsigned long kRunStopClear = 0;
constexpr unsigned long kRunStopResume = 1;
constexpr unsigned long kRunStopGo = 2;
constexpr unsigned long kRunStopHalt = 3;
constexpr unsigned long kRunStopArmStart = 6;
constexpr unsigned long kRunStopArmStop = 7;
constexpr unsigned kRunValueAfterPause = 4;  // no run preparation
constexpr unsigned kRunValueRestart = 5;

// "STST_COND_SRC" of a system armed by its start/stop condition source.
constexpr double kStartStopSourceArmed = 2.0;

// Segment resolution modes around an execution with the system stopped.
constexpr double kSegmentResolutionRunning = 1.0;
constexpr unsigned long kSegmentResolutionStopped = 2;

// A begin whose failure ends the sequence without counting against it (its conditions are
// in the list): false when it failed.
bool BeginSilently(ConditionList& conditions) {
  return Handler::BeginTransaction(conditions) < 2;
}

// Writes the clock signal's property and ends the transaction (keeping the change record);
// both states raise result. The end's state.
ExState WriteAndEnd(const char* property, unsigned long value, ExState& result,
                    ConditionList& conditions) {
  DataParcel parcel = UnsignedParcel(value);
  Raise(result, Handler::SetProperty(property, Handler::Current()->clockSignal, parcel,
                                     conditions));
  const ExState end = Handler::EndTransaction(VcRcKeepRecord, conditions);
  Raise(result, end);
  return end;
}

// The current number of a property of the clock signal; the read's state raises result.
bool ReadClockNumber(const char* property, double& number, ExState& result,
                     ConditionList& conditions) {
  DataParcel value;
  const ExState state =
      Handler::GetProperty(property, Handler::Current()->clockSignal, value, conditions);
  Raise(result, state);
  return state < 2 && FirstNumber(value, number);
}

}  // namespace

ExState KessAdmTransActionHdlg::CycleRunStop(ConditionList& conditions) {
  ExState result = 0;
  if (!BeginSilently(conditions)) return 0;
  WriteAndEnd(prNameR2350_RUN_STOP, kRunStopHalt, result, conditions);
  if (result >= 2 || !BeginSilently(conditions)) return result;
  WriteAndEnd(prNameR2350_RUN_STOP, kRunStopResume, result, conditions);
  return result;
}

ExState KessAdmTransActionHdlg::SetRunStop(const Dstring&, unsigned runValue,
                                           ConditionList& conditions) {
  ExState result = 0;
  SequenceParser* sequenceParser = GetSequenceParser();
  if (runValue != kRunValueAfterPause && sequenceParser != nullptr &&
      Raise(result, sequenceParser->PrepareRun(conditions)) >= 2)
    return result;

  if (Raise(result, BeginTransaction(conditions)) >= 2) return result;
  if (WriteAndEnd(prName_OPC, 0, result, conditions) >= 2) return result;
  if (Raise(result, BeginTransaction(conditions)) >= 2) return result;
  WriteAndEnd(prNameR2350_RUN_STOP, runValue, result, conditions);

  // A refused run value halts the system again.
  const bool refused = result >= 2;
  const ExState begin = BeginTransaction(conditions);
  if (refused) {
    if (Raise(result, begin) < 2)
      WriteAndEnd(prNameR2350_RUN_STOP, kRunStopHalt, result, conditions);
    return result;
  }
  if (begin >= 2) return result;
  WriteAndEnd(prNameR2350_RUN_STOP, kRunStopClear, result, conditions);
  if (result >= 2) return result;

  if (systemKind_ == 0) {
    DataParcel output;
    if (Raise(result, GetSystemInfo(0, output, conditions)) >= 2) return result;
    double first = 0.0;
    systemKind_ = FirstNumber(output, first) && first != 0.0 ? 2 : 1;
  }
  if (systemKind_ == 2) {
    DataParcel source;
    if (Raise(result, GetProperty(prNameR2350_ST_ST_CD_SRC,
                                  CentralSignalName(kStartStopSourceSignal), source,
                                  conditions)) >= 2)
      return result;
    double value = 0.0;
    if (FirstNumber(source, value) && value == kStartStopSourceArmed) {
      for (unsigned long step : {kRunStopArmStart, kRunStopArmStop}) {
        if (!BeginSilently(conditions)) return result;
        WriteAndEnd(prNameR2350_RUN_STOP, step, result, conditions);
        if (result >= 2) return result;
      }
    }
  }
  if (!BeginSilently(conditions)) return result;
  WriteAndEnd(prNameR2350_RUN_STOP, kRunStopGo, result, conditions);
  return result;
}

ExState KessAdmTransActionHdlg::PauseForExecution(ConditionList& conditions) {
  KessCommandContext& context = *Current();
  if (context.running != 1) return 0;
  if (context.stopRequested == 2) {
    const ExState state = CycleRunStop(conditions);
    if (state < 2) context.running = 0;
    return state;
  }
  ExState result = 0;
  if (context.pause != 2) return result;
  if (Raise(result, CycleRunStop(conditions)) >= 2) return result;
  context.running = 0;
  context.pause = 1;
  double mode = 0.0;
  if (ReadClockNumber(prName_SegResMode, mode, result, conditions) && result < 2 &&
      mode == kSegmentResolutionRunning && BeginSilently(conditions))
    WriteAndEnd(prName_SegResMode, kSegmentResolutionStopped, result, conditions);
  return result;
}

ExState KessAdmTransActionHdlg::ResumeAfterExecution(const Dstring& handle, ExState soFar,
                                                     ConditionList& conditions) {
  KessCommandContext& context = *Current();
  ExState result = 0;
  // Without a clock signal there is no clock module whose mode a pause could have switched.
  double mode = 0.0;
  if (context.clockSignal.length() != 0 &&
      ReadClockNumber(prName_SegResMode, mode, result, conditions) &&
      mode == static_cast<double>(kSegmentResolutionStopped)) {
    if (!BeginSilently(conditions)) return result;
    WriteAndEnd(prName_SegResMode, static_cast<unsigned long>(kSegmentResolutionRunning), result,
                conditions);
  }
  if (context.running != 0) return result;
  if ((context.stopRequested == 2 && soFar >= 2) || (context.startRequested == 1 && soFar < 2) ||
      context.pause == 1) {
    result = SetRunStop(handle, context.pause == 1 ? kRunValueAfterPause : kRunValueRestart,
                        conditions);
    if (result < 2) context.running = 1;
  }
  return result;
}
