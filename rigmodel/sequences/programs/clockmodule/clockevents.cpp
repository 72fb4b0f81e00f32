// clockevents.cpp - clock-module programs: feedback entries of events, reactions and dumps
#include "basetypes/conditionlistloader.h"
#include "clockword.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"

using namespace clockram;

namespace {

// The lines of the clock module's dump header that document its two RAMs.
const char* const kDumpHeader[] = {
    "#Sequencer RAM input definitions:\n", "# 0- 3 TC(0) - TC(3)\n",
    "# 4- 7 Feedback (from Feedback Memory)\n", "# 8-15 States\n", "\n",
    "#Sequencer RAM output definitions:\n", "# 0 -20 Load Value Counter 0 & 2\n",
    "#    21 Load Ctr 0\n", "#    22 Incr Ctr 0\n", "#    23 Load Ctr 2\n",
    "#    24 Incr Ctr 2\n", "#    25 uP interrupt\n", "#    26 uP interrupt 2\n",
    "# 27-28 VXI ECL trigger lines 0-1\n", "#    29 trigger output\n",
    "# 30-31 unused (initialisied to 0)\n", "# 32-52 Load Value Counter 1 & 3\n",
    "#    53 Load Ctr 1\n", "#    54 Incr Ctr 1\n", "#    55 Load Ctr 3\n",
    "#    56 Incr Ctr 3\n", "# 57-63 instruction\n", "# 64-71 next State\n",
    "# 72-73 feedback hold / transparent (deferred events)\n",
    "# 74-76 unused (initialized to 0)\n", "#    77 1 for finished\n",
    "#    78 1 for sync-abort\n", "#    79 1 during Synchronization\n", "\n",
    "#Feedback RAM input definitions:\n", "# 0- 3 VXI loacl bus\n",
    "# 4- 5 VXI ECL trigger lines\n", "# 6-13 Trigger POD\n", "# 14   uP interrupt\n",
    "# 15   uP interrupt 2\n", "\n", "#Feedback RAM output definitions:\n",
    "# 0-3 Feedback inputs to the Sequencer RAM\n", "\n"};

// Adds "0" (input 0) or "1" (input 1) to the condition; "X" adds nothing.
void Require(InputCondition& condition, int input, char c, bool inverted) {
  if (c != '0' && c != '1') return;
  // Inverted inputs swap the level: '1' then requires 0 and '0' requires 1.
  const int value = (c == '1') != inverted;
  condition.And(InputCondition::Bit(kFeedbackInputs, input, value));
}

}  // namespace

// Builds the input condition of one event and appends it to the feedback entries with the event's
// code. An overlap with an existing entry would give one RAM address two codes, so it is reported
// with both event numbers and 2 is returned before anything is appended.
ExState R2350bSequenceGeneration::AddEvent(int event, const Dstring& command, const Dstring& pod,
                                           const Dstring& triggerLines, int errorLine,
                                           int inverted, ConditionList& conditions) {
  InputCondition condition = InputCondition::Always(kFeedbackInputs);
  Require(condition, kCommandInput, command[0], false);
  // The pod inputs are tested inverted.
  for (unsigned long i = 0; i < 8 && i < pod.length(); ++i)
    Require(condition, kPodInputFirst - static_cast<int>(i), pod[i], true);
  // Like the pod string, this one runs downwards: its first character tests input 5, the second
  // input 4. The pod's eight characters cover inputs 13 down to 6.
  for (unsigned long i = 0; i < 2 && i < triggerLines.length(); ++i)
    Require(condition, kEclInputFirst - static_cast<int>(i), triggerLines[i], false);
  // An errorLine outside 0 to 3 puts no demand on the condition.
  if (errorLine >= 0 && errorLine <= 3)
    condition.And(InputCondition::Bit(kFeedbackInputs, errorLine, inverted ? 0 : 1));
  for (const auto& other : feedback_.transitions)
    if (condition.Overlaps(other->condition)) {
      ConditionListLoader loader(conditions);
      loader.ConditionToken("SEQ_EVENT_CONFLICT");
      loader.ConditionArgument(event);
      loader.ConditionArgument(other->instruction);
      loader.ConditionDone();
      return 2;
    }
  OutputPattern code;
  // Events 1 to 10 get codes 3 to 12, which keeps them apart from the codes 1, 2, 14 and 15 of the
  // synchronisation entries.
  code.SetField(0, 4, static_cast<uint32_t>(event + 2));
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = code;
  t->target = &feedback_;
  // The event number is kept here for the conflict report above.
  t->instruction = event;
  feedback_.Append(std::move(t));
  return 0;
}

void R2350bSequenceGeneration::AddEventReactions(const SeqEventEntries& events, bool feedback2) {
  for (const auto& state : states_) {
    if (state->role != 1) continue;
    const BlockItem* block = nullptr;
    for (const auto& item : blocks_)
      if (item->number == state->block) {
        block = item.get();
        break;
      }
    // A state whose block has no item still needs the copies for active events, so it is handled
    // with an empty reaction list.
    static const BlockItem kNoReactions;
    AddStateReactions(*state, block ? *block : kNoReactions, events, feedback2);
  }
}

// First the state's own transitions are copied for the event codes, then jumps for labelled
// reactions are added, and last the DEFAULT reaction is applied. The order matters: the DEFAULT
// step tells own transitions from jumps by their position in the list.
void R2350bSequenceGeneration::AddStateReactions(SeqState& state, const BlockItem& block,
                                                 const SeqEventEntries& events, bool feedback2) {
  const React* fallback = nullptr;
  for (const React* react : block.reactions)
    if (react->event->name == "DEFAULT") {
      fallback = react;
      break;
    }
  auto withCode = [](const SeqTransition& t, int code) {
    auto copy = std::make_unique<SeqTransition>(t);
    copy->condition.Override(Feedback(code));
    return copy;
  };
  // The pointers are collected first because the loop below appends to the same list. Only kind 0
  // is taken, so feedback-2 copies and stop transitions are not copied again for events.
  std::vector<SeqTransition*> originals;
  for (const auto& t : state.transitions)
    if (t->kind == 0) originals.push_back(t.get());
  for (SeqTransition* t : originals) {
    // Without a feedback test the transition would match the event codes as well and collide with
    // the copies made for them. Transitions that AddSyncEntries has already narrowed are skipped
    // here, and so get no second copy for code 2.
    if (!(t->condition.care & kFeedbackMask)) {
      t->condition.And(FeedbackLow());
      if (feedback2) {
        auto copy = withCode(*t, 2);
        copy->kind = 1;
        state.Append(std::move(copy));
      }
    }
    for (const React* react : block.reactions) {
      if (react == fallback) continue;
      const SeqEventEntry& event = *react->event;
      if (react->label.length() == 0) {
        auto copy = withCode(*t, event.FeedbackCode());
        // The block goes on as usual. An immediate event shows its reaction output on each copy, a
        // deferred one only on transitions flagged as entry.
        if (event.Immediate() || t->entry) copy->output.Overlay(ReactionOutput(*react, true));
        state.Append(std::move(copy));
      } else if (!event.Immediate() && !t->entry) {
        // A deferred jump waits for the end of the block, so transitions inside it carry on under
        // the event's code. Entry transitions get no copy, because the jump added below takes
        // their place.
        state.Append(withCode(*t, event.FeedbackCode()));
      }
    }
    // Events the block does not react to must not stop it.
    for (int n = 1; n <= 10; ++n) {
      if (!events[n].active) continue;
      bool handled = false;
      for (const React* react : block.reactions)
        if (react->event->number == n) handled = true;
      if (handled) continue;
      auto copy = withCode(*t, events[n].FeedbackCode());
      // An immediate event without a reaction here also sets the hold field to 1 in its copy.
      if (events[n].Immediate()) copy->output.SetField(kFeedbackHold, 2, 1);
      state.Append(std::move(copy));
    }
  }
  // Transitions up to here are the block's own ways on and their event copies.
  const size_t ownWays = state.transitions.size();
  for (const React* react : block.reactions) {
    if (react == fallback || react->label.length() == 0) continue;
    const BlockItem* target = FindBlock(react->label);
    if (!target) continue;
    const bool immediate = react->event->Immediate();
    // A deferred jump leaves only from an end state and under that state's condition; an immediate
    // one may leave from any state handled here. A label without a block adds no jump.
    if (!immediate && !state.end) continue;
    // The target's entry transition is copied, so the jump brings that block's start output and
    // instruction along.
    auto jump = std::make_unique<SeqTransition>(*target->entry);
    if (!immediate) jump->condition.And(state.condition);
    jump->output.Overlay(ReactionOutput(*react, true));
    jump->condition.Override(Feedback(react->event->FeedbackCode()));
    state.Append(std::move(jump));
  }
  if (!fallback || !state.end) return;
  if (fallback->label.length() == 0) {
    // DEFAULT without a label changes no path; its output is laid over the original entry
    // transitions.
    for (SeqTransition* t : originals)
      if (t->entry) t->output.Overlay(ReactionOutput(*fallback, false));
    return;
  }
  const BlockItem* target = FindBlock(fallback->label);
  if (!target) return;
  // The default path now leads to the label: the block's own way on is set aside.
  std::vector<const SeqTransition*> replaced;
  for (size_t i = 0; i < ownWays; ++i) {
    // The limit ownWays keeps the labelled jumps out of this list, and the kind test spares the
    // stop transitions of AddSyncEntries.
    const SeqTransition* t = state.transitions[i].get();
    if (t->entry && t->kind != 2) replaced.push_back(t);
  }
  auto jump = std::make_unique<SeqTransition>(*target->entry);
  jump->output.Overlay(ReactionOutput(*fallback, false));
  jump->condition.And(state.condition);
  jump->condition.Override(FeedbackLow());
  if (feedback2) {
    // The copy has to be made before jump is moved into the state.
    auto second = std::make_unique<SeqTransition>(*jump);
    second->condition.Override(Feedback(2));
    second->kind = 1;
    state.Append(std::move(jump));
    state.Append(std::move(second));
  } else {
    state.Append(std::move(jump));
  }
  // The match is by address, so the jumps just appended stay although they lead to a block entry
  // too.
  SetAsideWhere(state, [&replaced](const SeqTransition& t) {
    for (const SeqTransition* r : replaced)
      if (r == &t) return true;
    return false;
  });
}

void R2350bSequenceGeneration::DumpInputConditions(std::string& out) const {
  SequenceGeneration::DumpInputConditions(out);
  out += "FEEDBACK\n";
  feedback_.Dump(out);
}

void R2350bSequenceGeneration::DumpProgram(std::string& out, const Dstring& image) const {
  for (const char* line : kDumpHeader) out += line;
  SequenceGeneration::DumpProgram(out, image);
}
