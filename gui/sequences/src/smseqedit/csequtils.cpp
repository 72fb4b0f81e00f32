// csequtils.cpp - the standard form of the serial tester's sequences
#include "sequences/csequtils.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndwin.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "panelcore/smallrecords.h"
#include "segments/vyrsegmentpool.h"
#include "sequences/csequence.h"
#include "sequences/cutils.h"
#include "sequences/sequenceevents.h"

namespace {

// Checks whether the current sequence has the standard form, converts it when it does not, and
// opens or closes the segments it names. The form is one endlessly looping block without sync, or
// two matching blocks of which the first has sync and the second loops endlessly. The sequence
// comes from CPortInfo and is shared by these functions. The conversions put their steps between
// BeginSequenceChange, which may hold updates back, and EndSequenceChange, which releases them and
// writes the sequence once.
const Dstring kNoVxiTrigger = "00";

// A block without a loop at the level counts one pass.
unsigned long PassesAtLevel(const CSequence& sequence, unsigned long block, unsigned long level) {
  // Zero passes stands for an endless loop, so a missing loop, or a sequence without levels, must
  // answer 1 and not 0.
  if (level == 0 || sequence.GetLoopStatus(block, level) == LoopNone) return 1;
  return sequence.GetNumIterations(block, level);
}

// Needs blocks 1 and 2 to exist. Named segments are compared by resolved path, so two names with
// one path match, while PAUSE0 against PAUSE1 already differs by type.
int BlockPairReasons(const CSequence& sequence) {
  int reasons = 0;
  for (unsigned long p = 1; p <= sequence.GetNumPorts(); ++p) {
    const SeqSegType first = sequence.GetType(1, p);
    if (first != sequence.GetType(2, p) ||
        (first == SeqSegNamed && !CSeqUtils::IsSameSegment(sequence.GetSegment(1, p), sequence.GetSegment(2, p))))
      reasons |= CSeqUtils::kSegmentsDiffer;
  }
  if (sequence.GetBlockLength(1) != sequence.GetBlockLength(2)) reasons |= CSeqUtils::kLengthsDiffer;
  if (sequence.GetBlockSync(1) == 0) reasons |= CSeqUtils::kFirstWithoutSync;
  return reasons;
}

// Steps that stop at the first firmware error: the chain's result.
template <typename... Steps>
int Chain(Steps&&... steps) {
  // The fold skips the steps after a firmware error. A nonzero result that is no firmware error
  // does not stop the chain, and the next step's result replaces it.
  int result = 0;
  ((result = CUtils::IsFwError(result) ? result : steps()), ...);
  return result;
}

// The second conversion: a sync block and its copy, the copy looping forever.
int ForceSyncPair(CSequence& sequence, unsigned long levels, ConditionList& conditions) {
  CSeqUtils::BeginSequenceChange();
  int result = Chain([&] { return sequence.CopyBlock(1, conditions); },
                     [&] { return sequence.PasteBlockAfter(1, conditions); },
                     [&] { return sequence.SetBlockSync(1, 1, conditions); },
                     [&] { return sequence.SetBlockSync(2, 0, conditions); },
                     [&] {
                       // In the pair only the second block may loop at the highest level, so a
                       // loop on block 1 goes; having none is no error.
                       return sequence.GetLoopStatus(1, levels) == LoopNone ? 0
                                                                             : sequence.DeleteLoop(1, levels, conditions);
                     });
  const int loop = CUtils::IsFwError(result) ? result : sequence.SetLoop(2, levels, conditions, 1, 0, 0, kNoVxiTrigger);
  CSeqUtils::EndSequenceChange(loop, nullptr);
  return loop;
}

}  // namespace

// The result is a set of reason bits, 0 when the form is right. An empty sequence also counts as
// right.
int CSeqUtils::CheckSequenceForm() {
  const CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr) return kNoSequence;
  const unsigned long blocks = sequence->GetNumBlocks();
  if (blocks == 0) return 0;
  const unsigned long levels = CSequence::GetNumLoopLevels();
  // A third block is a reason by itself, so the tests made block by block stop at block 2.
  const unsigned long last = std::min(blocks, 2ul);
  int reasons = 0;
  if (blocks > 2) reasons |= kMoreThanTwoBlocks;
  if (blocks >= 2) reasons |= BlockPairReasons(*sequence);
  if (sequence->GetBlockSync(last) != 0) reasons |= kLastWithSync;
  if (PassesAtLevel(*sequence, blocks, levels) != 0) reasons |= kNotEndless;
  // The one loop allowed sits at the highest level on the last block looked at: with two blocks
  // and five levels, block 2 at level 5.
  for (unsigned long b = 1; b <= last; ++b) {
    if (sequence->GetBlockNumBranches(b) != 0) reasons |= kBranches;
    for (unsigned long l = 1; l <= levels; ++l)
      if (sequence->GetLoopStatus(b, l) != LoopNone && !(b == last && l == levels)) reasons |= kOtherLoops;
  }
  // The cast is there to reach the event table, which is just read here.
  CSequence::CEventTable& events = const_cast<CSequence*>(sequence)->GetEventTable();
  for (unsigned long e = 0; e < CSequence::CEventTable::kEvents; ++e)
    if (events.GetEnabled(e) != 0) reasons |= kEvents;
  return reasons;
}

int CSeqUtils::ForceStdModeSequence(ConditionList& conditions) {
  if (CheckSequenceForm() == 0) return 0;
  CSequence* sequence = CPortInfo::GetSequence();
  FWBlocker blocker("CSeqUtils::ForceStdModeSequence", conditions);
  if (int result = blocker.Block()) return result;
  const unsigned long levels = CSequence::GetNumLoopLevels();
  // Must come before the deletions, because it decides by the block count whether to hold updates
  // back.
  BeginSequenceChange();
  int result = 0;
  // Deleting from the end keeps the remaining numbers valid: 4, 3, 2 for four blocks. Block 1
  // stays as the base of the new form.
  for (unsigned long b = sequence->GetNumBlocks(); b >= 2 && !CUtils::IsFwError(result); --b)
    result = sequence->DeleteBlock(b, conditions);
  if (!CUtils::IsFwError(result))
    result = Chain([&] { return sequence->ClearBranchTable(1, conditions); }, [&] {
                   sequence->GetEventTable().DisableAll();
                   for (unsigned long l = 1; l <= levels; ++l)
                     if (sequence->GetLoopStatus(1, l) != LoopNone)
                       if (int failed = sequence->DeleteLoop(1, l, conditions); CUtils::IsFwError(failed)) return failed;
                   return 0;
                 });
  // The endless block must have no sync. If block 1 has it, a copy without sync is placed behind
  // it and takes the loop instead.
  unsigned long target = 1;
  if (!CUtils::IsFwError(result) && sequence->GetBlockSync(1) != 0) {
    target = 2;
    result = Chain([&] { return sequence->CopyBlock(1, conditions); },
                   [&] { return sequence->PasteBlockAfter(1, conditions); },
                   [&] { return sequence->SetBlockSync(2, 0, conditions); });
  }
  if (!CUtils::IsFwError(result)) result = sequence->SetLoop(target, levels, conditions, 1, 0, 0, kNoVxiTrigger);
  const int written = EndSequenceChange(result, nullptr);
  // Any nonzero outcome here leads to the pair form, whose result then replaces this one.
  if (written != 0) return ForceSyncPair(*sequence, levels, conditions);
  return result;
}

// The caller receives an array of handles to give back through CloseAllSegmentsInSequence. If a
// segment fails to open, the others are closed again and the caller gets null and a count of 0; if
// the blocker refuses, both arguments stay untouched.
int CSeqUtils::OpenAllSegmentsInSequence(unsigned*& handles, unsigned long& count, ConditionList& conditions) {
  const CSequence* sequence = CPortInfo::GetSequence();
  FWBlocker blocker("CSeqUtils::OpenAllSegmentsInSequence", conditions);
  if (int result = blocker.Block()) return result;
  const unsigned long blocks = sequence ? sequence->GetNumBlocks() : 0;
  const unsigned long ports = sequence ? sequence->GetNumPorts() : 0;
  // The slots start at 0, which marks nothing open; an empty sequence still gets an array of one.
  handles = new unsigned[std::max(blocks * ports, 1ul)]();
  count = 0;
  int failure = 0;
  for (unsigned long b = 1; b <= blocks; ++b)
    for (unsigned long p = 1; p <= ports; ++p) {
      // The slot is taken before the kind is tested, so its index depends on position alone: with
      // four ports, block 2 port 3 is index 6.
      unsigned& handle = handles[count++];
      if (sequence->GetType(b, p) != SeqSegNamed) continue;
      SegmentProperties properties;
      properties.mName = sequence->GetSegment(b, p);
      if (int result = VyrSegmentPool::Open(properties.mName, &properties, handle, conditions)) {
        handle = 0;
        // The loops go on after a failure, so later segments are tried too; the last failure is
        // the one returned.
        failure = result;
      }
    }
  if (failure == 0) return 0;
  // Conditions from this cleanup are kept apart from those of the failed opening.
  ConditionList ignored;
  for (unsigned long i = 0; i < count; ++i)
    if (handles[i] != 0) VyrSegmentPool::Close(handles[i], ignored);
  delete[] handles;
  handles = nullptr;
  count = 0;
  return failure;
}

// A failed close is passed to CheckRval and the remaining handles are still closed. If the blocker
// refuses, nothing is closed and the caller keeps the array.
int CSeqUtils::CloseAllSegmentsInSequence(unsigned*& handles, unsigned long& count, ConditionList& conditions) {
  FWBlocker blocker("CSeqUtils::CloseAllSegmentsInSequence", conditions);
  if (blocker.Block() != 0) return 0;
  for (unsigned long i = 0; i < count; ++i)
    if (handles[i] != 0) CUtils::CheckRval(VyrSegmentPool::Close(handles[i], conditions), conditions);
  delete[] handles;
  handles = nullptr;
  count = 0;
  return 0;
}

void CSeqUtils::BeginSequenceChange() {
  CSequence* sequence = CPortInfo::GetSequence();
  // With a single block updates stay on; EndSequenceChange recognises this by IsUpdateEnabled and
  // then writes nothing.
  if (sequence != nullptr && sequence->GetNumBlocks() > 1) sequence->DisableUpdate();
}

int CSeqUtils::EndSequenceChange(int result, NDWin* window) {
  CSequence* sequence = CPortInfo::GetSequence();
  if (sequence == nullptr || sequence->IsUpdateEnabled()) return result;
  // Updates are released even after a firmware error; only the write is skipped then.
  sequence->EnableUpdate();
  if (CUtils::IsFwError(result)) return result;
  ConditionList conditions;
  const int written = sequence->WriteSequence(conditions);
  // Without a live window the write's conditions are dropped, and the return value alone tells of
  // a failure.
  if (window != nullptr && !window->IsTerminated()) CUtils::CheckRval(written, conditions);
  return written;
}

int CSeqUtils::ClearBlockTriggers(unsigned long block, ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  const unsigned long levels = CSequence::GetNumLoopLevels();
  return Chain([&] { return sequence->SetBlockTrigger(block, 0, conditions); },
               [&] { return sequence->SetBlockVXITrigger(block, kNoVxiTrigger, conditions); },
               [&] {
                 // The level count is tested first, since without levels there is no highest loop
                 // to ask about.
                 return levels != 0 && sequence->GetLoopStatus(block, levels) != LoopNone
                            ? sequence->SetLoopTrigger(block, levels, 0, conditions)
                            : 0;
               });
}

// A path that cannot be resolved makes the two count as different, and its conditions are dropped.
int CSeqUtils::IsSameSegment(const Dstring& a, const Dstring& b) {
  ConditionList conditions;
  Dstring first;
  Dstring second;
  if (VyrSegmentPool::RealPath(a, first, conditions) != 0) return 0;
  if (VyrSegmentPool::RealPath(b, second, conditions) != 0) return 0;
  return first == second ? 1 : 0;
}
