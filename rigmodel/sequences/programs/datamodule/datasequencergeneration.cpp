// datasequencergeneration.cpp - R2396a and R231xa programs: start, links, loops, END and image
#include "rigmodel/sequences/datasequencergeneration.h"

#include "sequencerlayout.h"
#include "sequencerword.h"
#include "seqinputs.h"

using namespace seqram;

namespace {

// Module latencies of the R231xa variants, used by the bit-synchronisation search.
constexpr int kR231xaLatency[3] = {38, 45, 48};

}  // namespace

DataSequencerGeneration::DataSequencerGeneration(const SequencerLayout& layout, int moduleLatency)
    : latency_(moduleLatency), layout_(layout) {
  feed_.output = InstructionFeedWord(0);
  feed_.condition = InputCondition::Always(kFeedInputs);
  ResetProgram();
}

DataSequencerGeneration::~DataSequencerGeneration() = default;

R2396aSequenceGeneration::R2396aSequenceGeneration()
    : DataSequencerGeneration(kR2396aLayout, 0) {}

void R2396aSequenceGeneration::StartProgram(int immediateStart, uint32_t startAddress) {
  Start(immediateStart, startAddress);
}

R231xaSequenceGeneration::R231xaSequenceGeneration()
    : DataSequencerGeneration(kR231xaLayout, kR231xaLatency[0]) {}

void R231xaSequenceGeneration::StartProgram(int variant, uint32_t startAddress) {
  latency_ = kR231xaLatency[variant == 1 || variant == 2 ? variant : 0];
  Start(1, startAddress);
}

void DataSequencerGeneration::ResetProgram() {
  previousLast_ = currentLast_ = start_ = nullptr;
  entry_.reset();
  loopBack_.reset();
  previousExit_ = currentExit_ = startExit_ = Always();
  setAside_.clear();
  for (auto& slot : loopStart_) slot.reset();
  for (int& mode : modes_) mode = 0;
  jump_ = 0;
}

OutputPattern DataSequencerGeneration::Word(const SequencerWordRecipe& settings) const {
  return settings.Build(layout_);
}

SeqState* DataSequencerGeneration::NewBlockState(int block, int end,
                                                 const InputCondition& condition, int extra) {
  SeqState* state = NewState(block, OutputPattern(), end, condition, 1, extra);
  state->output = IdleWord(layout_, state->number);
  return state;
}

std::unique_ptr<SeqTransition> DataSequencerGeneration::Make(const InputCondition& condition,
                                                             const OutputPattern& word,
                                                             SeqState* target) const {
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = word;
  OutputPattern next;
  next.SetField(kNextState, kNextStateWidth, static_cast<uint32_t>(target->number));
  t->output.Or(next);
  t->target = target;
  t->instruction = kNone;
  return t;
}

SeqTransition& DataSequencerGeneration::Add(SeqState* from, const InputCondition& condition,
                                            const OutputPattern& word, SeqState* target,
                                            int conditionInstruction) {
  auto t = Make(condition, word, target);
  t->condition.instruction = conditionInstruction;
  return from->Append(std::move(t));
}

std::unique_ptr<SeqTransition> DataSequencerGeneration::MakeEntry(const OutputPattern& word,
                                                                  SeqState* target,
                                                                  int labelInstruction) const {
  auto t = Make(Always(), word, target);
  t->condition.instruction = labelInstruction ? labelInstruction : kNone;
  t->entry = 1;
  t->instruction = labelInstruction;
  return t;
}

void DataSequencerGeneration::Start(int immediate, uint32_t startAddress) {
  ClearProgram();
  feed_.transitions.clear();
  detect_ = 0;
  previousLast_ = nullptr;
  entry_.reset();
  loopBack_.reset();
  previousExit_ = Always();
  SeqState* first = NewState(0, IdleWord(layout_, kNoState), 0, Always(), 0, 0);
  SeqState* second = NewState(0, IdleWord(layout_, 1), immediate ? 1 : 0, Always(), 0, 0);
  SequencerWordRecipe load;
  load.actr = SequencerWordRecipe::kLoad;
  load.lowPreload = startAddress;
  load.errorInhibit = 1;
  load.fifoStart = 1;
  load.instructionReset = 1;
  Add(first, Always(), Word(load), second);
  start_ = second;
  startExit_ = Always();
  if (!immediate) {
    SeqState* wait = NewState(0, IdleWord(layout_, 0), 1, LengthDone(), 0, 0);
    SequencerWordRecipe delay;
    delay.lctr = SequencerWordRecipe::kLoad;
    delay.highPreload = kStartWait;
    delay.errorInhibit = 1;
    delay.fifoStart = 1;
    Add(second, Always(), Word(delay), wait);
    SequencerWordRecipe count;
    count.lctr = SequencerWordRecipe::kCount;
    count.errorInhibit = 1;
    count.fifoStart = 1;
    Add(wait, LengthRunning(), Word(count), wait);
    start_ = wait;
    startExit_ = LengthDone();
  }
  currentLast_ = start_;
  currentExit_ = startExit_;
}

void DataSequencerGeneration::BeginBlock() {
  previousLast_ = currentLast_;
  previousExit_ = currentExit_;
  currentLast_ = nullptr;
  entry_.reset();
  currentExit_ = Always();
}

void DataSequencerGeneration::LinkBlock(const Dstring& name, int noCondition) {
  if (!entry_) return;
  if (name == "START" && previousLast_ != start_ && start_) {
    SeqState* start = start_;
    SetAsideWhere(*start_, [start](const SeqTransition& t) { return t.target != start; });
    auto copy = std::make_unique<SeqTransition>(*entry_);
    if (!noCondition) copy->condition.And(startExit_);
    start_->Append(std::move(copy));
  }
  auto entry = std::make_unique<SeqTransition>(*entry_);
  if (!previousExit_.IsCleared() && previousLast_) {
    if (!noCondition) entry->condition.And(previousExit_);
    previousLast_->Append(std::move(entry));
  } else {
    SetAsideTransition(std::move(entry));
  }
}

void DataSequencerGeneration::RememberLoopStart() {
  if (entry_) loopStart_[2] = std::make_unique<SeqTransition>(*entry_);
}

void DataSequencerGeneration::CloseCountedLoop() {
  if (!loopBack_ || !currentLast_) return;
  loopBack_->condition.And(currentExit_);
  loopBack_->condition.And(Loop2Running());
  currentLast_->Append(std::move(loopBack_));
  currentExit_.And(Loop2Done());
  currentLast_->condition.And(Loop2Done());
}

void DataSequencerGeneration::CloseInfiniteLoop() {
  if (!loopStart_[2] || !currentLast_) return;
  loopStart_[2]->condition.And(currentExit_);
  currentLast_->Append(std::move(loopStart_[2]));
  currentExit_ = InputCondition::Cleared();
}

void DataSequencerGeneration::CloseLoopByJump(int level, int outermostLevel) {
  if (level < 2 || level > 5 || !currentLast_) return;
  std::unique_ptr<SeqTransition> jump = std::move(loopStart_[level]);
  if (jump) {
    bool present = false;
    for (const auto& t : currentLast_->transitions)
      if (t->instruction == jump->instruction) present = true;
    if (!present) currentLast_->Append(std::move(jump));
  }
  if (level == outermostLevel) currentExit_ = InputCondition::Cleared();
}

void DataSequencerGeneration::BuildEndBlock(int endBlock, int endInstruction,
                                            uint32_t endStartAddress) {
  SeqState* end = NewState(endBlock, IdleWord(layout_, 0), 0, Always(), 0, 0);
  SequencerWordRecipe load;
  load.actr = SequencerWordRecipe::kLoad;
  load.lowPreload = endStartAddress;
  load.errorInhibit = 1;
  load.fifoStart = 1;
  entry_ = Make(Always(), Word(load), end);
  entry_->condition.instruction = endInstruction;
  entry_->entry = 1;
  entry_->kind = 2;
  entry_->instruction = endInstruction;
  SequencerWordRecipe hold;
  hold.errorInhibit = 1;
  hold.fifoStart = 1;
  Add(end, Always(), Word(hold), end);
  AddBlockItem("END", endBlock, *entry_, {});
}

ExState DataSequencerGeneration::CheckStateCount(ConditionList& conditions) const {
  if (StateCount() >= kStateLimit) return RefuseStates(kStateLimit, conditions);
  if (StateCount() >= kAddressableStates) return RefuseStates(kAddressableStates, conditions);
  return 0;
}

Dstring DataSequencerGeneration::BuildProgramImage() const {
  Dstring image;
  image.appendbin(FourWordHeader(), 8);
  AppendWord(image, (states_.empty() ? 0 : 1) + (feed_.transitions.empty() ? 0 : 1));
  if (!states_.empty()) AppendImageBlock(image, "SEQUENCER", StatePointers());
  if (!feed_.transitions.empty()) AppendImageBlock(image, "INSTFEED", {&feed_});
  return image;
}

void DataSequencerGeneration::DumpInputConditions(std::string& out) const {
  SequenceGeneration::DumpInputConditions(out);
  out += "INSTFEED\n";
  feed_.Dump(out);
}

void DataSequencerGeneration::DumpProgram(std::string& out, const Dstring& image) const {
  for (const char* const* line = layout_.dumpHeader; *line; ++line) out += *line;
  SequenceGeneration::DumpProgram(out, image);
}

const BlockItem* DataSequencerGeneration::BlockOf(int number) const {
  for (const auto& block : blocks_)
    if (block->number == number) return block.get();
  return nullptr;
}
