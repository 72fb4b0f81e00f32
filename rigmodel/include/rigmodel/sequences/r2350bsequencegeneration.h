// r2350bsequencegeneration.h - sequencer and feedback-RAM programs of the clock modules
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rigmodel/sequences/seqreact.h"
#include "rigmodel/sequences/sequencegeneration.h"

class SeqEventTable;

// What the module info knows of one block when it hands it to the clock-module generator.
// Arrays are indexed by loop level: index 1 is the block itself, 2 to 4 the loops that begin
// with it (counts 0 when none; 0xfffffff stands for an infinite loop).
struct ClockBlockSettings {
  Dstring name;
  int number = 0;
  uint32_t stopLatency = 0;
  int dataSync = 0;
  int syncMode = 0;
  int instruction = 0;
  uint32_t length = 1;
  uint32_t loopCount[5] = {0, 0, 0, 0, 0};
  int trigger[5] = {0, 0, 0, 0, 0};
  int ecl[5][2] = {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};  // [level][line 0, line 1]
  std::vector<const React*> reactions;
};

// The end of a sequence: the END block, the events, the feedback lines in use and the table
// of instruction codes shared with the data modules (one entry per instruction number up to
// the END instruction; the generator fills it).
struct ClockFinishSettings {
  int endBlock = 0;
  const SeqEventEntries* events = nullptr;
  const SeqEventTable* lines = nullptr;
  int errorLineFlag = 0;
  int endInstruction = 0;
  uint32_t endDelay = 0;
  std::vector<unsigned>* codes = nullptr;
  int abort = 0;
};

// A code table for the instructions 0 to lastInstruction: instruction 0 has code 0, every
// other entry waits for its code (0x55).
std::vector<unsigned> MakeInstructionCodeTable(int lastInstruction);

// Builds the program of a clock module's central sequencer: the sequencer RAM that steps
// through the blocks, counts lengths and loops and synchronises the data modules, and the
// feedback RAM that turns events into feedback codes. Per sequence: Reset, BeginSequence,
// AddEvent for every event condition, then per block BeginBlock, AddBlock (MarkInfiniteLoop),
// LinkBlock and EndLoop at loop ends; Finish, CheckStates and BuildImage.
class R2350bSequenceGeneration : public SequenceGeneration {
public:
  static constexpr int kStateLimit = 128;
  static constexpr uint32_t kInfiniteCount = 0xfffffff;

  R2350bSequenceGeneration();
  ~R2350bSequenceGeneration() override;

  void Reset();
  void BeginSequence();
  // Adds the feedback entry of one event condition; 2 with SEQ_EVENT_CONFLICT when it can hold
  // together with an entry already there. errorLine is -1 when the event has none.
  ExState AddEvent(int event, const Dstring& command, const Dstring& pod,
                   const Dstring& triggerLines, int errorLine, int inverted,
                   ConditionList& conditions);
  void BeginBlock();
  void AddBlock(const ClockBlockSettings& block);
  void MarkInfiniteLoop(int trigger, int ecl0, int ecl1);
  void LinkBlock(const Dstring& label);
  void EndLoop(int level, int infiniteLevel);
  // Adds the END block, the synchronisation entries and the reactions and allocates the
  // instruction codes; 2 when a block or instruction cannot get a code.
  ExState Finish(const ClockFinishSettings& settings, ConditionList& conditions);
  ExState CheckStates(ConditionList& conditions) const;
  Dstring BuildImage() const;

  void DumpInputConditions(std::string& out) const override;
  void DumpProgram(std::string& out, const Dstring& image) const override;

  const SeqState& FeedbackState() const { return feedback_; }

private:
  struct SyncLines;

  std::unique_ptr<SeqTransition> Make(const InputCondition& condition, const OutputPattern& word,
                                      SeqState* target, int entry, int instruction) const;
  SeqTransition& Add(SeqState* from, const InputCondition& condition, const OutputPattern& word,
                     SeqState* target, int instruction);
  void SetEntry(std::unique_ptr<SeqTransition>& slot, const OutputPattern& word, SeqState* target,
                int instruction);
  void AddPlainBlock(const ClockBlockSettings& block);
  void AddSingleWordBlock(const ClockBlockSettings& block);
  void AddSyncBlock(const ClockBlockSettings& block);
  void AddDataSyncBlock(const ClockBlockSettings& block);
  void AddEndBlock(const ClockFinishSettings& settings);
  void AddFeedbackEntry(const InputCondition& condition, int code);
  void AddSyncEntries(const ClockFinishSettings& settings, const SyncLines& lines);
  void AddEventReactions(const SeqEventEntries& events, bool feedback2);
  void AddStateReactions(SeqState& state, const BlockItem& block, const SeqEventEntries& events,
                         bool feedback2);
  ExState AllocateCodes(const ClockFinishSettings& settings, ConditionList& conditions);

  SeqState* previousEnd_ = nullptr;
  SeqState* currentEnd_ = nullptr;
  InputCondition previousExit_;
  InputCondition currentExit_;
  std::unique_ptr<SeqTransition> entry_[5];  // [1] the block's own, [2..4] loop levels
  std::unique_ptr<SeqTransition> infiniteLoop_;
  SeqState* start_ = nullptr;
  InputCondition startCondition_;
  SeqState feedback_;
  SeqState* endState_ = nullptr;
  SeqState* abortState_ = nullptr;
};

// The R2353A clock module carries the same sequencer.
class R2353aSequenceGeneration : public R2350bSequenceGeneration {};
