// seqstate.h - states and transitions of a sequencer program
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rigmodel/sequences/inputcondition.h"
#include "rigmodel/sequences/outputpattern.h"

class Dstring;
struct SeqState;

// One transition of a state: when `condition` holds the RAM gives `output` (whose next-state
// field names `target`). `entry` marks transitions that enter a block, `kind` tells ordinary
// (0), feedback-2 copies (1) and synchronisation or abort transitions (2) apart, and
// `instruction` is the instruction number the generator assigns.
struct SeqTransition {
  InputCondition condition;
  OutputPattern output;
  SeqState* target = nullptr;  // not owned; a state of the same program
  int entry = 0;
  int instruction = 0;
  int kind = 0;

  // The condition's instruction word, as the data-module generators use it.
  int ConditionInstruction() const { return condition.instruction; }
  void SetConditionInstruction(int value) { condition.instruction = value; }
  bool CaresAbout(const InputCondition& x) const { return (condition.care & x.care) != 0; }
  bool Overlaps(const InputCondition& x) const { return condition.Overlaps(x); }
  // The transition covering t1 and t2 when their outputs are equal and their conditions
  // differ in at most one cared bit (t1's other fields); none otherwise.
  static std::unique_ptr<SeqTransition> Merge(const SeqTransition& t1, const SeqTransition& t2);
  void Serialize(Dstring& out) const;
};

using TransitionList = std::vector<std::unique_ptr<SeqTransition>>;

// One state: its default output and its transitions in the order they were appended. A state
// owns its transitions. `end` marks the state in which a block waits for its exit `condition`;
// `role` and `extra` classify the state for the generator that made it.
struct SeqState {
  TransitionList transitions;
  int end = 0;
  InputCondition condition;
  int number = 0;
  int block = 0;
  OutputPattern output;
  int reserved = 0;
  int role = 0;
  int extra = 0;

  SeqTransition& Append(std::unique_ptr<SeqTransition> transition);
  // Number, default output values, transition count, then every transition.
  void Serialize(Dstring& out) const;
  // The debug text of the state, appended to out.
  void Dump(std::string& out) const;
};

// One output word as the debug dump shows it.
void DumpOutput(std::string& out, const OutputPattern& output);
