// sequenceedits.cpp - the sequence model's editing operations: each changes the model and writes it
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "panelcore/fwblocker.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequencetextitems.h"

template <typename Edit>
int CSequence::EditBlock(unsigned long b, ConditionList& conditions, Edit edit) {
  edit(*GetBlock(b));
  return WriteSequence(conditions);
}

int CSequence::BlockToInsert(CSequenceBlock* given, std::unique_ptr<CSequenceBlock>& block,
                             ConditionList& conditions) {
  block.reset(given);
  if (!block) {
    // A default block in a model without blocks gets a segment on every data port of the system.
    if (mNumPorts == 0) {
      if (int result = CPortInfo::GetNumPorts("PDAT", mNumPorts, conditions)) return result;
    }
    int result = 0;
    block = std::make_unique<CSequenceBlock>(result, conditions, mNumPorts, true);
    if (result != 0) {
      block.reset();
      return result;
    }
  }
  block->mLoops.assign(_numLoopLevels, nullptr);
  return 0;
}

int CSequence::PlaceBlock(CSequenceBlock* block, unsigned long neighbour, LOOP_STATUS joinA, LOOP_STATUS joinB,
                          unsigned long firstShifted, unsigned long position, ConditionList& conditions) {
  for (unsigned long l = 1; neighbour >= 1 && neighbour <= GetNumBlocks() && l <= _numLoopLevels; ++l) {
    const LOOP_STATUS status = GetLoopStatus(neighbour, l);
    if (status != joinA && status != joinB) continue;
    CLoop* loop = FindLoop(neighbour, l);
    ++loop->mLength;
    loop->mLevel = l;
    block->mLoops[l - 1] = loop;
  }
  for (std::size_t i = 0; i < mLoops.entries(); ++i) {
    auto* loop = static_cast<CLoop*>(mLoops[i]);
    if (loop->mStart >= firstShifted) ++loop->mStart;
  }
  mBlocks.insertAt(position, block);
  return WriteSequence(conditions);
}

int CSequence::AddBlockBefore(unsigned long b, ConditionList& conditions, CSequenceBlock* given) {
  std::unique_ptr<CSequenceBlock> block(given);
  FWBlocker blocker("CSequence::AddBlockBefore", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = BlockToInsert(block.release(), block, conditions)) return result;
  // Inside a loop or before its last block, the new block joins it.
  return PlaceBlock(block.release(), b, LoopLast, LoopInside, b, b - 1, conditions);
}

int CSequence::AddBlockAfter(unsigned long b, ConditionList& conditions, CSequenceBlock* given) {
  std::unique_ptr<CSequenceBlock> block(given);
  FWBlocker blocker("CSequence::AddBlockAfter", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = BlockToInsert(block.release(), block, conditions)) return result;
  // After the first block of a loop of two or more, or inside one, the new block joins it.
  return PlaceBlock(block.release(), b, LoopFirst, LoopInside, b + 1, b, conditions);
}

int CSequence::DeleteBlock(unsigned long b, ConditionList& conditions) {
  FWBlocker blocker("CSequence::DeleteBlock", conditions);
  if (int result = blocker.Block()) return result;
  RWOrdered snapshot(mLoops);
  for (std::size_t i = 0; i < snapshot.entries(); ++i) {
    auto* loop = static_cast<CLoop*>(snapshot[i]);
    if (loop->mStart < b && b <= loop->End()) {
      --loop->mLength;
    } else if (loop->mStart > b) {
      --loop->mStart;
    } else if (loop->mStart == b) {
      if (loop->mLength == 1)
        delete loop;
      else
        --loop->mLength;
    }
  }
  delete mBlocks.removeAt(b - 1);
  // The instrument takes no empty sequence: the last block gives way to a default block at once.
  if (GetNumBlocks() == 0) return AddBlockAfter(0, conditions);
  return WriteSequence(conditions);
}

int CSequence::CopyBlock(unsigned long b, ConditionList& conditions) {
  int result = 0;
  if (BlockClipboard == nullptr) {
    auto* clipboard = new CSequenceBlock(result, conditions, 0, false);
    if (result != 0) {
      delete clipboard;
      return result;
    }
    BlockClipboard = clipboard;
  }
  const CSequenceBlock& source = *GetBlock(b);
  BlockClipboard->mSegments = source.mSegments;
  BlockClipboard->mLabel = source.mLabel;
  BlockClipboard->mLength = source.mLength;
  BlockClipboard->mTrigger = source.mTrigger;
  BlockClipboard->mVxi = source.mVxi;
  BlockClipboard->mSync = source.mSync;
  BlockClipboard->mMeasStart = source.mMeasStart;
  BlockClipboard->CopyBranches(source);
  BlockClipboard->mLoops.assign(BlockClipboard->mLoops.size(), nullptr);
  return result;
}

int CSequence::CutBlock(unsigned long b, ConditionList& conditions) {
  FWBlocker blocker("CSequence::CutBlock", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = CopyBlock(b, conditions)) return result;
  return DeleteBlock(b, conditions);
}

int CSequence::PasteBlockBefore(unsigned long b, ConditionList& conditions) {
  if (BlockClipboard == nullptr) return 0;
  FWBlocker blocker("CSequence::PasteBlockBefore", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = AddBlockBefore(b, conditions, new CSequenceBlock(*BlockClipboard))) return result;
  return SetLabel(b, "", conditions);
}

int CSequence::PasteBlockAfter(unsigned long b, ConditionList& conditions) {
  if (BlockClipboard == nullptr) return 0;
  FWBlocker blocker("CSequence::PasteBlockAfter", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = AddBlockAfter(b, conditions, new CSequenceBlock(*BlockClipboard))) return result;
  return SetLabel(b + 1, "", conditions);
}

int CSequence::MoveBlock(unsigned long b, long delta, ConditionList& conditions) {
  if (delta == 0) return 0;
  FWBlocker blocker("CSequence::MoveBlock", conditions);
  if (int result = blocker.Block()) return result;
  auto copy = std::make_unique<CSequenceBlock>(*GetBlock(b));
  if (int result = DeleteBlock(b, conditions)) return result;
  const long target = static_cast<long>(b) + delta;
  if (static_cast<long>(GetNumBlocks()) < target) return AddBlockAfter(GetNumBlocks(), conditions, copy.release());
  return AddBlockBefore(static_cast<unsigned long>(target), conditions, copy.release());
}

int CSequence::SetSegment(unsigned long b, unsigned long p, const Dstring& name, ConditionList& conditions, int type) {
  return EditBlock(b, conditions, [&](CSequenceBlock& block) {
    if (type == SeqSegNamed) {
      DataItem item(name);
      item.SetTag(2L);
      block.mSegments[p - 1] = item;
    } else if (const char* word = PseudoWord(type)) {
      DataItem item{Dstring(word)};
      item.SetTag(1L);
      block.mSegments[p - 1] = item;
    }
  });
}

int CSequence::SetDefaultSegment(unsigned long b, unsigned long p, ConditionList& conditions) {
  FWBlocker blocker("CSequence::SetDefaultSegment", conditions);
  if (int result = blocker.Block()) return result;
  if (int result = GetBlock(b)->SetDefaultSegment(p, conditions)) return result;
  return WriteSequence(conditions);
}

int CSequence::SetBlockLength(unsigned long b, unsigned long n, ConditionList& conditions) {
  return EditBlock(b, conditions, [n](CSequenceBlock& block) { block.mLength = n; });
}

int CSequence::SetBlockTrigger(unsigned long b, unsigned long n, ConditionList& conditions) {
  return EditBlock(b, conditions, [n](CSequenceBlock& block) { block.mTrigger = n; });
}

int CSequence::SetBlockMeasurementStart(unsigned long b, unsigned long n, ConditionList& conditions) {
  return EditBlock(b, conditions, [n](CSequenceBlock& block) { block.mMeasStart = n; });
}

int CSequence::SetBlockSync(unsigned long b, unsigned long flag, ConditionList& conditions) {
  return EditBlock(b, conditions, [flag](CSequenceBlock& block) { block.mSync = flag; });
}

int CSequence::SetLabel(unsigned long b, const Dstring& text, ConditionList& conditions) {
  return EditBlock(b, conditions, [&text](CSequenceBlock& block) { block.mLabel = text; });
}

int CSequence::SetBlockVXITrigger(unsigned long b, const Dstring& text, ConditionList& conditions) {
  return EditBlock(b, conditions, [&text](CSequenceBlock& block) { block.mVxi = text; });
}

int CSequence::ClearExistingStartLabel(ConditionList& conditions) {
  FWBlocker blocker("CSequence::ClearExistingStartLabel", conditions);
  if (int result = blocker.Block()) return result;
  for (unsigned long b = 1; b <= GetNumBlocks(); ++b) {
    if (GetBlock(b)->mLabel != "START") continue;
    if (int result = SetLabel(b, "", conditions)) return result;
  }
  return 0;
}

int CSequence::SetLoop(unsigned long start, unsigned long level, ConditionList& conditions, unsigned long length,
                       unsigned long iterations, unsigned long trigger, const Dstring& vxi) {
  for (unsigned long b = start; b < start + length; ++b) {
    if (FindLoop(b, level) != nullptr) return 0;
  }
  auto* loop = new CLoop(this);
  loop->mStart = start;
  loop->mLength = length;
  if (level == _numLoopLevels)
    loop->mIterations = 0;
  else
    loop->mIterations = iterations == 0 ? 2 : iterations;
  loop->mTrigger = trigger;
  loop->mVxi = vxi;
  loop->mLevel = level;
  for (unsigned long b = start; b < start + length; ++b) GetBlock(b)->mLoops[level - 1] = loop;
  return WriteSequence(conditions);
}

int CSequence::DeleteLoop(unsigned long b, unsigned long level, ConditionList& conditions) {
  CLoop* loop = FindLoop(b, level);
  if (loop == nullptr) return 0;
  for (unsigned long member = loop->mStart; member <= loop->End(); ++member) GetBlock(member)->mLoops[level - 1] = nullptr;
  delete loop;
  return WriteSequence(conditions);
}

int CSequence::SetNumIterations(unsigned long b, unsigned long level, unsigned long n, ConditionList& conditions) {
  FindLoop(b, level)->mIterations = n;
  return WriteSequence(conditions);
}

int CSequence::SetLoopTrigger(unsigned long b, unsigned long level, unsigned long n, ConditionList& conditions) {
  FindLoop(b, level)->mTrigger = n;
  return WriteSequence(conditions);
}

int CSequence::SetLoopVXITrigger(unsigned long b, unsigned long level, const Dstring& text, ConditionList& conditions) {
  FindLoop(b, level)->mVxi = text;
  return WriteSequence(conditions);
}

int CSequence::NewReact(unsigned long b, ConditionList& conditions) {
  return EditBlock(b, conditions, [](CSequenceBlock& block) { block.mBranches.append(new CReact); });
}

int CSequence::DeleteReact(unsigned long b, unsigned long i, ConditionList& conditions) {
  return EditBlock(b, conditions, [i](CSequenceBlock& block) { delete block.mBranches.removeAt(i); });
}

int CSequence::ClearBranchTable(unsigned long b, ConditionList& conditions) {
  return EditBlock(b, conditions, [](CSequenceBlock& block) { block.mBranches.clearAndDestroy(); });
}

int CSequence::SetReactIf(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions) {
  return EditBlock(b, conditions, [&](CSequenceBlock& block) { block.Branch(i)->mIf = text; });
}

int CSequence::SetReactGoto(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions) {
  return EditBlock(b, conditions, [&](CSequenceBlock& block) { block.Branch(i)->mGoto = text; });
}

int CSequence::SetReactTrig(unsigned long b, unsigned long i, unsigned long n, ConditionList& conditions) {
  return EditBlock(b, conditions, [&](CSequenceBlock& block) { block.Branch(i)->mTrigger = n; });
}

int CSequence::SetReactVxi(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions) {
  return EditBlock(b, conditions, [&](CSequenceBlock& block) { block.Branch(i)->mVxi = text; });
}

int CSequence::UpdateLoops(ConditionList& conditions) {
  if (mUpdateDisabled != 0) return 0;
  mLastModification = SeqModLoopOther;
  mNfyData = SequenceNfyData();
  return Notify(conditions);
}
