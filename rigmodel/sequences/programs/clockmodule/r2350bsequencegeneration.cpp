// r2350bsequencegeneration.cpp - clock-module programs: start, blocks, links, loops and image
#include "rigmodel/sequences/r2350bsequencegeneration.h"

#include "clockword.h"

using namespace clockram;

R2350bSequenceGeneration::R2350bSequenceGeneration() {
  feedback_.condition = InputCondition::Always(kFeedbackInputs);
  feedback_.output.SetField(0, 4, 0);
  Reset();
}

R2350bSequenceGeneration::~R2350bSequenceGeneration() = default;

void R2350bSequenceGeneration::Reset() {
  previousEnd_ = currentEnd_ = nullptr;
  previousExit_ = currentExit_ = startCondition_ = Always();
  for (auto& entry : entry_) entry.reset();
  infiniteLoop_.reset();
  setAside_.clear();
}

std::unique_ptr<SeqTransition> R2350bSequenceGeneration::Make(const InputCondition& condition,
                                                              const OutputPattern& word,
                                                              SeqState* target, int entry,
                                                              int instruction) const {
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = word;
  t->output.SetField(kNextState, kNextStateWidth, static_cast<uint32_t>(target->number));
  t->target = target;
  t->entry = entry;
  t->instruction = instruction;
  return t;
}

SeqTransition& R2350bSequenceGeneration::Add(SeqState* from, const InputCondition& condition,
                                             const OutputPattern& word, SeqState* target,
                                             int instruction) {
  return from->Append(Make(condition, word, target, 0, instruction));
}

void R2350bSequenceGeneration::SetEntry(std::unique_ptr<SeqTransition>& slot,
                                        const OutputPattern& word, SeqState* target,
                                        int instruction) {
  slot = Make(Always(), word, target, 1, instruction);
}

void R2350bSequenceGeneration::BeginSequence() {
  ClearProgram();
  feedback_.transitions.clear();
  endState_ = abortState_ = nullptr;
  const OutputPattern neutral = NeutralClockOutput();
  SeqState* first = NewState(0, neutral, 0, Always(), 0, 0);
  start_ = NewState(0, neutral, 1, Always(), 0, 0);
  Add(first, Always(), ClockWord().Load(0, kStartDelay).Hold(1).Build(), start_, 0);
  Add(start_, Tc(0, 0), ClockWord().Count(0).Hold(1).Build(), start_, 0);
  currentEnd_ = start_;
  currentExit_ = startCondition_ = Tc(0, 1);
}

void R2350bSequenceGeneration::BeginBlock() {
  previousEnd_ = currentEnd_;
  previousExit_ = currentExit_;
  currentEnd_ = nullptr;
  currentExit_ = Always();
  entry_[1].reset();
}

void R2350bSequenceGeneration::AddBlock(const ClockBlockSettings& block) {
  const int mode = block.syncMode;
  const bool synchronised = mode >= 1 && mode <= 3;
  if (synchronised && (mode == 1 || !block.dataSync))
    AddSyncBlock(block);
  else if (synchronised)
    AddDataSyncBlock(block);
  else if (block.length == 1)
    AddSingleWordBlock(block);
  else
    AddPlainBlock(block);
  if (entry_[1]) AddBlockItem(block.name, block.number, *entry_[1], block.reactions);
}

// A block without synchronisation: counter 0 counts its length, counters 1 to 3 the loops of
// levels 2 to 4 that begin with it; every loop level gets its own way into the block.
void R2350bSequenceGeneration::AddPlainBlock(const ClockBlockSettings& b) {
  const uint32_t length = b.length;
  const uint32_t cnt2 = b.loopCount[2];
  const uint32_t cnt3 = b.loopCount[3];
  const uint32_t cnt4 = b.loopCount[4];
  const int role = 1;
  SeqState* r = NewState(b.number, NeutralClockOutput(), 0, Always(), role, 0);
  ClockWord entry;
  entry.Load(0, kBlockCountBase - length).Pulse(b.trigger[1], b.ecl[1][0], b.ecl[1][1]).Hold(1);
  if (cnt4 >= 2) entry.Load(3, kLoopCountBase - cnt4);
  SetEntry(entry_[1], entry.Build(), r, b.instruction);

  const InputCondition exit = length >= 3 ? Tc(0, 1) : Always();
  SeqState* z = NewState(b.number, NeutralClockOutput(), 1, exit, role, 0);
  ClockWord toEnd;
  toEnd.Count(0);
  if (cnt3 >= 2) toEnd.Load(2, kLoopCountBase - cnt3);
  if (cnt2 >= 2) toEnd.Load(1, kLoopCountBase - cnt2);
  Add(r, Always(), toEnd.Build(), z, 0);
  if (length > 2) Add(z, exit.Complement(), ClockWord().Count(0).Build(), z, 0);

  if (cnt4 >= 2) {
    SeqState* s = NewState(b.number, NeutralClockOutput(), 0, Always(), role, 0);
    ClockWord level4;
    level4.Load(0, kBlockCountBase - length).Count(3).Pulse(b.trigger[4], b.ecl[4][0], b.ecl[4][1]);
    SetEntry(entry_[4], level4.Hold(1).Build(), s, b.instruction);
    Add(s, Always(), toEnd.Build(), z, 0);
  }
  if (cnt3 >= 2 || cnt2 >= 2) {
    SeqState* t = NewState(b.number, NeutralClockOutput(), 0, Always(), role, 0);
    Add(t, Always(), ClockWord().Count(0).Build(), z, 0);
    if (cnt3 >= 2) {
      ClockWord level3;
      level3.Load(0, kBlockCountBase - length).Count(2);
      if (cnt2 >= 2) level3.Load(1, kLoopCountBase - cnt2);
      level3.Pulse(b.trigger[3], b.ecl[3][0], b.ecl[3][1]).Hold(1);
      SetEntry(entry_[3], level3.Build(), t, b.instruction);
    }
    if (cnt2 >= 2) {
      ClockWord level2;
      level2.Load(0, kBlockCountBase - length).Count(1);
      level2.Pulse(b.trigger[2], b.ecl[2][0], b.ecl[2][1]).Hold(1);
      SetEntry(entry_[2], level2.Build(), t, b.instruction);
    }
  }
  currentEnd_ = z;
  currentExit_ = exit;
}

void R2350bSequenceGeneration::AddSingleWordBlock(const ClockBlockSettings& b) {
  SeqState* z = NewState(b.number, NeutralClockOutput(), 1, Always(), 1, 0);
  ClockWord entry;
  entry.Pulse(b.trigger[1], b.ecl[1][0], b.ecl[1][1]).Hold(1);
  SetEntry(entry_[1], entry.Build(), z, b.instruction);
  currentEnd_ = z;
  currentExit_ = Always();
}

// A synchronised block: after the stop latency the clock module waits for the data modules'
// feedback 1 at the end of a block period and then plays on (instruction 126).
void R2350bSequenceGeneration::AddSyncBlock(const ClockBlockSettings& b) {
  const uint32_t length = b.length;
  uint32_t delay = length;
  while (length > 0 && delay < b.stopLatency) delay += length;
  const int sync = kPlayInstruction;
  auto word = [](ClockWord w) { return w.Hold(1).Status(3).Build(); };
  SeqState* s0 = NewState(b.number, NeutralClockOutput(), 0, Always(), 0, 0);
  ClockWord entry;
  entry.Load(0, kBlockCountBase - delay).Pulse(b.trigger[1], b.ecl[1][0], b.ecl[1][1]);
  SetEntry(entry_[1], word(entry), s0, b.instruction);
  Add(s0, Tc(0, 0), word(ClockWord().Count(0)), s0, sync);
  const uint32_t period = length == 1 ? 2 : length;
  const OutputPattern reload = word(ClockWord().Load(0, kBlockCountBase - period));
  const OutputPattern count = word(ClockWord().Count(0));
  SeqState* s2 = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
  Add(s0, Tc(0, 1), reload, s2, sync);
  Add(s2, Both(Tc(0, 0), Feedback(0)), count, s2, sync);
  Add(s2, Both(Tc(0, 0), Feedback(1)), count, s2, sync);
  Add(s2, Both(Tc(0, 1), Feedback(0)), reload, s2, sync);
  const InputCondition exit = Both(Tc(0, 1), Feedback(1));
  SeqState* z = NewState(b.number, NeutralClockOutput(), 1, exit, 2, 0);
  Add(s2, exit, reload, z, kSyncInstruction);
  Add(z, Feedback(0), count, z, sync);
  Add(z, Both(Tc(0, 0), Feedback(1)), count, z, sync);
  currentEnd_ = z;
  currentExit_ = exit;
}

// A synchronised block whose data modules synchronise on the data: the clock module waits
// for feedback 1 (synchronised) or 2 (searching) and keeps the block period meanwhile.
void R2350bSequenceGeneration::AddDataSyncBlock(const ClockBlockSettings& b) {
  const uint32_t length = b.length;
  const int sync = kPlayInstruction;
  auto word = [](ClockWord w) { return w.Hold(1).Status(3).Build(); };
  const OutputPattern count = word(ClockWord().Count(0));
  const OutputPattern hold = word(ClockWord());
  const OutputPattern reload = word(ClockWord().Load(0, kBlockCountBase - length));
  SeqState* a = NewState(b.number, NeutralClockOutput(), 0, Always(), 0, 0);
  ClockWord entry;
  entry.Load(0, kBlockCountBase - b.stopLatency).Pulse(b.trigger[1], b.ecl[1][0], b.ecl[1][1]);
  SetEntry(entry_[1], word(entry), a, b.instruction);
  Add(a, Tc(0, 0), count, a, sync);
  SeqState* sb = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
  SeqState* c = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
  SeqState* d = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
  Add(a, Tc(0, 1), hold, sb, sync);
  Add(sb, Feedback(0), hold, sb, sync);

  uint32_t offset = length + kSyncLeadIn;
  while (length > 0 && offset < b.stopLatency) offset += length;
  uint32_t rest = 0;
  if (offset >= kCounterRange) {
    rest = offset - kCounterRange < kMinimumSplit ? kMinimumSplit : offset - kCounterRange;
    offset -= rest;
  }
  const OutputPattern toPlay = word(ClockWord().Load(0, kBlockCountBase - offset));
  Add(sb, Feedback(1), toPlay, d, kSyncInstruction);
  Add(sb, Feedback(2), reload, c, sync);
  for (int k : {0, 1, 2}) Add(c, Both(Tc(0, 0), Feedback(k)), count, c, sync);
  Add(c, Both(Tc(0, 1), Feedback(0)), reload, c, sync);
  Add(c, Both(Tc(0, 1), Feedback(2)), reload, c, sync);
  Add(c, Both(Tc(0, 1), Feedback(1)), toPlay, d, kSyncInstruction);
  for (int k : {0, 2, 1}) Add(d, Both(Tc(0, 0), Feedback(k)), count, d, sync);
  SeqState* g = d;
  if (rest > 0) {
    SeqState* e = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
    const OutputPattern loadRest = word(ClockWord().Load(0, kBlockCountBase - rest));
    for (int k : {0, 2, 1}) Add(d, Both(Tc(0, 1), Feedback(k)), loadRest, e, sync);
    for (int k : {0, 2, 1}) Add(e, Both(Tc(0, 0), Feedback(k)), count, e, sync);
    g = e;
  }
  SeqState* f = NewState(b.number, NeutralClockOutput(), 0, Always(), 2, 0);
  for (int k : {0, 2, 1}) Add(g, Both(Tc(0, 1), Feedback(k)), reload, f, sync);
  for (int k : {0, 2, 1}) Add(f, Both(Tc(0, 0), Feedback(k)), count, f, sync);
  Add(f, Both(Tc(0, 1), Feedback(0)), reload, f, sync);
  Add(f, Both(Tc(0, 1), Feedback(2)), reload, f, sync);
  const InputCondition exit = Both(Tc(0, 1), Feedback(1));
  SeqState* z = NewState(b.number, NeutralClockOutput(), 1, exit, 2, 0);
  Add(f, exit, reload, z, kSyncInstruction);
  Add(z, Feedback(0), count, z, sync);
  Add(z, Feedback(2), count, z, sync);
  Add(z, Both(Tc(0, 0), Feedback(1)), count, z, sync);
  currentEnd_ = z;
  currentExit_ = exit;
}

void R2350bSequenceGeneration::LinkBlock(const Dstring& label) {
  if (!entry_[1]) return;
  if (label == "START" && previousEnd_ != start_) {
    SeqState* start = start_;
    SetAsideWhere(*start_, [start](const SeqTransition& t) { return t.target != start; });
    auto copy = std::make_unique<SeqTransition>(*entry_[1]);
    copy->condition.And(startCondition_);
    start_->Append(std::move(copy));
  }
  auto entry = std::make_unique<SeqTransition>(*entry_[1]);
  if (!previousExit_.IsCleared() && previousEnd_) {
    entry->condition.And(previousExit_);
    previousEnd_->Append(std::move(entry));
  } else {
    SetAsideTransition(std::move(entry));
  }
}

void R2350bSequenceGeneration::MarkInfiniteLoop(int trigger, int ecl0, int ecl1) {
  if (!entry_[1]) return;
  infiniteLoop_ = std::make_unique<SeqTransition>(*entry_[1]);
  OutputPattern pulse;
  pulse.SetBit(kTriggerOutput, trigger);
  pulse.SetBit(kEclLine0, !ecl0);
  pulse.SetBit(kEclLine1, !ecl1);
  infiniteLoop_->output.Overlay(pulse);
}

void R2350bSequenceGeneration::EndLoop(int level, int infiniteLevel) {
  if (level <= 1 || !currentEnd_) return;
  if (level == infiniteLevel) {
    if (!infiniteLoop_) return;
    infiniteLoop_->condition = currentExit_;
    currentEnd_->Append(std::move(infiniteLoop_));
    currentExit_ = InputCondition::Cleared();
    return;
  }
  if (level > 4 || !entry_[level]) return;
  const int counter = level - 1;
  auto back = std::make_unique<SeqTransition>(*entry_[level]);
  back->condition.And(Both(currentExit_, Tc(counter, 0)));
  currentEnd_->Append(std::move(back));
  currentExit_.And(Tc(counter, 1));
}

ExState R2350bSequenceGeneration::CheckStates(ConditionList& conditions) const {
  return StateCount() >= kStateLimit ? RefuseStates(kStateLimit, conditions) : 0;
}

Dstring R2350bSequenceGeneration::BuildImage() const {
  Dstring image;
  image.appendbin(FourWordHeader(), 8);
  AppendWord(image, 2);
  AppendImageBlock(image, "SEQUENCER", StatePointers());
  AppendImageBlock(image, "FEEDBACK", {&feedback_});
  return image;
}
