// blocktranslation.cpp - R2396a and R231xa programs: blocks, looped blocks, sync completion, finish
#include "rigmodel/sequences/datasequencergeneration.h"
#include "sequencerlayout.h"
#include "sequencerword.h"
#include "seqinputs.h"

using namespace seqram;

// Loads or holds every counter, plays the block's data source, FIFO on.
SequencerWordRecipe DataSequencerGeneration::PlainWord(const DataBlockSettings& block) const {
  SequencerWordRecipe word;
  word.pctr = block.dataSource;
  word.select[0] = block.select[0];
  word.select[1] = block.select[1];
  word.fifoStart = 1;
  return word;
}

void DataSequencerGeneration::AddBlock(const DataBlockSettings& block, int& reportedState) {
  reportedState = 0;
  if (block.loopCount > 1)
    AddLoopedBlock(block);
  else
    AddPlainBlock(block, reportedState);
  if (entry_) AddBlockItem(block.name, block.number, *entry_, block.reactions);
  if (block.labelInstruction == 0 || !entry_) return;
  for (int level = 2; level <= block.outermostLevel && level <= 5; ++level)
    if (block.loopStart[level]) loopStart_[level] = std::make_unique<SeqTransition>(*entry_);
}

void DataSequencerGeneration::AddPlainBlock(const DataBlockSettings& block, int& reportedState) {
  if (block.syncType != 0 && block.participation) {
    if (block.syncType == 1)
      AddTemplateA(block, reportedState);
    else if (block.syncType == 4)
      AddTemplateD(block);
    else if (block.select[0] || block.select[1])
      AddTemplateB(block, reportedState);
    else
      AddTemplateC(block, reportedState);
    return;
  }
  const uint32_t n = block.length;
  const InputCondition exit = n == 1 ? Always() : LengthDone();
  SeqState* play = NewBlockState(block.number, 1, exit, block.syncType != 0 ? 1 : 0);
  SequencerWordRecipe entry = PlainWord(block);
  entry.actr = SequencerWordRecipe::kLoad;
  entry.lowPreload = block.startAddress;
  entry.trigger = block.trigger;
  entry.startStop = block.startStop;
  if (n != 1) {
    entry.lctr = SequencerWordRecipe::kLoad;
    entry.highPreload = kCountBase - n;
    SequencerWordRecipe run = PlainWord(block);
    run.actr = block.dataSource == 1 ? SequencerWordRecipe::kCount : SequencerWordRecipe::kHold;
    run.lctr = SequencerWordRecipe::kCount;
    run.startStop = block.startStop;
    Add(play, LengthRunning(), Word(run), play);
  }
  entry_ = MakeEntry(Word(entry), play, block.labelInstruction);
  currentLast_ = play;
  currentExit_ = exit;
}

// A one-block first-level loop: LpCtr2 counts the passes, the loop-back enters the block again.
void DataSequencerGeneration::AddLoopedBlock(const DataBlockSettings& block) {
  const uint32_t n = block.length;
  SeqState* first = NewBlockState(block.number, 1, Always(), 0);
  SequencerWordRecipe entry = PlainWord(block);
  entry.actr = SequencerWordRecipe::kLoad;
  entry.lowPreload = block.startAddress;
  entry.lpctr2 = SequencerWordRecipe::kLoad;
  entry.highPreload = kCountBase - block.loopCount;
  entry.trigger = block.trigger;
  entry.startStop = block.startStop;
  entry_ = MakeEntry(Word(entry), first, block.labelInstruction);
  SequencerWordRecipe again = entry;
  again.lpctr2 = SequencerWordRecipe::kCount;
  loopBack_ = Make(Always(), Word(again), first);
  loopBack_->entry = 1;
  currentLast_ = first;
  currentExit_ = Always();
  if (n < 2) return;
  const InputCondition exit = n > 2 ? LengthDone() : Always();
  SeqState* rest = NewBlockState(block.number, 1, exit, 0);
  SequencerWordRecipe load = PlainWord(block);
  load.actr = block.dataSource == 1 ? SequencerWordRecipe::kCount : SequencerWordRecipe::kHold;
  load.lctr = SequencerWordRecipe::kLoad;
  load.highPreload = kCountBase + 1 - n;
  load.startStop = block.startStop;
  Add(first, Always(), Word(load), rest);
  if (n > 2) {
    SequencerWordRecipe run = load;
    run.lctr = SequencerWordRecipe::kCount;
    Add(rest, LengthRunning(), Word(run), rest);
  }
  currentLast_ = rest;
  currentExit_ = exit;
}

// A block that other generators synchronise while this one only plays must follow the
// handshake instructions: every state of its run can take the way on, and the play state
// answers a program instruction by entering the block again.
void DataSequencerGeneration::CompleteSyncBlocks() {
  const size_t count = states_.size();
  for (size_t first = 0; first < count;) {
    size_t last = first + 1;
    while (last < count && states_[last]->block == states_[first]->block) ++last;
    if (states_[first]->extra != 1) {
      first = last;
      continue;
    }
    SeqState* play = nullptr;
    for (size_t i = first; i < last; ++i)
      if (states_[i]->end == 1) play = states_[i].get();
    const BlockItem* block = BlockOf(states_[first]->block);
    if (!play || !block) {
      first = last;
      continue;
    }
    TransitionList ways;
    for (const auto& t : play->transitions)
      if (t->entry) ways.push_back(std::make_unique<SeqTransition>(*t));
    for (size_t i = first; i < last; ++i) {
      if (states_[i].get() == play) continue;
      for (const auto& t : ways) states_[i]->Append(std::make_unique<SeqTransition>(*t));
    }
    SeqTransition* replay = nullptr;
    SeqTransition* running = nullptr;
    for (const auto& t : play->transitions) {
      if (!t->Overlaps(LengthRunning())) continue;
      if (t->ConditionInstruction() == kPlayInstruction) replay = t.get();
      if (t->ConditionInstruction() == kNone) running = t.get();
    }
    OutputPattern decode;
    decode.SetBit(kDecodeInstruction, true);
    if (running && !replay) {
      auto copy = std::make_unique<SeqTransition>(*running);
      copy->condition.Override(Present());
      copy->condition.instruction = kPlayInstruction;
      copy->output.Overlay(decode);
      play->Append(std::move(copy));
    }
    auto again = std::make_unique<SeqTransition>(*block->entry);
    again->condition.And(play->condition);
    again->condition.And(Present());
    again->condition.instruction = kPlayInstruction;
    again->output.Overlay(decode);
    play->Append(std::move(again));
    if (replay) replay->output.Overlay(decode);
    auto plain = std::make_unique<SeqTransition>(*block->entry);
    plain->condition.And(play->condition);
    plain->condition.instruction = 0;
    plain->output.Overlay(decode);
    play->Append(std::move(plain));
    first = last;
  }
}

void DataSequencerGeneration::ShortFinish(const DataFinishSettings& settings) {
  if (settings.wave) {
    AddWaveInterrupts();
    AddFinishedFeedback();
  }
  ResolveBranches(settings.endInstruction != 0, settings.defaultReactions);
  if (settings.instructions) NumberInstructions(*settings.instructions);
}

void DataSequencerGeneration::FinishProgram(const DataFinishSettings& s) {
  bool buildEnd = true;
  if (currentExit_.IsCleared() && !s.forceEnd) {
    if (!s.endJump && !s.events) return ShortFinish(s);
    if (!s.endJump && s.events && !jump_) buildEnd = false;
  }
  if (buildEnd) {
    BeginBlock();
    BuildEndBlock(s.endBlock, s.endInstruction, s.endStartAddress);
    currentLast_ = nullptr;
    currentExit_ = Always();
    LinkBlock("END", s.endInstruction != 0);
  }
  if (s.events)
    CompleteSyncBlocks();
  else if (!s.endJump)
    return ShortFinish(s);
  if ((jump_ || s.endJump) && entry_) AddJumpToAllBlocks(*entry_);
  if (s.events) DecodeFeedbackLines();
  ResolveBranches(s.endInstruction != 0, s.defaultReactions);
  if (s.instructions) NumberInstructions(*s.instructions);
}
