// clockfinish.cpp - clock-module programs: END block, synchronisation entries, instruction codes
#include <vector>

#include "basetypes/conditionlistloader.h"
#include "clockword.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"
#include "rigmodel/sequences/seqeventtable.h"

using namespace clockram;

// The feedback lines whose functions (event kinds) the synchronisation listens to, and the
// feedback codes that stop the program (to END or the abort state) and break a sync wait.
struct R2350bSequenceGeneration::SyncLines {
  // Indexed directly by function number; a negative value means that no line has the function.
  int line[7] = {-1, -1, -1, -1, -1, -1, -1};  // by function 1, 2, 5, 6
  int stopCode = -1;
  int breakCode = -1;
  bool feedback2 = false;

  // Without function 2 the stop code is 15. With functions 1 and 2, stop is 14 and break is 15.
  // With function 2 but not 1 there is only the break code 15, and stopCode stays -1.
  explicit SyncLines(const SeqEventTable& table) {
    for (int function : {1, 2, 5, 6}) line[function] = table.Find(function);
    feedback2 = line[6] >= 0;
    if (line[2] < 0)
      stopCode = 15;
    else if (line[1] >= 0)
      stopCode = 14;
    if (line[2] >= 0) breakCode = 15;
  }
};

namespace {

InputCondition FeedbackLine(int input, int value) {
  return InputCondition::Bit(kFeedbackInputs, input, value);
}

}  // namespace

// The steps depend on their order. The END block must exist before it is linked and before the
// sync entries target endState_. Event reactions come after the sync entries because they look at
// the kinds and conditions set there. Codes come last, since AllocateCodes replaces the
// instruction numbers of the transitions present at that time.
ExState R2350bSequenceGeneration::Finish(const ClockFinishSettings& settings,
                                         ConditionList& conditions) {
  bool syncFeedback = settings.abort != 0;
  if (settings.errorLineFlag && settings.lines)
    for (int kind : {1, 2, 5, 6})
      if (settings.lines->Find(kind) >= 0) syncFeedback = true;
  previousEnd_ = currentEnd_;
  previousExit_ = currentExit_;
  AddEndBlock(settings);
  LinkBlock("END");
  SeqEventTable none;
  const SyncLines lines(settings.lines ? *settings.lines : none);
  if (syncFeedback) AddSyncEntries(settings, lines);
  if (settings.events) AddEventReactions(*settings.events, lines.feedback2);
  return AllocateCodes(settings, conditions);
}

// The entry loads counter 0 and the first state counts until its terminal count appears. The
// interrupt is raised on the one transition to the second state, which then repeats itself with
// status 1. A larger endDelay gives a lower start value: a delay of 0x61 loads 0xfff00.
void R2350bSequenceGeneration::AddEndBlock(const ClockFinishSettings& settings) {
  const int block = settings.endBlock;
  SeqState* s = NewState(block, NeutralClockOutput(), 0, Always(), 0, 0);
  SetEntry(entry_[1], ClockWord().Load(0, kEndDelayBase - settings.endDelay).Hold(1).Build(), s,
           settings.endInstruction);
  Add(s, Tc(0, 0), ClockWord().Count(0).Hold(1).Build(), s, 0);
  SeqState* s2 = NewState(block, NeutralClockOutput(), 0, Always(), 0, 0);
  Add(s, Tc(0, 1), ClockWord().Interrupt().Hold(1).Status(1).Build(), s2, 0);
  Add(s2, Always(), ClockWord().Hold(1).Status(1).Build(), s2, 0);
  AddBlockItem("END", block, *entry_[1], {});
  endState_ = s;
}

// Later entries take precedence: every entry already there excludes the new condition.
void R2350bSequenceGeneration::AddFeedbackEntry(const InputCondition& condition, int code) {
  // Narrowing the older entries keeps the conditions disjoint, so each RAM address has one code.
  const InputCondition excluded = condition.Complement();
  for (auto& t : feedback_.transitions) t->condition.And(excluded);
  OutputPattern word;
  word.SetField(0, 4, static_cast<uint32_t>(code));
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = word;
  t->target = &feedback_;
  feedback_.Append(std::move(t));
}

// The calls run from lowest to highest precedence: function 6, 5, 2, 1, then abort, which wins
// over the others and over the events added earlier. Functions 6 and 1 respond to a high line, 5
// and 2 to a low one.
void R2350bSequenceGeneration::AddSyncEntries(const ClockFinishSettings& settings,
                                              const SyncLines& lines) {
  if (lines.line[6] >= 0) AddFeedbackEntry(FeedbackLine(lines.line[6], 1), 2);
  if (lines.line[5] >= 0) AddFeedbackEntry(FeedbackLine(lines.line[5], 0), 1);
  if (lines.line[2] >= 0) AddFeedbackEntry(FeedbackLine(lines.line[2], 0), lines.breakCode);
  if (lines.line[1] >= 0) AddFeedbackEntry(FeedbackLine(lines.line[1], 1), lines.stopCode);
  // Code 15 always has a meaning in the program: it is the stop code when function 2 is absent and
  // the break code when it is present.
  if (settings.abort) AddFeedbackEntry(FeedbackLine(kInterrupt2Input, 1), 15);

  const int endInstruction = settings.endInstruction;
  auto toEnd = [&](SeqState* from, int code, SeqState* target, const OutputPattern& word) {
    auto t = Make(Feedback(code), word, target, 1, endInstruction);
    // Kind 2 keeps AddStateReactions from copying this transition for events or setting it aside
    // for a DEFAULT jump.
    t->kind = 2;
    from->Append(std::move(t));
  };
  const OutputPattern stopWord = ClockWord().Hold(1).Build();
  const OutputPattern abortWord = ClockWord().Interrupt().Hold(1).Status(2).Build();
  // The count is taken beforehand because the loop may add the abort state, which needs no sync
  // transitions itself.
  const size_t programStates = states_.size();
  for (size_t i = 0; i < programStates; ++i) {
    SeqState* state = states_[i].get();
    const size_t existing = state->transitions.size();
    if (state->role == 1) {
      for (size_t k = 0; k < existing; ++k) {
        SeqTransition& t = *state->transitions[k];
        t.condition.And(FeedbackLow());
        if (lines.feedback2) {
          auto copy = std::make_unique<SeqTransition>(t);
          // This copy takes the same path under code 2, and kind 1 keeps it from being copied
          // again for the events.
          copy->condition.Override(Feedback(2));
          copy->kind = 1;
          state->Append(std::move(copy));
        }
      }
      if (lines.stopCode >= 0) toEnd(state, lines.stopCode, endState_, stopWord);
    } else if (state->role == 2) {
      for (size_t k = 0; k < existing; ++k) {
        const SeqTransition& t = *state->transitions[k];
        // A state of role 2 must not be disturbed by events, so whatever it does under code 0 it
        // also does under the code of each active event.
        if (!t.Overlaps(Feedback(0)) || !settings.events) continue;
        for (int n = 1; n <= 10; ++n) {
          if (!(*settings.events)[n].active) continue;
          auto copy = std::make_unique<SeqTransition>(t);
          copy->condition.Override(Feedback((*settings.events)[n].FeedbackCode()));
          state->Append(std::move(copy));
        }
      }
      if (lines.stopCode >= 0) {
        // The abort state is created at the first role 2 state that needs it and then shared. It
        // repeats itself with status 2, while the interrupt belongs to the transition leading
        // there.
        if (!abortState_) {
          abortState_ = NewState(settings.endBlock, NeutralClockOutput(), 0, Always(), 0, 0);
          Add(abortState_, Always(), ClockWord().Hold(1).Status(2).Build(), abortState_, 0);
        }
        toEnd(state, lines.stopCode, abortState_, abortWord);
      }
    }
    if ((state->role == 1 || state->role == 2) && lines.breakCode >= 0)
      toEnd(state, lines.breakCode, endState_, stopWord);
  }
}

// Every jump between two blocks gets a code of 1 to 15 that no other jump out of the same
// source block uses, so the data modules can tell where the clock module goes.
ExState R2350bSequenceGeneration::AllocateCodes(const ClockFinishSettings& settings,
                                                ConditionList& conditions) {
  ExState result = 0;
  ConditionListLoader loader(conditions);
  std::vector<unsigned> scratch;
  std::vector<unsigned>& codes = settings.codes ? *settings.codes : scratch;
  constexpr int kRows = kCodeTableBlocks;
  std::vector<int> recorded(kRows * kRows, -1);
  // These numbers are driven by the sequencer itself and go into the output unchanged.
  auto isFixed = [](int instruction) {
    return instruction == 0 || instruction == kSyncInstruction || instruction == kPlayInstruction;
  };
  for (const auto& state : states_)
    for (const auto& t : state->transitions) {
      if (isFixed(t->instruction)) continue;
      const int from = state->block;
      const int to = t->target->block;
      if (from >= kRows || to >= kRows || from < 0 || to < 0) {
        if (result < 2) {
          loader.ConditionToken("SEQ_TOO_MANY_BLOCKS");
          loader.ConditionArgument(from >= kRows ? from : to);
          loader.ConditionArgument(kRows);
          loader.ConditionDone();
        }
        result = 2;
        continue;
      }
      // Rows are source blocks and columns are targets; -1 means no jump. Source 2 and target 5
      // share slot 2 * 63 + 5 = 131.
      recorded[from * kRows + to] = t->instruction;
    }
  std::vector<unsigned short> usedCodes(kRows, 0);  // bit k: code k taken by the source block
  for (int to = 0; to < kRows; ++to) {
    // All jumps into one target share a code, so it must be free in every source leading there. If
    // block 1 jumps to 2 and 3, and block 2 to 3, target 2 gets code 1 and target 3 gets code 2,
    // as block 1 has used 1.
    unsigned short taken = 0;
    for (int from = 0; from < kRows; ++from)
      if (recorded[from * kRows + to] >= 0) taken |= usedCodes[from];
    int code = 1;
    while (code < kLargestCode && (taken & (1u << code))) ++code;
    for (int from = 0; from < kRows; ++from) {
      const int instruction = recorded[from * kRows + to];
      if (instruction < 0) continue;
      usedCodes[from] |= static_cast<unsigned short>(1u << code);
      if (instruction < static_cast<int>(codes.size())) codes[instruction] = code;
    }
  }
  for (const auto& state : states_)
    for (const auto& t : state->transitions) {
      int code = t->instruction;
      if (!isFixed(code)) {
        const int instruction = code;
        // An entry still holding kUnallocatedCode lies above kLargestCode and so counts as
        // missing; the transition then gets code 0.
        const bool known = instruction > 0 && instruction < static_cast<int>(codes.size()) &&
                           codes[instruction] >= 1 && codes[instruction] <= kLargestCode;
        code = known ? static_cast<int>(codes[instruction]) : 0;
        if (!known && result < 2) {
          loader.ConditionToken("SEQ_INSTRUCTION_CODE_MISSING");
          loader.ConditionArgument(instruction);
          loader.ConditionDone();
          result = 2;
        }
      }
      // From here on the field holds the code and no longer the instruction number.
      t->instruction = code;
      t->output.SetField(kInstruction, kInstructionWidth, static_cast<uint32_t>(code));
    }
  return result;
}

// The table is indexed by instruction number, so it needs lastInstruction + 1 entries: 3 gives 0,
// 0x55, 0x55, 0x55. A negative number still gives the entry for instruction 0.
std::vector<unsigned> MakeInstructionCodeTable(int lastInstruction) {
  std::vector<unsigned> codes(static_cast<size_t>(lastInstruction < 0 ? 0 : lastInstruction) + 1,
                              kUnallocatedCode);
  codes[0] = 0;
  return codes;
}
