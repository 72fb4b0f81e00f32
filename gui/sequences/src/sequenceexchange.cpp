// sequenceexchange.cpp - the sequence model written to the instrument, read back, and kept in step
// with the dirty flags, the ports and the segments before a run
#include <cstdlib>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequences/sequenceevents.h"

namespace {

Dstring SequenceCommand(const char* tail) { return ":" + FrontdeskInst::GetAppHandle() + tail; }

}  // namespace

int CSequence::InitNumLoopLevels(ConditionList& conditions) {
  Dstring answer;
  int result = FrontdeskInst::Call(SequenceCommand(":SGEN:GLOB:SEQ:LLEV?"), answer, conditions);
  _mIsNumLoopLevelsInitialized = 1;
  if (result != 0) return result;
  char* end = nullptr;
  const long levels = std::strtol(answer.c_str(), &end, 10);
  if (end == answer.c_str() || levels < 0) {
    (void)ReportCondition(conditions, "GUI_SEQUENCE_SYNTAX");
    return 1;
  }
  _numLoopLevels = static_cast<unsigned long>(levels);
  return 0;
}

int CSequence::WriteSequence(ConditionList& conditions) {
  if (mUpdateDisabled != 0) return 0;
  FWBlocker blocker("CSequence::WriteSequence", conditions);
  if (int result = blocker.Block()) return result;
  Dstring text;
  if (int built = asExpression(text, conditions)) {
    // The model cannot be written: take the instrument's sequence again.
    mCachedText = "";
    ConditionList readConditions;
    if (int read = ReadSequence(readConditions, 0)) {
      conditions.append(readConditions);
      return read;
    }
    return built;
  }
  Dstring answer;
  if (int result = FrontdeskInst::Call(SequenceCommand(":SGEN:GLOB:SEQ ") + text, answer, conditions)) return result;
  unsigned central = 0;
  if (int result = CPortInfo::HasCentral(central, conditions)) return result;
  if (central != 0) {
    const Dstring command = SequenceCommand(":SGEN:GLOB:SEQ:EVEN ") + mEvents->AsExpression();
    if (int result = FrontdeskInst::Call(command, answer, conditions)) return result;
  }
  return ReadSequence(conditions, 0);
}

int CSequence::ReadEvents(ConditionList& conditions) {
  unsigned central = 0;
  if (int result = CPortInfo::HasCentral(central, conditions)) return result;
  if (central == 0) {
    mEvents->Clear();
    return 0;
  }
  Dstring answer;
  if (int result = FrontdeskInst::Call(SequenceCommand(":SGEN:GLOB:SEQ:EVEN?"), answer, conditions)) return result;
  return mEvents->FromExpression(answer, conditions);
}

int CSequence::ReadSequence(ConditionList& conditions, unsigned force) {
  FWBlocker blocker("CSequence::ReadSequence", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = ReadEvents(conditions)) return result;
  Dstring answer;
  if (int result = FrontdeskInst::Call(SequenceCommand(":SGEN:GLOB:SEQ?"), answer, conditions)) return result;
  if (answer == mCachedText && force == 0) return 0;
  mNumPorts = 0;
  // The model as the instrument last confirmed it, without local edits it has not taken.
  if (mCachedText.length() != 0) {
    if (int result = fromExpression(mCachedText, conditions)) return result;
  }
  RWOrdered oldBlocks(mBlocks);
  RWOrdered oldLoops(mLoops);
  const unsigned long oldPorts = mNumPorts;
  mBlocks.clear();
  mLoops.clear();
  mNumPorts = 0;
  int result = fromExpression(answer, conditions);
  if (result == 0) {
    mCachedText = answer;
    result = AnalyzeChanges(&oldBlocks, &oldLoops, conditions);
  }
  if (result != 0) {
    DestroyLists(mBlocks, mLoops);
    mBlocks = oldBlocks;
    mLoops = oldLoops;
    mNumPorts = oldPorts;
    return result;
  }
  DestroyLists(oldBlocks, oldLoops);
  return 0;
}

int CSequence::SyncSegments(ConditionList& conditions) {
  FWBlocker blocker("CSequence::SyncSegments", conditions);
  if (int result = blocker.Block()) return result;
  for (unsigned long b = 1; b <= GetNumBlocks(); ++b) {
    if (int result = GetBlock(b)->SyncSegments(conditions)) return result;
  }
  return 0;
}

int CSequence::NfyMatchDirtyFlag(const Dstring& header) {
  if (header == "ALL") return 1;
  return header == SequenceCommand(":SGEN:GLOB:SEQ:EVEN") || header == SequenceCommand(":SGEN:GLOB:SEQ") ? 1 : 0;
}

int CSequence::NfyViewDataUpdatedDirtyFlag(ConditionList& conditions) { return ReadSequence(conditions, 1); }

int CSequence::NfyPortInfo(unsigned long kinds, ConditionList& conditions) {
  return (kinds & 3) != 0 ? ReadSequence(conditions, 0) : 0;
}
