// firmwarepolls.cpp - a measurement's polls of the analyzer system's program and sync state
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "rigmodel/applicationaccess.h"
#include "rigmodel/measurement.h"

namespace {

using Query = ApplicationAccess::Query;

// The program states of SGENeral:GLOBal:SYSTem:STATe? by their answer index.
enum ProgramState : int { PROGRAM_STATE = 1, RUNNING_STATE = 3, HALTED_STATE = 4,
                          FINISHED_STATE = 5, ABORTED_STATE = 6, SYNCHRONIZING_STATE = 7 };

// One query of the system with the system's suffix; its first answer value.
ExState AskSystem(ApplicationAccess& access, Query query, const Dstring& system, double& value,
                  ConditionList& conditions) {
  DataParcel suffixes = Suffixes(system, {});
  DataParcel arguments, answer;
  const ExState state = access.PassThrough(query, system, suffixes, arguments, answer,
                                           conditions);
  value = NumberIn(answer);
  return state;
}

}  // namespace

ExState Measurement::QueryTimingAbsolute(ConditionList& conditions) {
  timingAbsolute_.store(1);
  double value = 0.0;
  for (const Query query : {Query::SyncAvailable, Query::SyncUsed}) {
    const ExState state = AskSystem(*access_, query, analyzerSystem_, value, conditions);
    if (state >= 2) return state;
    if (value != 1.0) return state;
  }
  const ExState state = AskSystem(*access_, Query::SyncMode, analyzerSystem_, value, conditions);
  if (state < 2 && value == 0.0) timingAbsolute_.store(0);
  return state;
}

ExState Measurement::CheckProgramState(const Dstring& system, ConditionList& conditions) {
  double answer = 0.0;
  const ExState state = AskSystem(*access_, Query::GeneratorState, system, answer, conditions);
  if (state >= 2) return state;
  switch (static_cast<int>(answer)) {
    case PROGRAM_STATE: return Refuse(conditions, "MEAS_FW_PROG_STATE_UNEXPECTED");
    case HALTED_STATE: SetRunState(HALTED); return state;
    case FINISHED_STATE: return Refuse(conditions, "MEAS_FW_SEQUENCE_FINSHED");
    case ABORTED_STATE: return Refuse(conditions, "MEAS_FW_SEQUENCE_ABORTED");
    case SYNCHRONIZING_STATE: return Refuse(conditions, "MEAS_FW_SYNC_UNEXPECTED");
    default: return state;
  }
}

ExState Measurement::PollProgramState(const Dstring& system, bool& running,
                                      ConditionList& conditions) {
  running = true;
  double answer = 0.0;
  const ExState state = AskSystem(*access_, Query::GeneratorState, system, answer, conditions);
  if (state >= 2) return state;
  switch (static_cast<int>(answer)) {
    case PROGRAM_STATE: return Refuse(conditions, "MEAS_FW_PROG_STATE_UNEXPECTED");
    case RUNNING_STATE: SetRunState(RUNNING); return state;
    case HALTED_STATE:
      running = false;
      SetRunState(HALTED);
      return state;
    case FINISHED_STATE: return Refuse(conditions, "MEAS_FW_SEQUENCE_FINSHED");
    case ABORTED_STATE: return Refuse(conditions, "MEAS_FW_SEQUENCE_ABORTED");
    case SYNCHRONIZING_STATE: SetRunState(SYNCHRONIZING); return state;
    default: return state;
  }
}

ExState Measurement::PollSynchronisation(const Dstring& system, bool& mayMeasure,
                                         ConditionList& conditions) {
  mayMeasure = true;
  ExState worst = 0;
  double value = 0.0;
  for (const Query query : {Query::SyncAvailable, Query::SyncUsed}) {
    worst = std::max(worst, AskSystem(*access_, query, system, value, conditions));
    if (worst >= 2 || value != 1.0) return worst;
  }
  worst = std::max(worst, AskSystem(*access_, Query::GeneratorState, system, value, conditions));
  if (worst >= 2) return worst;
  switch (static_cast<int>(value)) {
    case RUNNING_STATE: {
      if (RunState() == SYNCHRONIZING) {
        SetRunState(RUNNING);
        break;
      }
      bool inSync = true;
      worst = std::max(worst, QueryAllOutputTermsInSync(system, inSync, conditions));
      if (!inSync) {
        SetRunState(SYNCHRONIZING);
        mayMeasure = false;
      }
      break;
    }
    case HALTED_STATE:
      if (RunState() == SYNCHRONIZING) SetRunState(HALTED);
      if (RunState() == HALTED) mayMeasure = false;
      break;
    case FINISHED_STATE:
      mayMeasure = false;
      return Refuse(conditions, "MEAS_FW_SEQUENCE_FINSHED");
    case ABORTED_STATE:
      mayMeasure = false;
      return Refuse(conditions, "MEAS_FW_SEQUENCE_ABORTED");
    case SYNCHRONIZING_STATE:
      SetRunState(SYNCHRONIZING);
      mayMeasure = false;
      break;
    default:
      break;
  }
  return worst;
}

void Measurement::AddTimeOffset(float offset, DataParcel& values, unsigned stride) {
  if (stride == 0) stride = 1;
  for (unsigned long k = 0; k < values.length(); k += stride)
    values[k] = DataItem(NumberIn(values, k) + offset);
}
