// seqstate.cpp - merging, serialising and dumping states and transitions
#include "rigmodel/sequences/seqstate.h"

#include <cstdio>

#include "appendf.h"
#include "basetypes/dstring.h"

// Merges transitions and writes states in two forms, big-endian words for the program image and
// text for the dump. A state's record is its number, its output words, the transition count and
// then the transitions; with two-word outputs and one transition that makes 32 bytes. DumpProgram
// reads records in this order, so the two must change together.
std::unique_ptr<SeqTransition> SeqTransition::Merge(const SeqTransition& t1,
                                                    const SeqTransition& t2) {
  if (!t1.output.Equals(t2.output)) return nullptr;
  // Starts as a copy because MergeAdjacent takes the instruction of the result from it.
  InputCondition merged = t1.condition;
  if (!InputCondition::MergeAdjacent(t1.condition, t2.condition, merged)) return nullptr;
  // Everything but the condition comes from t1; the targets of the two are not compared here.
  auto result = std::make_unique<SeqTransition>(t1);
  result->condition = merged;
  return result;
}

void SeqTransition::Serialize(Dstring& out) const {
  condition.Serialize(out);
  output.SerializeValues(out);
}

SeqTransition& SeqState::Append(std::unique_ptr<SeqTransition> transition) {
  transitions.push_back(std::move(transition));
  // The reference survives later appends, since the vector moves the owning pointers and not the
  // transitions.
  return *transitions.back();
}

void SeqState::Serialize(Dstring& out) const {
  AppendWord(out, static_cast<uint32_t>(number));
  output.SerializeValues(out);
  AppendWord(out, static_cast<uint32_t>(transitions.size()));
  for (const auto& t : transitions) t->Serialize(out);
}

void DumpOutput(std::string& out, const OutputPattern& o) {
  if (o.wordCount < 3)
    Appendf(out, "Output U,P = %08x%08x,%08x%08x\n", o.used[1], o.used[0], o.value[1], o.value[0]);
  else
    Appendf(out, "Output U,P = %08x %08x %08x %08x , %08x %08x %08x %08x\n", o.used[3], o.used[2],
            o.used[1], o.used[0], o.value[3], o.value[2], o.value[1], o.value[0]);
}

void SeqState::Dump(std::string& out) const {
  Appendf(out, "State %d, Block %d:\n", number, block);
  for (const auto& t : transitions) {
    const InputCondition& c = t->condition;
    Appendf(out, "InputCondition: U,C,P = %04x,%04x,%04x, Instruction = %d\n", c.used, c.care,
            c.pattern, c.instruction);
    DumpOutput(out, t->output);
    // A transition without a target shows as GOTO -1.
    Appendf(out, "GOTO %d, Instruction = %d\n", t->target ? t->target->number : -1,
            t->instruction);
  }
  DumpOutput(out, output);
}
