// sequencemodel.cpp - the sequence model's life, its registrations and its getters
#include "basetypes/conditionlist.h"
#include "panelcore/coresources.h"
#include "panelcore/dirtyflagds.h"
#include "panelcore/neighbours.h"
#include "panelcore/portinfo.h"
#include "sequences/csequence.h"
#include "sequences/sequenceevents.h"

unsigned long CSequence::_numLoopLevels = 0;
unsigned CSequence::_mIsNumLoopLevelsInitialized = 0;
CSequence::CSequenceBlock* CSequence::BlockClipboard = nullptr;

namespace {

CSequence* CreateSequenceModel() { return new CSequence; }
void ReleaseSequenceModel(CSequence* sequence) { sequence->Release(); }
int SyncSequenceSegments(ConditionList& conditions) {
  CSequence* sequence = CPortInfo::GetSequence();
  return sequence != nullptr ? sequence->SyncSegments(conditions) : 0;
}

}  // namespace

CSequence::CSequence() : mEvents(std::make_unique<CEventTable>()) {
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->RegisterProc(_NfyViewDataUpdatedDirtyFlag, _NfyMatchDirtyFlag, this);
  CPortInfo::RegisterNotificationRequest(this, _NfyPortInfo, "PDAT", 3);
}

CSequence::~CSequence() {
  mUpdateDisabled = 1;
  CPortInfo::UnregisterNotificationRequests(this);
  if (CoreSources::mDirtyFlagDs != nullptr)
    CoreSources::mDirtyFlagDs->UnregisterProc(_NfyViewDataUpdatedDirtyFlag, _NfyMatchDirtyFlag, this);
  DestroyLists(mBlocks, mLoops);
  ClearClipboard();
  mEvents->Clear();
}

void CSequence::RegisterNeighbours() {
  CPortInfo::SetSequenceEntryPoints({CreateSequenceModel, ReleaseSequenceModel});
  panelcore::Neighbours& neighbours = panelcore::GetNeighbours();
  neighbours.initNumLoopLevels = InitNumLoopLevels;
  neighbours.isNumLoopLevelsInitialized = IsNumLoopLevelsInitialized;
  neighbours.syncSegments = SyncSequenceSegments;
}

void CSequence::ClearClipboard() {
  delete BlockClipboard;
  BlockClipboard = nullptr;
}

void CSequence::EndNumLoopLevels() {
  _numLoopLevels = 0;
  _mIsNumLoopLevelsInitialized = 0;
}

void CSequence::DestroyLists(RWOrdered& blocks, RWOrdered& loops) {
  for (std::size_t i = 0; i < loops.entries(); ++i) static_cast<CLoop*>(loops[i])->mSequence = nullptr;
  loops.clearAndDestroy();
  blocks.clearAndDestroy();
}

void CSequence::Clear() {
  mNumPorts = 0;
  DestroyLists(mBlocks, mLoops);
}

int CSequence::_NfyViewDataUpdatedDirtyFlag(VyrDs*, void* client, ConditionList& conditions) {
  return static_cast<CSequence*>(client)->NfyViewDataUpdatedDirtyFlag(conditions);
}

int CSequence::_NfyMatchDirtyFlag(VyrDs*, void* client, const Dstring& header) {
  return static_cast<CSequence*>(client)->NfyMatchDirtyFlag(header);
}

int CSequence::_NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions) {
  return static_cast<CSequence*>(client)->NfyPortInfo(kinds, conditions);
}

CSequence::CSequenceBlock* CSequence::GetBlock(unsigned long b) const {
  return static_cast<CSequenceBlock*>(mBlocks[b - 1]);
}

unsigned long CSequence::GetBlockNum(const CSequenceBlock* block) const {
  for (std::size_t i = 0; i < mBlocks.entries(); ++i) {
    if (mBlocks[i] == block) return i + 1;
  }
  return 0;
}

CSequence::CLoop* CSequence::FindLoop(unsigned long b, unsigned long l) const {
  const CSequenceBlock* block = GetBlock(b);
  return l >= 1 && l <= block->mLoops.size() ? block->mLoops[l - 1] : nullptr;
}

const Dstring& CSequence::GetSegment(unsigned long b, unsigned long p) const { return GetBlock(b)->mSegments[p - 1].s(); }
SeqSegType CSequence::GetType(unsigned long b, unsigned long p) const { return GetBlock(b)->Type(p); }
unsigned long CSequence::GetBlockLength(unsigned long b) const { return GetBlock(b)->mLength; }
unsigned long CSequence::GetBlockTrigger(unsigned long b) const { return GetBlock(b)->mTrigger; }
unsigned long CSequence::GetBlockMeasurementStart(unsigned long b) const { return GetBlock(b)->mMeasStart; }
unsigned long CSequence::GetBlockSync(unsigned long b) const { return GetBlock(b)->mSync; }
const Dstring& CSequence::GetLabel(unsigned long b) const { return GetBlock(b)->mLabel; }
const Dstring& CSequence::GetBlockVXITrigger(unsigned long b) const { return GetBlock(b)->mVxi; }
unsigned long CSequence::GetBlockNumBranches(unsigned long b) const { return GetBlock(b)->mBranches.entries(); }
const Dstring& CSequence::GetReactIf(unsigned long b, unsigned long i) const { return GetBlock(b)->Branch(i)->mIf; }
const Dstring& CSequence::GetReactGoto(unsigned long b, unsigned long i) const { return GetBlock(b)->Branch(i)->mGoto; }
const Dstring& CSequence::GetReactVxi(unsigned long b, unsigned long i) const { return GetBlock(b)->Branch(i)->mVxi; }
unsigned long CSequence::GetReactTrig(unsigned long b, unsigned long i) const {
  return GetBlock(b)->Branch(i)->mTrigger;
}

unsigned CSequence::HasBlockSync() const {
  for (unsigned long b = 1; b <= GetNumBlocks(); ++b) {
    if (GetBlock(b)->mSync != 0) return 1;
  }
  return 0;
}

LOOP_STATUS CSequence::GetLoopStatus(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  if (loop == nullptr) return LoopNone;
  if (loop->mStart == b) return loop->mLength == 1 ? LoopOnly : LoopFirst;
  return loop->End() == b ? LoopLast : LoopInside;
}

// A block without a loop on the level has none: its start, length, end and trigger are 0 and
// its VXI trigger is empty.
unsigned long CSequence::GetLoopStart(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->mStart : 0;
}
unsigned long CSequence::GetLoopLength(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->mLength : 0;
}
unsigned long CSequence::GetLoopEnd(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->End() : 0;
}
unsigned long CSequence::GetLoopTrigger(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->mTrigger : 0;
}
const Dstring& CSequence::GetLoopVXITrigger(unsigned long b, unsigned long l) const {
  static const Dstring kNone;
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->mVxi : kNone;
}

unsigned long CSequence::GetNumIterations(unsigned long b, unsigned long l) const {
  const CLoop* loop = FindLoop(b, l);
  return loop != nullptr ? loop->mIterations : 1;
}

unsigned CSequence::IsBlockInLoop(unsigned long b, unsigned long n) const {
  if (b > GetNumBlocks()) return 0;
  return GetHighestLoopLevel(b, n) != 0 ? 1 : 0;
}

unsigned long CSequence::GetHighestLoopLevel(unsigned long b, unsigned long n) const {
  for (unsigned long l = n; l >= 1; --l) {
    if (FindLoop(b, l) != nullptr) return l;
  }
  return 0;
}
