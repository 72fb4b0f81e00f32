// instructionfeed.cpp - R2396a and R231xa programs: feedback lines, branches, instruction feed
#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "rigmodel/sequences/seqreact.h"
#include "sequencerlayout.h"
#include "sequencerword.h"
#include "seqinputs.h"

using namespace seqram;

namespace {

// What a feedback line shows in the instruction feed program.
enum LineMode {
  kLineOff = 0,
  kLineFinished = 1,
  kLineNotFinished = 2,
  kLineError = 3,
  kLineOffToo = 4,
  kLineInterrupt = 5,
  kLineInterrupt2 = 6
};

InputCondition FeedBit(int bit, int value) { return InputCondition::Bit(kFeedInputs, bit, value); }

std::unique_ptr<SeqTransition> FeedTransition(const InputCondition& condition,
                                              const OutputPattern& word, SeqState* feed,
                                              int instruction) {
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = word;
  t->target = feed;
  t->instruction = instruction;
  return t;
}

void SetLine(OutputPattern& word, int line, bool on) { word.SetBit(kFeedLines + line, on); }

}  // namespace

void DataSequencerGeneration::SetFeedbackLineModes(int plainRecord, int participation,
                                                   const SeqEventTable& table) {
  jump_ = 0;
  for (int k = 0; k < SeqEventTable::kEntries; ++k) {
    int mode = kLineOff;
    switch (table.Kind(k)) {
      case 1:
        jump_ = 1;
        mode = plainRecord ? kLineFinished : kLineOffToo;
        break;
      case 2:
        jump_ = 1;
        mode = kLineNotFinished;
        break;
      case 4: mode = kLineError; break;
      case 5: mode = kLineInterrupt; break;
      case 6: mode = kLineInterrupt2; break;
      default: break;
    }
    modes_[k] = participation ? mode : kLineOff;
  }
}

void DataSequencerGeneration::SetErrorLineMode(int line) {
  if (line >= 0 && line < 4) modes_[line] = kLineError;
}

void DataSequencerGeneration::NumberInstructions(const std::vector<unsigned>& instructions) {
  int largest = 0;
  for (const auto& state : states_)
    for (const auto& t : state->transitions) {
      const int symbolic = t->ConditionInstruction();
      if (symbolic == kPlayInstruction || symbolic == kSyncInstruction || symbolic == kNone)
        continue;
      const int code = symbolic >= 0 && symbolic < static_cast<int>(instructions.size())
                           ? static_cast<int>(instructions[symbolic] & kInstructionInputs)
                           : 0;
      t->condition.And(InputCondition::Field(kSequencerInputs, kInstructionInputs, code));
      t->condition.instruction = code;
      if (code > largest) largest = code;
    }
  const uint32_t hostMask = layout_.hostInstructionMask;
  const size_t existing = feed_.transitions.size();
  bool copied = false;
  for (int i = 1; i <= largest; ++i)
    for (size_t k = 0; k < existing; ++k) {
      const SeqTransition& t = *feed_.transitions[k];
      if (t.ConditionInstruction() != kNone) continue;
      auto copy = std::make_unique<SeqTransition>(t);
      copy->condition.And(InputCondition::Field(kFeedInputs, hostMask, i));
      copy->output.SetField(0, kFeedInstructionWidth, i);
      feed_.Append(std::move(copy));
      copied = true;
    }
  if (copied) {
    for (size_t k = 0; k < existing; ++k) {
      SeqTransition& t = *feed_.transitions[k];
      if (t.ConditionInstruction() != kNone) continue;
      t.condition.And(InputCondition::Field(kFeedInputs, hostMask, 0));
      t.output.SetField(0, kFeedInstructionWidth, 0);
    }
    return;
  }
  for (int i = 0; i <= largest; ++i)
    feed_.Append(FeedTransition(InputCondition::Field(kFeedInputs, hostMask, i),
                                InstructionFeedWord(i), &feed_, i));
}

void DataSequencerGeneration::ResolveBranches(int endInstructionFlag, int defaultReactions) {
  const bool withEnd = endInstructionFlag || AlwaysResolvesWithEndInstruction();
  for (const auto& state : states_)
    if (state->role == 1) ResolveBranchesOf(*state, withEnd, defaultReactions);
}

void DataSequencerGeneration::ResolveBranchesOf(SeqState& state, bool withEnd,
                                                int defaultReactions) {
  const BlockItem* block = BlockOf(state.block);
  static const std::vector<const React*> kNone;
  const std::vector<const React*>& reactions = block ? block->reactions : kNone;
  if (withEnd) {
    const size_t before = state.transitions.size();
    for (const auto& t : state.transitions)
      if (t->ConditionInstruction() == seqram::kNone) t->condition.instruction = 0;
    for (const React* react : reactions) {
      if (react->label.length() == 0) continue;
      const BlockItem* target = FindBlock(react->label);
      if (!target) continue;
      bool present = false;
      for (const auto& t : state.transitions)
        if (t->instruction == target->entry->instruction) present = true;
      if (!present) state.Append(std::make_unique<SeqTransition>(*target->entry));
      if (react->event->name == "DEFAULT" &&
          reactions.size() == static_cast<size_t>(defaultReactions) + 1) {
        std::vector<const SeqTransition*> replaced;
        for (size_t i = before; i-- > 0;) {
          const SeqTransition* t = state.transitions[i].get();
          if (t->entry && t->kind == 0) replaced.push_back(t);
        }
        SetAsideWhere(state, [&replaced](const SeqTransition& t) {
          for (const SeqTransition* r : replaced)
            if (r == &t) return true;
          return false;
        });
      }
    }
    return;
  }
  if (reactions.empty()) return;
  TransitionList original = std::move(state.transitions);
  state.transitions.clear();
  auto forced = [](const SeqTransition& t, int value) {
    auto copy = std::make_unique<SeqTransition>(t);
    copy->condition.Override(InputCondition::Field(kSequencerInputs, kInstructionInputs,
                                                   static_cast<uint32_t>(value)));
    return copy;
  };
  for (const React* react : reactions) {
    const int x = react->event->name == "EXTIN1" ? 1 : 0;
    if (reactions.size() == 1)
      for (const auto& t : original) state.Append(forced(*t, x));
    const BlockItem* target = react->label.length() ? FindBlock(react->label) : nullptr;
    if (react->label.length() == 0) {
      for (const auto& t : original) state.Append(forced(*t, 1 - x));
    } else if (target) {
      state.Append(forced(*target->entry, 1 - x));
    }
  }
}

void DataSequencerGeneration::AddJumpToAllBlocks(const SeqTransition& transition) {
  for (const auto& state : states_) {
    if (state->role != 1) continue;
    bool present = false;
    for (const auto& t : state->transitions) {
      if (t->ConditionInstruction() == kNone) t->condition.instruction = 0;
      if (t->ConditionInstruction() == transition.ConditionInstruction()) present = true;
    }
    if (!present) state->Append(std::make_unique<SeqTransition>(transition));
  }
}

void DataSequencerGeneration::DecodeFeedbackLines() {
  bool error = false, finished = false, interrupts = false;
  for (int mode : modes_) {
    error |= mode == kLineError;
    finished |= mode == kLineFinished || mode == kLineNotFinished;
    interrupts |= mode == kLineInterrupt || mode == kLineInterrupt2;
  }
  for (int i = 0; i < 4; ++i) {
    if (((i & 1) && !error) || ((i & 2) && !finished)) continue;
    const int herror = i & 1;
    const int hfinished = (i >> 1) & 1;
    InputCondition condition = InputCondition::Always(kFeedInputs);
    if (error) condition.And(FeedBit(kFeedError, herror));
    if (finished) condition.And(FeedBit(kFeedFinished, hfinished));
    OutputPattern word = InstructionFeedWord(0);
    for (int line = 0; line < 4; ++line) {
      const int mode = modes_[line];
      SetLine(word, line,
              (mode == kLineFinished && hfinished) || (mode == kLineNotFinished && !hfinished) ||
                  (mode == kLineError && herror) || mode == kLineInterrupt);
    }
    if (condition.care == 0 && word.Equals(InstructionFeedWord(0))) continue;
    auto t = FeedTransition(condition, word, &feed_, 0);
    t->condition.instruction = kNone;
    feed_.Append(std::move(t));
  }
  MinimiseFeed();
  if (interrupts) AddInterruptDecode();
}

// Merges pairs of feed transitions with equal outputs whose conditions differ in one bit.
void DataSequencerGeneration::MinimiseFeed() {
  TransitionList& list = feed_.transitions;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t t = 0; t < list.size() && !merged; ++t)
      for (size_t j = t + 1; j < list.size() && !merged; ++j) {
        auto combined = SeqTransition::Merge(*list[t], *list[j]);
        if (!combined || list[t]->condition.used != list[j]->condition.used) continue;
        list.erase(list.begin() + static_cast<long>(j));
        list.erase(list.begin() + static_cast<long>(t));
        list.push_back(std::move(combined));
        merged = true;
      }
  }
}

// The host's interrupt lines become the codes 16 to 31 that the synchronisation templates
// step on; SEQIN tells the two halves of each code apart for the interrupt lines.
void DataSequencerGeneration::AddInterruptDecode() {
  const uint32_t hostMask = layout_.hostInstructionMask;
  for (int j = 16; j <= 31; ++j) {
    if ((j & 4) && !detect_) continue;
    const bool sync = j & 8;
    InputCondition condition =
        InputCondition::Field(kFeedInputs, hostMask, sync ? kSyncInstruction : kPlayInstruction);
    if (detect_) condition.And(FeedBit(kFeedDetect, (j >> 2) & 1));
    condition.And(InputCondition::Field(kFeedInputs, 3u << kFeedInterrupt,
                                        static_cast<uint32_t>(j & 3) << kFeedInterrupt));
    condition.instruction = sync ? kSyncInstruction : kPlayInstruction;
    OutputPattern word = InstructionFeedWord((j & 3) == 3 ? (j & ~1) : j);
    for (int seqIn = 1; seqIn >= 0; --seqIn) {
      InputCondition withSeqIn = condition;
      withSeqIn.And(FeedBit(kFeedSeqIn, seqIn));
      for (int line = 0; line < 4; ++line) {
        if (modes_[line] == kLineInterrupt) SetLine(word, line, !seqIn);
        if (modes_[line] == kLineInterrupt2) SetLine(word, line, seqIn && (j & 3) == 2);
      }
      auto t = FeedTransition(withSeqIn, word, &feed_, 0);
      t->condition.instruction = condition.instruction;
      feed_.Append(std::move(t));
    }
  }
}

void DataSequencerGeneration::AddWaveInterrupts() {
  OutputPattern interrupt;
  interrupt.SetBit(kHostInterrupt, false);
  interrupt.SetBit(kTrigger, false);
  for (const auto& state : states_) {
    if (state->role != 1) continue;
    const size_t existing = state->transitions.size();
    for (size_t k = 0; k < existing; ++k) {
      SeqTransition& t = *state->transitions[k];
      if (t.kind == 2) continue;
      auto copy = std::make_unique<SeqTransition>(t);
      t.condition.And(InputCondition::Bit(kSequencerInputs, kFeedbackInput, 0));
      copy->condition.And(InputCondition::Bit(kSequencerInputs, kFeedbackInput, 1));
      copy->output.Overlay(interrupt);
      state->Append(std::move(copy));
    }
  }
}

void DataSequencerGeneration::AddFinishedFeedback() {
  const InputCondition noInterrupt = FeedBit(kFeedInterrupt, 0);
  const InputCondition interrupt = FeedBit(kFeedInterrupt, 1);
  const InputCondition done = FeedBit(kFeedFinished, 1);
  const InputCondition busy = FeedBit(kFeedFinished, 0);
  auto variant = [](SeqTransition& t, const InputCondition& a, const InputCondition* b, int fb) {
    t.condition.And(a);
    if (b) t.condition.And(*b);
    t.output.SetBit(kFeedFeedback, fb);
  };
  const size_t existing = feed_.transitions.size();
  if (existing == 0) {
    for (int k = 0; k < 3; ++k) {
      auto t =
          FeedTransition(InputCondition::Always(kFeedInputs), InstructionFeedWord(0), &feed_, 0);
      t->condition.instruction = kNone;
      feed_.Append(std::move(t));
    }
    variant(*feed_.transitions[0], noInterrupt, &done, 1);
    variant(*feed_.transitions[1], interrupt, &done, 0);
    variant(*feed_.transitions[2], busy, nullptr, 0);
    return;
  }
  for (size_t k = 0; k < existing; ++k) {
    SeqTransition& t = *feed_.transitions[k];
    auto signalled = std::make_unique<SeqTransition>(t);
    auto running = std::make_unique<SeqTransition>(t);
    variant(*signalled, noInterrupt, &done, 1);
    variant(t, interrupt, &done, 0);
    variant(*running, busy, nullptr, 0);
    feed_.Append(std::move(signalled));
    feed_.Append(std::move(running));
  }
}
