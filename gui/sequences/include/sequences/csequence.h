// csequence.h - the GUI's one model of the instrument's sequence: blocks, loops, branches, the
// segment of every block on every port, and the module events
#pragma once

#include <memory>
#include <vector>

#include "basetypes/dataitem.h"
#include "basetypes/dstring.h"
#include "containers/rwordered.h"
#include "panelcore/vyrds.h"

class ConditionList;
class LispList;

// The kind of a block's segment on a port: a named segment or one of the pseudo words.
enum SeqSegType : int {
  SeqSegNamed = 0,
  SeqSegPause = 1,
  SeqSegPause0 = 2,
  SeqSegPause1 = 3,
  SeqSegAcquire = 4,
  SeqSegExpected0 = 5,
  SeqSegExpected1 = 6,
  SeqSegDontCare = 7,
};

// Where a block stands in its loop on one level.
enum LOOP_STATUS : int {
  LoopNone = 0,
  LoopOnly = 1,
  LoopFirst = 2,
  LoopLast = 3,
  LoopInside = 4,
};

// What the last change was; the views refresh only what it names.
enum VyrSequenceDsModificationEnum : int {
  SeqModNothing = 0,
  SeqModBlockInserted = 1,
  SeqModBlockDeleted = 2,
  SeqModSegment = 3,
  SeqModBlockLength = 4,
  SeqModBlockLabel = 5,
  SeqModBlockTrigger = 6,
  SeqModBlockSync = 7,
  SeqModBlockVxi = 8,
  SeqModOneBranch = 9,
  SeqModNoBranch = 10,
  SeqModLoopInserted = 11,
  SeqModLoopDeleted = 12,
  SeqModLoopIterations = 13,
  SeqModLoopTrigger = 14,
  SeqModLoopVxi = 15,
  SeqModLoopOther = 16,
  SeqModBlockMeasStart = 17,
  SeqModEverything = 18,
};

// The data of the last change, valid until the next one: a block number, a segment record
// (block, port) or a loop record (first block, first block, last block, level) by its tag.
struct SequenceNfyData {
  enum Tag : int { None, Block, Segment, Loop };
  Tag tag = None;
  unsigned long block = 0;
  unsigned long segment[2] = {0, 0};
  unsigned long loop[4] = {0, 0, 0, 0};
};

// Blocks, ports and loop levels count from 1 (level 1 innermost), branches, events and
// qualifiers from 0; numbers out of range are the caller's to avoid. Every editing operation
// changes the model, writes the whole sequence, reads it back and tells the views what changed.
// Results: 0, the firmware block's or the instrument's code, or 1 with a condition.
//   CSequence* sequence = CPortInfo::GetSequence();
//   sequence->SetBlockLength(2, 160, conditions);
//   if (sequence->GetLastModification() == SeqModBlockLength) ...
class CSequence : public VyrDs {
public:
  class CLoop;
  class CReact;
  class CSequenceBlock;
  class CQualifier;
  class CEvent;
  class CEventTable;

  CSequence();
  ~CSequence() override;
  CSequence(const CSequence&) = delete;
  CSequence& operator=(const CSequence&) = delete;

  // Fills the port information's sequence entries and the start-up's neighbour table.
  static void RegisterNeighbours();

  void EnableUpdate() { mUpdateDisabled = 0; }
  void DisableUpdate() { mUpdateDisabled = 1; }
  unsigned IsUpdateEnabled() const { return mUpdateDisabled == 0 ? 1 : 0; }
  void ForceUpdate() { mCachedText = ""; }
  VyrSequenceDsModificationEnum GetLastModification() const { return mLastModification; }
  const SequenceNfyData* GetDsNfyData() const { return &mNfyData; }
  unsigned long GetNumPorts() const { return mNumPorts; }
  CEventTable& GetEventTable() { return *mEvents; }

  static int InitNumLoopLevels(ConditionList& conditions);
  static void EndNumLoopLevels();
  static unsigned long GetNumLoopLevels() { return _numLoopLevels; }
  static unsigned IsNumLoopLevelsInitialized() { return _mIsNumLoopLevelsInitialized; }
  static unsigned IsPasteBlockPossible() { return BlockClipboard != nullptr ? 1 : 0; }
  // Test and shut-down hook: forgets the clipboard block.
  static void ClearClipboard();

  static int _NfyViewDataUpdatedDirtyFlag(VyrDs* source, void* client, ConditionList& conditions);
  static int _NfyMatchDirtyFlag(VyrDs* source, void* client, const Dstring& header);
  static int _NfyPortInfo(void* client, unsigned long kinds, ConditionList& conditions);

  // Getters.
  unsigned long GetNumBlocks() const { return mBlocks.entries(); }
  const Dstring& GetSegment(unsigned long b, unsigned long p) const;
  SeqSegType GetType(unsigned long b, unsigned long p) const;
  unsigned long GetBlockLength(unsigned long b) const;
  unsigned long GetBlockTrigger(unsigned long b) const;
  unsigned long GetBlockMeasurementStart(unsigned long b) const;
  unsigned long GetBlockSync(unsigned long b) const;
  unsigned HasBlockSync() const;
  const Dstring& GetLabel(unsigned long b) const;
  const Dstring& GetBlockVXITrigger(unsigned long b) const;
  unsigned long GetBlockNumBranches(unsigned long b) const;
  const Dstring& GetReactIf(unsigned long b, unsigned long i) const;
  const Dstring& GetReactGoto(unsigned long b, unsigned long i) const;
  const Dstring& GetReactVxi(unsigned long b, unsigned long i) const;
  unsigned long GetReactTrig(unsigned long b, unsigned long i) const;
  LOOP_STATUS GetLoopStatus(unsigned long b, unsigned long l) const;
  unsigned long GetLoopStart(unsigned long b, unsigned long l) const;
  unsigned long GetLoopLength(unsigned long b, unsigned long l) const;
  unsigned long GetLoopEnd(unsigned long b, unsigned long l) const;
  unsigned long GetNumIterations(unsigned long b, unsigned long l) const;
  unsigned long GetLoopTrigger(unsigned long b, unsigned long l) const;
  const Dstring& GetLoopVXITrigger(unsigned long b, unsigned long l) const;

  // Editing operations.
  int AddBlockBefore(unsigned long b, ConditionList& conditions, CSequenceBlock* block = nullptr);
  int AddBlockAfter(unsigned long b, ConditionList& conditions, CSequenceBlock* block = nullptr);
  int DeleteBlock(unsigned long b, ConditionList& conditions);
  int CopyBlock(unsigned long b, ConditionList& conditions);
  int CutBlock(unsigned long b, ConditionList& conditions);
  int PasteBlockBefore(unsigned long b, ConditionList& conditions);
  int PasteBlockAfter(unsigned long b, ConditionList& conditions);
  int MoveBlock(unsigned long b, long delta, ConditionList& conditions);
  int SetSegment(unsigned long b, unsigned long p, const Dstring& name, ConditionList& conditions, int type);
  int SetDefaultSegment(unsigned long b, unsigned long p, ConditionList& conditions);
  int SetBlockLength(unsigned long b, unsigned long n, ConditionList& conditions);
  int SetBlockTrigger(unsigned long b, unsigned long n, ConditionList& conditions);
  int SetBlockMeasurementStart(unsigned long b, unsigned long n, ConditionList& conditions);
  int SetBlockSync(unsigned long b, unsigned long flag, ConditionList& conditions);
  int SetLabel(unsigned long b, const Dstring& text, ConditionList& conditions);
  int SetBlockVXITrigger(unsigned long b, const Dstring& text, ConditionList& conditions);
  int ClearExistingStartLabel(ConditionList& conditions);
  int SetLoop(unsigned long start, unsigned long level, ConditionList& conditions, unsigned long length,
              unsigned long iterations, unsigned long trigger, const Dstring& vxi);
  int DeleteLoop(unsigned long b, unsigned long level, ConditionList& conditions);
  int SetNumIterations(unsigned long b, unsigned long level, unsigned long n, ConditionList& conditions);
  int SetLoopTrigger(unsigned long b, unsigned long level, unsigned long n, ConditionList& conditions);
  int SetLoopVXITrigger(unsigned long b, unsigned long level, const Dstring& text, ConditionList& conditions);
  int NewReact(unsigned long b, ConditionList& conditions);
  int DeleteReact(unsigned long b, unsigned long i, ConditionList& conditions);
  int ClearBranchTable(unsigned long b, ConditionList& conditions);
  int SetReactIf(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions);
  int SetReactGoto(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions);
  int SetReactTrig(unsigned long b, unsigned long i, unsigned long n, ConditionList& conditions);
  int SetReactVxi(unsigned long b, unsigned long i, const Dstring& text, ConditionList& conditions);
  int UpdateLoops(ConditionList& conditions);

  // The sequence text and the exchange with the instrument.
  int asExpression(Dstring& text, ConditionList& conditions) const;
  int fromExpression(const Dstring& text, ConditionList& conditions);
  int WriteSequence(ConditionList& conditions);
  int ReadSequence(ConditionList& conditions, unsigned force);
  int AnalyzeChanges(RWOrdered* oldBlocks, RWOrdered* oldLoops, ConditionList& conditions);
  int SyncSegments(ConditionList& conditions);
  virtual int NfyPortInfo(unsigned long kinds, ConditionList& conditions);
  virtual int NfyViewDataUpdatedDirtyFlag(ConditionList& conditions);
  virtual int NfyMatchDirtyFlag(const Dstring& header);

protected:
  CSequenceBlock* GetBlock(unsigned long b) const;
  unsigned long GetBlockNum(const CSequenceBlock* block) const;
  unsigned IsBlockInLoop(unsigned long b, unsigned long n) const;
  unsigned long GetHighestLoopLevel(unsigned long b, unsigned long n) const;
  void Clear();

  RWOrdered mBlocks{64};
  RWOrdered mLoops{64};

  static unsigned long _numLoopLevels;
  static unsigned _mIsNumLoopLevelsInitialized;
  static CSequenceBlock* BlockClipboard;

  // Writers: each appends to the text and answers 0 or 1 (impossible nesting reported).
  int AppendBlockExpression(Dstring& text, unsigned long first, unsigned long last, unsigned long levels,
                            ConditionList& conditions) const;
  int AppendSimpleBlockExpression(Dstring& text, unsigned long b, ConditionList& conditions) const;
  int AppendSequentialBlockExpression(Dstring& text, unsigned long first, unsigned long last, unsigned long levels,
                                      ConditionList& conditions) const;
  int AppendLoopBlockExpression(Dstring& text, unsigned long b, unsigned long last, unsigned long level,
                                ConditionList& conditions) const;
  // Readers of the parsed text: texts of version 1 or lower, and (2) of the versions above.
  int ReadBlockExpression(const LispList& list, ConditionList& conditions);
  int ReadBlockExpression2(const LispList& list, ConditionList& conditions);
  int ReadSimpleBlockExpression(const LispList& list, ConditionList& conditions);
  int ReadSimpleBlockExpression2(const LispList& list, ConditionList& conditions);
  int ReadSequentialBlockExpression(const LispList& list, ConditionList& conditions);
  int ReadSequentialBlockExpression2(const LispList& list, ConditionList& conditions);
  int ReadLoopBlockExpression(const LispList& list, unsigned long level, ConditionList& conditions);
  int ReadLoopBlockExpression2(const LispList& list, unsigned long level, ConditionList& conditions);

private:
  friend class CLoop;
  // The readers of both families; modern is nonzero for the versions above 1.
  int ReadBlockFamily(const LispList& list, int modern, ConditionList& conditions);
  int ReadSequentialFamily(const LispList& list, int modern, ConditionList& conditions);
  int ReadLoopFamily(const LispList& list, unsigned long level, int modern, ConditionList& conditions);
  CLoop* FindLoop(unsigned long b, unsigned long l) const;
  // The loop's record as the views read it.
  void SetLoopRecord(const CLoop& loop);
  // Sets a field of block b, then writes.
  template <typename Edit>
  int EditBlock(unsigned long b, ConditionList& conditions, Edit edit);
  // The given block, or a new default one; its loop table sized for the levels.
  int BlockToInsert(CSequenceBlock* given, std::unique_ptr<CSequenceBlock>& block, ConditionList& conditions);
  // Puts the block at position (0-based): it joins the loops in which the neighbour block has
  // status joinA or joinB, and loops starting at firstShifted or later start one block later.
  int PlaceBlock(CSequenceBlock* block, unsigned long neighbour, LOOP_STATUS joinA, LOOP_STATUS joinB,
                 unsigned long firstShifted, unsigned long position, ConditionList& conditions);
  // Blocks and loops of a list pair destroyed, the loops no longer leaving this model.
  static void DestroyLists(RWOrdered& blocks, RWOrdered& loops);
  int ReadEvents(ConditionList& conditions);
  int Notify(ConditionList& conditions);
  VyrSequenceDsModificationEnum CompareBlocks(const RWOrdered& oldBlocks);
  VyrSequenceDsModificationEnum CompareLoops(RWOrdered& oldLoops);

  unsigned long mNumPorts = 0;
  Dstring mCachedText;
  SequenceNfyData mNfyData;
  VyrSequenceDsModificationEnum mLastModification = SeqModNothing;
  unsigned long mUpdateDisabled = 0;
  std::unique_ptr<CEventTable> mEvents;

};

// One loop: blocks start to start+length-1 on one level; 0 iterations is infinite. Made for a
// sequence, it enters that sequence's loop list; destroyed, it leaves it.
class CSequence::CLoop : public RWCollectable {
public:
  explicit CLoop(CSequence* sequence);
  ~CLoop() override;
  CLoop(const CLoop&) = delete;
  CLoop& operator=(const CLoop&) = delete;
  bool equals(const CLoop& other) const;
  unsigned long End() const { return mStart + mLength - 1; }

  CSequence* mSequence;
  unsigned long mStart = 0;
  unsigned long mLength = 0;
  unsigned long mIterations = 0;
  unsigned long mTrigger = 0;
  Dstring mVxi{"00"};
  unsigned long mLevel = 0;
};

// One branch of a block's branch table.
class CSequence::CReact : public RWCollectable {
public:
  CReact() = default;
  CReact(const CReact&) = default;
  CReact& operator=(const CReact&) = default;
  bool equals(const CReact& other) const;

  Dstring mIf;
  Dstring mGoto;
  unsigned long mTrigger = 0;
  Dstring mVxi{"00"};
};

// One block: a segment per port (a named segment tag 2, a pseudo word tag 1), its numbers and
// texts, its loop on every level (not owned) and its branches (owned).
class CSequence::CSequenceBlock : public RWCollectable {
public:
  // Made for the model: under a firmware block, with default segments when asked, its length
  // from the multiplexer factor; result is nonzero when it must not be used.
  CSequenceBlock(int& result, ConditionList& conditions, unsigned long ports, bool defaults);
  // Made from a text: empty segments, its numbers set by the reader.
  explicit CSequenceBlock(unsigned long ports);
  // A copy without loops.
  CSequenceBlock(const CSequenceBlock& other);
  CSequenceBlock& operator=(const CSequenceBlock&) = delete;
  ~CSequenceBlock() override;

  int SetDefaultSegment(unsigned long port, ConditionList& conditions);
  int SyncSegments(ConditionList& conditions);
  // Same ports with the same tags and values, texts, numbers and branches.
  bool equals(const CSequenceBlock& other) const;
  SeqSegType Type(unsigned long port) const;
  unsigned long NumPorts() const { return mSegments.size(); }
  void CopyBranches(const CSequenceBlock& other);
  CReact* Branch(unsigned long i) const { return static_cast<CReact*>(mBranches[i]); }

  std::vector<DataItem> mSegments;
  unsigned long mLength = 0;
  unsigned long mTrigger = 0;
  unsigned long mMeasStart = 0;
  Dstring mVxi{"00"};
  Dstring mLabel;
  std::vector<CLoop*> mLoops;
  unsigned long mSync = 0;
  RWOrdered mBranches{64};
};
