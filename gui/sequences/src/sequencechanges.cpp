// sequencechanges.cpp - what changed between the model before a read and after it, told to the views
#include <vector>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "sequences/csequence.h"

namespace {

using SeqBlock = CSequence::CSequenceBlock;
using SeqLoop = CSequence::CLoop;

const SeqBlock& BlockAt(const RWOrdered& blocks, std::size_t i) { return *static_cast<const SeqBlock*>(blocks[i]); }
SeqLoop* LoopAt(const RWOrdered& loops, std::size_t i) { return static_cast<SeqLoop*>(loops[i]); }

// What one changed block at the same place tells, or 18; SeqModNothing with ports false when
// the two have different numbers of ports (nothing is told then).
VyrSequenceDsModificationEnum CompareOneBlock(const SeqBlock& u, const SeqBlock& v, unsigned long& port, bool& ports) {
  ports = u.NumPorts() == v.NumPorts();
  if (!ports) return SeqModNothing;
  unsigned long changed = 0;
  for (unsigned long p = 1; p <= u.NumPorts(); ++p) {
    if (u.Type(p) != v.Type(p) || !(u.mSegments[p - 1] == v.mSegments[p - 1])) {
      ++changed;
      port = p;
    }
  }
  // Branch tables are compared as collections of distinct objects: unchanged only when empty.
  const bool branches = u.mBranches.entries() == 0 && v.mBranches.entries() == 0;
  const bool length = u.mLength == v.mLength;
  const bool trigger = u.mTrigger == v.mTrigger;
  const bool sync = u.mSync == v.mSync;
  const bool vxi = u.mVxi == v.mVxi;
  const bool label = u.mLabel == v.mLabel;
  const bool start = u.mMeasStart == v.mMeasStart;
  const int differing = !length + !trigger + !sync + !vxi + !label + !start;
  if (changed >= 2) return SeqModEverything;
  if (changed == 1) return differing == 0 && branches ? SeqModSegment : SeqModEverything;
  if (differing == 1 && branches) {
    if (!length) return SeqModBlockLength;
    if (!trigger) return SeqModBlockTrigger;
    if (!sync) return SeqModBlockSync;
    if (!vxi) return SeqModBlockVxi;
    if (!label) return SeqModBlockLabel;
    return SeqModBlockMeasStart;
  }
  if (differing == 0 && !branches) {
    if (v.mBranches.entries() == 1) return SeqModOneBranch;
    return v.mBranches.entries() == 0 ? SeqModNoBranch : SeqModNothing;
  }
  return SeqModEverything;
}

// Removes from loops the first loop equal to loop; false when there is none.
bool TakeEqualLoop(std::vector<SeqLoop*>& loops, const SeqLoop& loop) {
  for (auto it = loops.begin(); it != loops.end(); ++it) {
    if ((*it)->equals(loop)) {
      loops.erase(it);
      return true;
    }
  }
  return false;
}

std::vector<SeqLoop*> LoopsOf(const RWOrdered& list) {
  std::vector<SeqLoop*> loops;
  for (std::size_t i = 0; i < list.entries(); ++i) loops.push_back(LoopAt(list, i));
  return loops;
}

// The loops of from that have no equal loop left in against (paired off one by one).
std::vector<SeqLoop*> UnpairedLoops(const RWOrdered& from, const RWOrdered& against) {
  std::vector<SeqLoop*> others = LoopsOf(against);
  std::vector<SeqLoop*> left;
  for (std::size_t i = 0; i < from.entries(); ++i) {
    if (!TakeEqualLoop(others, *LoopAt(from, i))) left.push_back(LoopAt(from, i));
  }
  return left;
}

}  // namespace

void CSequence::SetLoopRecord(const CLoop& loop) {
  mNfyData.tag = SequenceNfyData::Loop;
  mNfyData.loop[0] = loop.mStart;
  mNfyData.loop[1] = loop.mStart;
  mNfyData.loop[2] = loop.End();
  mNfyData.loop[3] = loop.mLevel;
}

VyrSequenceDsModificationEnum CSequence::CompareBlocks(const RWOrdered& oldBlocks) {
  const std::size_t before = oldBlocks.entries();
  const std::size_t after = mBlocks.entries();
  mNfyData.tag = SequenceNfyData::Block;
  if (before == after) {
    std::size_t changedAt = after;
    for (std::size_t i = 0; i < after; ++i) {
      if (BlockAt(mBlocks, i).equals(BlockAt(oldBlocks, i))) continue;
      if (changedAt != after) return SeqModEverything;
      changedAt = i;
    }
    if (changedAt == after) return SeqModNothing;
    unsigned long port = 0;
    bool ports = true;
    const VyrSequenceDsModificationEnum kind =
        CompareOneBlock(BlockAt(oldBlocks, changedAt), BlockAt(mBlocks, changedAt), port, ports);
    mNfyData.block = changedAt + 1;
    if (!ports) mNfyData.tag = SequenceNfyData::None;
    if (kind == SeqModSegment) {
      mNfyData.tag = SequenceNfyData::Segment;
      mNfyData.segment[0] = changedAt + 1;
      mNfyData.segment[1] = port;
    }
    return kind;
  }
  // One block more (inserted at i) or one fewer (deleted at i): the rest stands shifted by one.
  const RWOrdered& longer = after > before ? mBlocks : oldBlocks;
  const RWOrdered& shorter = after > before ? oldBlocks : mBlocks;
  if (longer.entries() != shorter.entries() + 1) return SeqModEverything;
  std::size_t i = 0;
  while (i < shorter.entries() && BlockAt(longer, i).equals(BlockAt(shorter, i))) ++i;
  for (std::size_t j = i + 1; j < longer.entries(); ++j) {
    if (!BlockAt(longer, j).equals(BlockAt(shorter, j - 1))) return SeqModEverything;
  }
  mNfyData.block = i + 1;
  return after > before ? SeqModBlockInserted : SeqModBlockDeleted;
}

VyrSequenceDsModificationEnum CSequence::CompareLoops(RWOrdered& oldLoops) {
  const std::vector<SeqLoop*> added = UnpairedLoops(mLoops, oldLoops);
  const std::vector<SeqLoop*> removed = UnpairedLoops(oldLoops, mLoops);
  if (added.empty() && removed.empty()) return SeqModNothing;
  if (added.size() == 1 && removed.size() == 1) {
    const SeqLoop& n = *added[0];
    const SeqLoop& o = *removed[0];
    SetLoopRecord(n);
    const bool frame = n.mStart == o.mStart && n.mLength == o.mLength && n.mLevel == o.mLevel;
    const bool iterations = n.mIterations == o.mIterations;
    const bool trigger = n.mTrigger == o.mTrigger;
    const bool vxi = n.mVxi == o.mVxi;
    if (frame && !iterations && trigger && vxi) return SeqModLoopIterations;
    if (frame && iterations && !trigger && vxi) return SeqModLoopTrigger;
    if (frame && iterations && trigger && !vxi) return SeqModLoopVxi;
    return SeqModLoopOther;
  }
  if (added.size() == 1 && removed.empty()) {
    SetLoopRecord(*added[0]);
    return SeqModLoopInserted;
  }
  if (removed.size() == 1 && added.empty()) {
    SetLoopRecord(*removed[0]);
    return SeqModLoopDeleted;
  }
  return SeqModEverything;
}

int CSequence::AnalyzeChanges(RWOrdered* oldBlocks, RWOrdered* oldLoops, ConditionList& conditions) {
  FWBlocker blocker("CSequence::AnalyzeChanges", conditions);
  if (int result = blocker.Block()) return result;
  mLastModification = SeqModNothing;
  mNfyData = SequenceNfyData();
  VyrSequenceDsModificationEnum kind = CompareBlocks(*oldBlocks);
  if (kind == SeqModNothing && mNfyData.tag == SequenceNfyData::None && mNfyData.block != 0) {
    mNfyData = SequenceNfyData();  // a block whose number of ports changed: nothing is told
    return 0;
  }
  if (kind == SeqModNothing) {
    mNfyData = SequenceNfyData();
    kind = CompareLoops(*oldLoops);
  } else if (kind != SeqModEverything) {
    if (mLoops.entries() != oldLoops->entries() || !UnpairedLoops(mLoops, *oldLoops).empty()) kind = SeqModEverything;
  }
  if (kind == SeqModEverything) mNfyData = SequenceNfyData();
  mLastModification = kind;
  return Notify(conditions);
}

int CSequence::Notify(ConditionList& conditions) { return Update(conditions, 1); }
