// sequencecodegen.cpp - serial tester sequencers: start part, INSTFEED table, image, dumps
#include "serialtester/sequencer/sequencecodegen.h"

#include <algorithm>

#include "basetypes/dstring.h"

// Holds a sequencer program as a graph of states and turns it into a RAM image.
// BuildInitialProgram lays down the start part and the INSTFEED table and emits both. A pattern
// builder first calls ResetToStartPart, then adds its states and transitions, hangs its entry
// under S2 and calls Emit for an update. The table kinds_, indexed by state number, ties these
// together: it tells the reset which states to keep and Emit where an update begins. The start
// part must therefore hold the lowest numbers, without a gap.
LumiSequenceCodeGen::LumiSequenceCodeGen() : startCondition_(lumiseq::Always()) {
  feed_.number = 0;
  feed_.block = 0;
  feed_.output = lumiseq::FeedDefaultWord();
  feed_.condition = InputCondition::Always(lumiseq::kInstFeedInputs);
}

LumiSequenceCodeGen::~LumiSequenceCodeGen() = default;

Dstring& LumiSequenceCodeGen::BuildInitialProgram(Dstring& output, int s) {
  // The order matters: BuildStartPart empties the feed table, so BuildInstFeed has to fill it
  // afterwards.
  BuildStartPart(s);
  BuildInstFeed();
  return Emit(output, false);
}

// S0 loads C1 with s, S1 loads C3 with the wait value and S2 counts C3 up to TC. The wait value
// 0xffffd is three short of 0x100000. S2 gets no transition for TC = 1 here; that place is left
// for the entry of a pattern program, which startCondition_ describes.
void LumiSequenceCodeGen::BuildStartPart(int s) {
  using lumiseq::TransitionWord;
  ClearProgram();
  std::fill(std::begin(kinds_), std::end(kinds_), 0);
  feed_.transitions.clear();
  SeqState* s0 = AddState(kStartPartKind, seqram::kNoState, 0);
  SeqState* s1 = AddState(kStartPartKind, 1, 0);
  // S2 falls back to S0 when nothing matches. With only the initial program loaded, that is what
  // happens at TC: the start part runs round and round until an update gives S2 an entry.
  SeqState* s2 = AddState(kStartPartKind, 0, 0);
  TransitionWord first;
  first.c1 = TransitionWord::kLoad;
  first.lowLoad = static_cast<uint32_t>(s);
  first.instructionReset = true;
  AddTransition(s0, lumiseq::Always(), first.Build(), s1);
  TransitionWord wait;
  wait.c3 = TransitionWord::kLoad;
  wait.highLoad = kStartWait;
  AddTransition(s1, lumiseq::Always(), wait.Build(), s2);
  TransitionWord waiting;
  waiting.c3 = TransitionWord::kCount;
  AddTransition(s2, lumiseq::Tc(0), waiting.Build(), s2);
  startCondition_ = lumiseq::Tc(1);
  startState_ = s2;
}

// One transition for every combination of HFINISHED, HDETECT, the command and AUX-IN, each
// passing them on to the sequencer's instruction inputs.
void LumiSequenceCodeGen::BuildInstFeed() {
  using lumiseq::kFeedAuxIn;
  using seqram::kFeedDetect;
  using seqram::kFeedFinished;
  using seqram::kFeedInterrupt;
  // Only these five input bits are compared, so one transition serves whatever the other inputs
  // show. The loops below make 2 * 2 * 4 * 2 = 32 transitions, one for each value of the five
  // bits.
  const uint32_t care = (1u << kFeedFinished) | (1u << kFeedDetect) | (3u << kFeedInterrupt) |
                        (1u << kFeedAuxIn);
  for (uint32_t finished = 0; finished < 2; ++finished)
    for (uint32_t detect = 0; detect < 2; ++detect)
      for (uint32_t command = 0; command < 4; ++command)
        for (uint32_t aux = 0; aux < 2; ++aux) {
          auto t = std::make_unique<SeqTransition>();
          t->condition = InputCondition::Field(
              lumiseq::kInstFeedInputs, care,
              (finished << kFeedFinished) | (detect << kFeedDetect) |
                  (command << kFeedInterrupt) | (aux << kFeedAuxIn));
          // Each word starts as a copy of the default and changes bits 0 to 4 only. Command 2 with
          // AUX 1, detect 0 and finished 1 gives 2 + 4 + 0 + 16 = 0x16 in those bits.
          t->output = feed_.output;
          t->output.SetField(0, 2, command);
          t->output.SetField(2, 1, aux);
          t->output.SetField(3, 1, detect);
          t->output.SetField(4, 1, finished);
          t->target = &feed_;
          feed_.Append(std::move(t));
        }
}

// A program built before the initial one gets the start part the sequencer would have built.
void LumiSequenceCodeGen::ResetToStartPart() {
  if (!startState_) BuildStartPart(0);
  auto inStartPart = [this](const SeqState* state) {
    return StateKind(state->number) == kStartPartKind;
  };
  // Transitions into the old block go first, while their targets still exist, because the test
  // reads the target's number. Removing the states first would leave S2 with pointers to deleted
  // states.
  for (auto& state : states_) {
    if (!inStartPart(state.get())) continue;
    std::erase_if(state->transitions,
                  [&](const auto& t) { return !t->target || !inStartPart(t->target); });
  }
  // Clearing the kinds before the states are erased is fine for the test below, since 0 is not the
  // start part's kind either. It must happen while the states are still there to give their
  // numbers.
  for (const auto& state : states_)
    if (!inStartPart(state.get()) && state->number >= 0 && state->number < kKindTableSize)
      kinds_[state->number] = 0;
  std::erase_if(states_, [&](const auto& state) { return !inStartPart(state.get()); });
  // Numbering goes on behind the start part, so with S0 to S2 kept the next program block begins
  // at number 3 again.
  stateCounter_ = static_cast<int>(states_.size());
}

// The kind is stored under stateCounter_ before NewState is called, so this relies on the new
// state taking exactly that number. States numbered 256 and up get no entry, and StateKind reports
// 0 for them.
SeqState* LumiSequenceCodeGen::AddState(int kind, int defaultNext, int block) {
  if (stateCounter_ < kKindTableSize) kinds_[stateCounter_] = kind;
  return NewState(block, lumiseq::StateWord(defaultNext), 0, lumiseq::Always(), 0, 0);
}

SeqState* LumiSequenceCodeGen::AddProgramState(int kind, int block) {
  // For kinds above 4 the counter still holds the number the new state is about to get, so it
  // defaults to itself: a state of kind 5 made as number 6 stays in 6.
  return AddState(kind, kind <= 4 ? 0 : stateCounter_, block);
}

// Callers pass a word without a next state; it is filled in from the target here. The target must
// therefore exist, with its final number, before a transition to it is added.
SeqTransition& LumiSequenceCodeGen::AddTransition(SeqState* from, const InputCondition& condition,
                                                  const OutputPattern& word, SeqState* target) {
  auto t = std::make_unique<SeqTransition>();
  t->condition = condition;
  t->output = word;
  t->output.SetField(seqram::kNextState, seqram::kNextStateWidth,
                     static_cast<uint32_t>(target->number));
  t->target = target;
  return from->Append(std::move(t));
}

// The copy keeps the word, its next-state field and the target, so a transition stored under one
// state can be reused under another. Conditions add up: an entry taken from S2 brings its TC = 1
// along.
SeqTransition& LumiSequenceCodeGen::AddUnder(SeqState* from, const SeqTransition& transition,
                                             const InputCondition& condition) {
  auto t = std::make_unique<SeqTransition>(transition);
  t->condition.And(condition);
  return from->Append(std::move(t));
}

SeqTransition& LumiSequenceCodeGen::AddEntry(const SeqTransition& entry) {
  return AddUnder(startState_, entry, startCondition_);
}

Dstring& LumiSequenceCodeGen::Emit(Dstring& output, bool update) const {
  int first = 0;
  if (update) {
    // Counts the unbroken run of start part states from number 0. With S0 to S2 that is 3, so an
    // update begins at 2: S2 has to be sent again because its entry transition changes with each
    // program. Without a start part the result is held at 0.
    int leading = 0;
    while (leading < kKindTableSize && kinds_[leading] == kStartPartKind) ++leading;
    first = std::max(leading - 1, 0);
  }
  const bool withSequencer = first < stateCounter_;
  const bool withFeed = !update && !feed_.transitions.empty();
  output.reset();
  AppendBlockName(output, FourWordHeader());
  // The block count comes before the blocks, so it must agree with the two conditions tested
  // below.
  AppendWord(output, (withSequencer ? 1u : 0u) + (withFeed ? 1u : 0u));
  if (withSequencer) {
    std::vector<const SeqState*> states = StatePointers();
    // Dropping by position works only while the list is in number order. The erase stays in range
    // because withSequencer means first is below stateCounter_.
    states.erase(states.begin(), states.begin() + first);
    AppendImageBlock(output, "SEQUENCE", states);
  }
  if (withFeed) AppendImageBlock(output, "INSTFEED", {&feed_});
  return output;
}

int LumiSequenceCodeGen::StateKind(int number) const {
  return number >= 0 && number < kKindTableSize ? kinds_[number] : 0;
}

// The INSTFEED state is a member of its own and not in the state list, so it has to be added after
// the base class has written the sequencer states.
void LumiSequenceCodeGen::DumpInputConditions(std::string& out) const {
  SequenceGeneration::DumpInputConditions(out);
  out += "INSTFEED\n";
  feed_.Dump(out);
}

void LumiSequenceCodeGen::DumpProgram(std::string& out, const Dstring& image) const {
  static const char* const kDumpHeader[] = {
      "# Instruction Decode and Feedback RAM input definitions:\n",
      "# 0 - 4 Instruction from VXI Bus (not used)\n",
      "#     5 AUX-IN from front-end (also known as sync/gate-input in case of an analyzer)\n",
      "#     6 BER too big from real-time BER compare\n",
      "#     7 immediate Instruction (not used)\n",
      "#     8 HERROR\n",
      "#     9 HNODETECT\n",
      "#    10 HDETECT\n",
      "#    11 HFINISHED\n",
      "#    12 SEQIN\n",
      "# 13-14 uP interrupt (1:0) (cleared via Sequencer)\n",
      "#    15 uP inputs for Lumivane (not automatically cleared)\n",
      "\n",
      "# Instruction Decode and Feedback RAM output definitions:\n",
      "#  0- 5 Instruction to Sequencer Memory\n",
      "#  0- 1 used for uP in\n",
      "#     2 used for Aux Input (Generator: Alternate Pattern, Analyzer: Burst Sync)\n",
      "#     3 used for Detect feedback\n",
      "#     4 used for Finished feedback\n",
      "#     5 unused (initialized to 0)\n",
      "#  6- 9 VXI Feedback Lines\n",
      "# 10-11 ECL Trigger Lines \n",
      "\n",
      "# R231xa Sequencer RAM input definitions\n",
      "#  0- 5 Instruction (from INSTRUCTION / feedback Memory)\n",
      "#  0- 1 used for uP in\n",
      "#     2 used for Aux Input\n",
      "#     3 used for detect feedback\n",
      "#     4 used for finished feedback\n",
      "#     5 Feedback (from instruction / FEEDBACK memory)\n",
      "#     6 TC LpCtr1 (GP CNT 1)\n",
      "#     7 TC LCtr   (GP CNT 2)\n",
      "#     8 TC LpCtr2 (GP CNT 3)\n",
      "#  9-15 States, so marked not used here...\n",
      "\n",
      "# R231xa Sequencer RAM output definitions\n",
      "# 20..00: SEQPRLOAD(20:0)\n",
      "# 27..21: SEQSTATES(6:0)\n",
      "#     28: HVALID\n",
      "#     29: HTRIGGER\n",
      "#     30: HERRORINH\n",
      "#     31: HSTARTLSTOP\n",
      "# 52..32: SEQPRLOAD(41:21)\n",
      "# 57..53: SEQHCE(4:0)\n",
      "#     58: SEQAUXIN0\n",
      "#     59: SEQAUXIN1\n",
      "#     60: RESET ERRCTRS / SEQAUX2\n",
      "#     61: FIFO START / SEQAUX3\n",
      "#     62: INSTRESET / SEQAUX4\n",
      "#     63: UPINTERRUPT / SEQAUX5\n",
      "# 67..64: SEQDSMUX(3:0), ATTENTION SEQDSMUX2 used for:\n",
      "#     66: ASYNCSWPRBSRELOAD / SEQDSMUX2\n",
      "#     68: SEQHERROR (Single Error Insertion) \n",
      "#     69: Activate Burst Counters \n",
      "#     70: Increment Bad Burst Counter \n",
      "#     71: \n",
      "# 74..72: SEQHSEEDLRUN(2:0)\n",
      "#     75: TRIGGER_OUT (was SEQHSEEDLRUN(3))\n",
      "# 79..76: SEQHLOAD(3:0) (4:1)\n",
      "\n",
      "# Ctr Usage:\n",
      "# - Address Counter (Actr)   is ADD CNT 1\n",
      "# - Prbs    Counter (Pctr)   is ADD CNT 2\n",
      "# - Length  Counter (Lctr)   is GP CNT 2 loadable together with Address Counter\n",
      "# - Loop 1  Counter (LpCtr1) is GP CNT 1\n",
      "# - Loop 2  Counter (LpCtr2) is GP CNT 3 loadable together with Loop 1 Counter\n",
      "\n",
  };
  // The legend goes out unchanged whatever the image holds, ahead of the dump proper from the base
  // class.
  for (const char* line : kDumpHeader) out += line;
  SequenceGeneration::DumpProgram(out, image);
}
