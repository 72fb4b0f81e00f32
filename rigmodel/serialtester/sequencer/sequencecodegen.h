// sequencecodegen.h - sequencer programs of the serial tester's generator and analyzer
#pragma once

#include <cstdint>
#include <string>

#include "rigmodel/sequences/sequencegeneration.h"
#include "serialtester/sequencer/sequencerword.h"

// Builds a serial tester module's sequencer program: a fixed start part (states S0 to S2) and
// the INSTFEED table once, then per pattern one program block that replaces the previous one.
// Every builder writes the program image into its output and returns it; the sequencer appends
// the segment names that the program's C1 load values point at.
//   LumiSequenceCodeGen gen;
//   Dstring program;
//   gen.BuildInitialProgram(program, 0);      // full program
//   gen.GenMemoryProgram(program, n, 2, 1);   // update: S2 and the new block
class LumiSequenceCodeGen : public SequenceGeneration {
public:
  LumiSequenceCodeGen();
  ~LumiSequenceCodeGen() override;

  void DumpInputConditions(std::string& out) const override;
  void DumpProgram(std::string& out, const Dstring& image) const override;

  // Start part with C1 := s, INSTFEED table, emitted in full.
  Dstring& BuildInitialProgram(Dstring& output, int s);

  // Generator programs, emitted as updates. n is the segment length in words, segments are
  // name positions, and t (0 or 1) is TRIGGER_OUT on the transitions that play segment A;
  // the change to segment B always triggers.
  Dstring& GenPrbsProgram(Dstring& output, int s);
  Dstring& GenMemoryProgram(Dstring& output, uint32_t n, int segment, int t);
  Dstring& GenAlternateProgram(Dstring& output, int t, uint32_t n, int segmentA, int segmentB);
  // A until bit 0 of the command (or AUX) is true, then B once.
  Dstring& GenSwitchedByCommandProgram(Dstring& output, int t, uint32_t n, int segmentA,
                                       int segmentB);
  Dstring& GenSwitchedByAuxProgram(Dstring& output, int t, uint32_t n, int segmentA,
                                   int segmentB);
  // A while AUX is false, B while it is true.
  Dstring& GenAuxLevelProgram(Dstring& output, int t, uint32_t n, int segmentA, int segmentB);

  // Analyzer programs, emitted as updates.
  Dstring& AnaPrbsProgram(Dstring& output, int a, int b);
  Dstring& AnaPrbsBurstProgram(Dstring& output, int a, int b);
  Dstring& AnaMemoryProgram(Dstring& output, uint32_t n, int segment, int s);
  Dstring& AnaMemoryBurstProgram(Dstring& output, uint32_t n, int segment, int s);

  // The image of the states (all of them, or for an update those from S2 on) and, in full, the
  // INSTFEED table; replaces output.
  Dstring& Emit(Dstring& output, bool update) const;

  // 1 for a state of the start part, 2 to 17 for a program state, 0 for a free number.
  int StateKind(int number) const;
  const SeqState& FeedState() const { return feed_; }

private:
  static constexpr int kStartPartKind = 1;
  static constexpr int kKindTableSize = 256;
  static constexpr uint32_t kStartWait = 0xffffd;  // three steps of C3

  // A program state that plays one segment: the transition that enters it (not yet added
  // anywhere) and the condition under which the segment starts again.
  struct Segment {
    SeqState* state = nullptr;
    SeqTransition entry;
    InputCondition continueCondition;
  };

  void BuildStartPart(int s);
  void BuildInstFeed();
  // Drops the program block, keeping S0 to S2 and their own transitions.
  void ResetToStartPart();
  SeqState* AddState(int kind, int defaultNext, int block);
  // A program state: kinds 2 to 4 fall back to S0, the others stay.
  SeqState* AddProgramState(int kind, int block);
  SeqTransition& AddTransition(SeqState* from, const InputCondition& condition,
                               const OutputPattern& word, SeqState* target);
  // Appends a copy of transition to from, its condition ANDed with condition.
  SeqTransition& AddUnder(SeqState* from, const SeqTransition& transition,
                          const InputCondition& condition);
  // Appends the program's entry to the start state S2, under the start condition.
  SeqTransition& AddEntry(const SeqTransition& entry);
  Segment AddSegmentState(int t, bool multiplexer0, int block, uint32_t n, int segment);
  // Adds "condition and TC" with the reloading word, then "condition and not TC" counting on.
  void AddLengthPair(SeqState* from, const InputCondition& condition,
                     const lumiseq::SegmentRun& run, const lumiseq::TransitionWord& word,
                     SeqState* target);
  Dstring& GenSwitchedProgram(Dstring& output, int t, uint32_t n, int segmentA, int segmentB,
                              const InputCondition& switchOn);

  InputCondition startCondition_;
  SeqState* startState_ = nullptr;
  int kinds_[kKindTableSize] = {};
  SeqState feed_;
};
