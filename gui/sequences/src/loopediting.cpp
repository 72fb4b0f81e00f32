// loopediting.cpp - the loop dialog's new and edited loops and the loop drag, shared by the
// sequence editor's loop cells and the loop grid's loop panels
#include "sequences/loopediting.h"

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "oikit/ndevent.h"
#include "oikit/ndresources.h"
#include "oikit/ndrlib.h"
#include "oikit/ndwaitcursor.h"
#include "oikit/ndwgt.h"
#include "panelcore/entrypoints.h"
#include "panelcore/frontdeskinst.h"
#include "panelcore/startupchoice.h"
#include "sequences/csequence.h"
#include "sequences/seqeditproperties.h"

namespace loopediting {

const NDCursor* LoopCursor() { return dynamic_cast<const NDCursor*>(NDRLib::Find("seqedit", "CursLoop")); }

namespace {

// A loop by its first block, length and level, as a drag starts from it or has made it.
struct DraggedLoop {
  unsigned long start = 0;
  unsigned long length = 0;
  unsigned long level = 0;
  bool exists = false;
};

bool SameLoop(const DraggedLoop& a, const DraggedLoop& b) {
  return a.exists && b.exists && a.start == b.start && a.length == b.length && a.level == b.level;
}

unsigned long ProposedIterations(unsigned long level) { return level == CSequence::GetNumLoopLevels() ? 0 : 2; }

int SetFromBuffer(CSequence& sequence, const SeqeditLoopPropertiesTransferBuffer& loop, ConditionList& conditions) {
  return sequence.SetLoop(loop.mFirstBlock, loop.mLevel, conditions, loop.mLastBlock - loop.mFirstBlock + 1,
                          loop.mIterations, loop.mTrigger, loop.mVxi);
}

}  // namespace

int NewLoop(CSequence& sequence, LoopSpot spot, ConditionList& conditions) {
  SeqeditLoopPropertiesTransferBuffer buffer;
  buffer.mSequence = &sequence;
  buffer.mFirstBlock = buffer.mLastBlock = spot.block;
  buffer.mIterations = ProposedIterations(spot.level);
  buffer.mLevel = spot.level;
  if (SeqeditLoopProperties::LoadProcess(&buffer) == nullptr) return 0;
  NDWaitCursor wait;
  buffer.mLevel = spot.level;
  if (int result = SetFromBuffer(sequence, buffer, conditions)) return result;
  return buffer.mTrigger ? panelcore::CheckTriggerMode(conditions) : 0;
}

int EditLoop(CSequence& sequence, LoopSpot spot, ConditionList& conditions) {
  SeqeditLoopPropertiesTransferBuffer buffer;
  buffer.mSequence = &sequence;
  buffer.mFirstBlock = sequence.GetLoopStart(spot.block, spot.level);
  buffer.mLastBlock = sequence.GetLoopEnd(spot.block, spot.level);
  buffer.mIterations = sequence.GetNumIterations(spot.block, spot.level);
  buffer.mTrigger = sequence.GetLoopTrigger(spot.block, spot.level) != 0 ? 1 : 0;
  buffer.mLevel = spot.level;
  buffer.mVxi = sequence.GetLoopVXITrigger(spot.block, spot.level);
  const SeqeditLoopPropertiesTransferBuffer kept = buffer;
  if (SeqeditLoopProperties::LoadProcess(&buffer) == nullptr) return 0;
  NDWaitCursor wait;
  if (int result = sequence.DeleteLoop(spot.block, spot.level, conditions)) return result;
  buffer.mLevel = spot.level;
  const int result = SetFromBuffer(sequence, buffer, conditions);
  if (result != 0 && result != panelcore::kLockedByOtherClient) {
    // The old loop comes back; the refusal is shown first.
    FrontdeskInst::ShowErrorDlg(conditions, result);
    conditions.remove();
    return SetFromBuffer(sequence, kept, conditions);
  }
  return result != 0 || !buffer.mTrigger ? result : panelcore::CheckTriggerMode(conditions);
}

int DragLoop(CSequence& sequence, LoopSpot from, const std::vector<LoopSpot>& over, const DragRules& rules,
             const std::function<int(ConditionList&)>& redraw, ConditionList& conditions) {
  std::size_t passed = 0;
  const auto next = [&over, &passed](LoopSpot& spot) {
    if (passed == over.size()) return false;
    spot = over[passed++];
    return true;
  };
  return DragLoop(sequence, from, next, rules, redraw, conditions);
}

int DragLoop(CSequence& sequence, LoopSpot from, const std::function<bool(LoopSpot&)>& next, const DragRules& rules,
             const std::function<int(ConditionList&)>& redraw, ConditionList& conditions) {
  const LOOP_STATUS status = sequence.GetLoopStatus(from.block, from.level);
  if (status == LoopInside) return panelcore::kCancelledByUser;
  unsigned long anchor = from.block;
  unsigned long iterations = ProposedIterations(from.level);
  unsigned long trigger = 0;
  Dstring vxi = "00";
  DraggedLoop old;
  if (status != LoopNone) {
    anchor = status == LoopFirst ? sequence.GetLoopEnd(from.block, from.level)
                                 : sequence.GetLoopStart(from.block, from.level);
    iterations = sequence.GetNumIterations(from.block, from.level);
    trigger = sequence.GetLoopTrigger(from.block, from.level);
    vxi = sequence.GetLoopVXITrigger(from.block, from.level);
    old = {sequence.GetLoopStart(from.block, from.level), sequence.GetLoopLength(from.block, from.level), from.level,
           true};
  }
  sequence.DisableUpdate();
  bool changed = false;
  int result = 0;
  for (LoopSpot spot{}; next(spot);) {
    const unsigned long c = spot.block;
    const DraggedLoop made{c < anchor ? c : anchor, (c > anchor ? c - anchor : anchor - c) + 1, spot.level, true};
    if (SameLoop(old, made)) continue;
    changed = true;
    if (old.exists && sequence.GetLoopStatus(old.start, old.level) != LoopNone)
      if ((result = sequence.DeleteLoop(old.start, old.level, conditions)) != 0) break;
    result = sequence.SetLoop(made.start, made.level, conditions, made.length, iterations, trigger, vxi);
    if (result != 0) {
      if (rules.lockEndsDrag && result == panelcore::kLockedByOtherClient) break;
      if (!old.exists && rules.refusedFirstLoopEnds) break;
      // The refused loop is replaced by the one before it without a message.
      conditions.remove();
      result = old.exists ? sequence.SetLoop(old.start, old.level, conditions, old.length, iterations, trigger, vxi) : 0;
      if (result != 0) break;
      continue;
    }
    if ((result = redraw(conditions)) != 0) break;
    old = made;
  }
  sequence.EnableUpdate();
  if (changed && (result == 0 || rules.writeAfterFailure)) {
    NDWaitCursor wait;
    const int written = sequence.WriteSequence(conditions);
    if (result == 0) result = written;
  }
  return result;
}

int DragLoopByPointer(CSequence& sequence, LoopSpot from, NDWgt& cell, NDWgt* grid,
                      const std::function<bool(NDPoint16&, LoopSpot&)>& spotAt, const DragRules& rules,
                      const std::function<int(ConditionList&)>& redraw, ConditionList& conditions) {
  bool any = false;
  LoopSpot last{};
  const auto next = [&spotAt, &any, &last](LoopSpot& spot) {
    NDPoint16 at{};
    while (NDEvent::TrackDownWithoutAlarms(&at) != 0) {
      LoopSpot reached{};
      if (!spotAt(at, reached) || (any && reached.block == last.block && reached.level == last.level)) continue;
      any = true;
      last = spot = reached;
      return true;
    }
    return false;
  };
  cell.UseCursor(LoopCursor());
  NDEvent::TrackDownBegin(grid);
  const int result = DragLoop(sequence, from, next, rules, redraw, conditions);
  NDEvent::TrackDownEnd();
  cell.UseCursor(nullptr);
  return result;
}

}  // namespace loopediting
