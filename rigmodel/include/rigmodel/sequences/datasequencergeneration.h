// datasequencergeneration.h - sequencer and instruction feed programs of the R2396a and R231xa
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rigmodel/sequences/sequencegeneration.h"

class SeqEventTable;
struct SequencerLayout;
struct SequencerWordRecipe;

// What the module info knows of one block when it hands it to a data-module generator.
struct DataBlockSettings {
  int syncOrPrbs = 0;
  int syncType = 0;       // 0 none; 1, 2, 3 synchronised; 4 pre-delay
  int participation = 0;  // this generator takes part in the block's synchronisation
  int firstGenerator = 0; // asserts the host interrupt in the templates
  int wordFactor = 1;
  int dataSource = 1;     // 1 memory, 2 PRBS
  int select[2] = {0, 0}; // R231xa uses the first only
  uint32_t preDelay[2] = {0, 0};
  int number = 0;
  Dstring name;
  uint32_t syncLatency = 0;
  int trigger = 0;
  int labelInstruction = 0;
  uint32_t length = 1;
  uint32_t loopCount = 1;
  uint32_t startAddress = 0;
  uint32_t restartAddress = 1;
  int loopStart[6] = {0, 0, 0, 0, 0, 0};  // by loop level 1 to 5
  int outermostLevel = 0;
  int startStop = 0;
  std::vector<const React*> reactions;
};

// The end of a sequence for a data-module generator.
struct DataFinishSettings {
  int endBlock = 0;
  uint32_t endStartAddress = 1;
  int events = 0;    // the event table is in use
  int forceEnd = 0;
  int endInstruction = 0;
  const std::vector<unsigned>* instructions = nullptr;  // code of every symbolic instruction
  int wave = 0;
  int defaultReactions = 0;
  int endJump = 0;
};

// The generator of one sequencer of an R2396a or R231xa module: the sequencer program that
// plays the blocks, loops and synchronisation handshakes, and the instruction feed program
// that turns host instructions, errors and interrupt lines into sequencer instructions. Per
// sequence: ResetProgram, StartProgram, per block BeginBlock, AddBlock and LinkBlock with the
// loop operations at loop ends, SetFeedbackLineModes, FinishProgram, CheckStateCount and
// BuildProgramImage. The two modules differ only in their SequencerLayout and where marked.
class DataSequencerGeneration : public SequenceGeneration {
public:
  ~DataSequencerGeneration() override;

  void ResetProgram();
  void BeginBlock();
  // Builds the block; reportedState is the template state the host is told about, else 0.
  void AddBlock(const DataBlockSettings& block, int& reportedState);
  void LinkBlock(const Dstring& name, int noCondition);
  void RememberLoopStart();
  void CloseCountedLoop();
  void CloseLoopByJump(int level, int outermostLevel);
  void CloseInfiniteLoop();
  void SetFeedbackLineModes(int plainRecord, int participation, const SeqEventTable& table);
  void SetErrorLineMode(int line);
  void SetDetect(int detect) { detect_ = detect; }
  void FinishProgram(const DataFinishSettings& settings);
  // 2 with SEQ_STATES_EXHAUSTED when the states do not fit the 7-bit next-state field.
  ExState CheckStateCount(ConditionList& conditions) const;
  Dstring BuildProgramImage() const;

  void DumpInputConditions(std::string& out) const override;
  void DumpProgram(std::string& out, const Dstring& image) const override;

  const SeqState& FeedState() const { return feed_; }
  int FeedbackLineMode(int line) const { return modes_[line]; }
  int JumpFlag() const { return jump_; }

  // The steps FinishProgram combines.
  void NumberInstructions(const std::vector<unsigned>& instructions);
  void ResolveBranches(int endInstructionFlag, int defaultReactions);
  void AddJumpToAllBlocks(const SeqTransition& transition);
  void DecodeFeedbackLines();
  void AddWaveInterrupts();
  void AddFinishedFeedback();
  void CompleteSyncBlocks();
  void BuildEndBlock(int endBlock, int endInstruction, uint32_t endStartAddress);

protected:
  DataSequencerGeneration(const SequencerLayout& layout, int moduleLatency);
  void Start(int immediate, uint32_t startAddress);
  // True when branches resolve as with an END instruction even without one.
  virtual bool AlwaysResolvesWithEndInstruction() const = 0;

  int latency_;

private:
  SeqState* NewBlockState(int block, int end, const InputCondition& condition, int extra);
  SeqTransition& Add(SeqState* from, const InputCondition& condition, const OutputPattern& word,
                     SeqState* target, int conditionInstruction = 999);
  std::unique_ptr<SeqTransition> MakeEntry(const OutputPattern& word, SeqState* target,
                                           int labelInstruction) const;
  std::unique_ptr<SeqTransition> Make(const InputCondition& condition, const OutputPattern& word,
                                      SeqState* target) const;
  SequencerWordRecipe PlainWord(const DataBlockSettings& block) const;
  SequencerWordRecipe TemplateWord(const DataBlockSettings& block) const;
  OutputPattern Word(const SequencerWordRecipe& settings) const;
  void AddPlainBlock(const DataBlockSettings& block, int& reportedState);
  void AddLoopedBlock(const DataBlockSettings& block);
  void AddTemplateA(const DataBlockSettings& block, int& reportedState);
  void AddTemplateB(const DataBlockSettings& block, int& reportedState);
  void AddTemplateC(const DataBlockSettings& block, int& reportedState);
  void AddTemplateD(const DataBlockSettings& block);
  std::vector<SeqState*> NewTemplateStates(int block, int count, int skipped = 0);
  void Row(const std::vector<SeqState*>& states, int from, const InputCondition& condition,
           const SequencerWordRecipe& word, int to);
  void AddHandshakeEnd(const std::vector<SeqState*>& states, int x,
                       const SequencerWordRecipe& hold);
  void AddResetWait(const std::vector<SeqState*>& states, const SequencerWordRecipe& hold,
                    const SequencerWordRecipe& toHandshake);
  void EnterTemplate(const DataBlockSettings& block, const std::vector<SeqState*>& states,
                     SequencerWordRecipe entry, uint32_t address, uint32_t length,
                     int& reportedState);
  void ShortFinish(const DataFinishSettings& settings);
  void ResolveBranchesOf(SeqState& state, bool withEndInstruction, int defaultReactions);
  void AddInterruptDecode();
  void MinimiseFeed();
  const BlockItem* BlockOf(int number) const;

  const SequencerLayout& layout_;
  SeqState* previousLast_ = nullptr;
  SeqState* currentLast_ = nullptr;
  InputCondition previousExit_;
  InputCondition currentExit_;
  std::unique_ptr<SeqTransition> entry_;
  std::unique_ptr<SeqTransition> loopBack_;
  SeqState* start_ = nullptr;
  InputCondition startExit_;
  std::unique_ptr<SeqTransition> loopStart_[6];
  int modes_[4] = {0, 0, 0, 0};
  int jump_ = 0;
  int detect_ = 0;
  SeqState feed_;
};

// The sequencer of an R2396a module.
class R2396aSequenceGeneration : public DataSequencerGeneration {
public:
  R2396aSequenceGeneration();
  void StartProgram(int immediateStart, uint32_t startAddress);

protected:
  bool AlwaysResolvesWithEndInstruction() const override { return false; }
};

// A sequencer of an R231xa module; its latency depends on the module variant (1 or 2).
class R231xaSequenceGeneration : public DataSequencerGeneration {
public:
  R231xaSequenceGeneration();
  void StartProgram(int variant, uint32_t startAddress);
  int Latency() const { return latency_; }

protected:
  bool AlwaysResolvesWithEndInstruction() const override { return true; }
};
