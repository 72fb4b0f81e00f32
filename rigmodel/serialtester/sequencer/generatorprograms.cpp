// generatorprograms.cpp - generator sequencer programs: hardware pattern, memory segments
#include "serialtester/sequencer/sequencecodegen.h"

using lumiseq::SegmentRun;
using lumiseq::TransitionWord;

namespace {

// The fields every transition of a generator memory program carries.
TransitionWord GeneratorWord(int t) {
  TransitionWord w;
  w.errorInhibit = false;
  w.startStop = 1;
  w.badBurst = true;
  w.triggerOut = t != 0;
  return w;
}

// The word that plays a one-word segment: C1 := segment, C3 holds.
TransitionWord OneWord(TransitionWord w, int segment) {
  w.c1 = TransitionWord::kLoad;
  w.lowLoad = static_cast<uint32_t>(segment);
  return w;
}

}  // namespace

// Creates the state and its counting loop but leaves the entry unattached, because the callers use
// that entry more than once: under S2 to start the program and under a playing state to restart or
// change the segment. The returned condition tells when the segment has run out and the next entry
// may be taken.
LumiSequenceCodeGen::Segment LumiSequenceCodeGen::AddSegmentState(int t, bool multiplexer0,
                                                                  int block, uint32_t n,
                                                                  int segment) {
  Segment result;
  result.state = AddProgramState(2, block);
  TransitionWord w = GeneratorWord(t);
  w.multiplexer0 = multiplexer0;
  const SegmentRun run{static_cast<uint32_t>(segment), n};
  OutputPattern entryWord;
  // A one-word segment has no counting loop: each step is already its last, so the next entry may
  // follow at once. Longer segments step on themselves while TC is 0 and hand over when it is 1.
  if (n == 1) {
    result.continueCondition = lumiseq::Always();
    entryWord = OneWord(w, segment).Build();
  } else {
    result.continueCondition = lumiseq::Tc(1);
    entryWord = run.Reload(w).Build();
    AddTransition(result.state, lumiseq::Tc(0), run.Step(w).Build(), result.state);
  }
  result.entry.condition = lumiseq::Always();
  result.entry.output = entryWord;
  // The entry is not made by AddTransition, which would fill in the next-state field, and AddUnder
  // copies the word as it is. Without this line the copies would lack the number of the state they
  // lead to.
  result.entry.output.SetField(seqram::kNextState, seqram::kNextStateWidth,
                               static_cast<uint32_t>(result.state->number));
  result.entry.target = result.state;
  return result;
}

// The two transitions split the condition by TC, so a state that uses this pair has a match for
// either counter state and does not drop to its default next state while the condition holds.
void LumiSequenceCodeGen::AddLengthPair(SeqState* from, const InputCondition& condition,
                                        const SegmentRun& run, const TransitionWord& word,
                                        SeqState* target) {
  AddTransition(from, lumiseq::Both(condition, lumiseq::Tc(1)), run.Reload(word).Build(), target);
  AddTransition(from, lumiseq::Both(condition, lumiseq::Tc(0)), run.Step(word).Build(), target);
}

Dstring& LumiSequenceCodeGen::GenPrbsProgram(Dstring& output, int s) {
  ResetToStartPart();
  Segment prbs = AddSegmentState(1, true, 1, 1, s);
  const SeqTransition& entry = AddEntry(prbs.entry);
  // The entry returned by AddEntry already carries the start condition TC = 1, and the copy keeps
  // it. The loop therefore needs TC to stay at 1, which it does because a one-word segment leaves
  // C3 alone.
  AddUnder(prbs.state, entry, prbs.continueCondition);
  return Emit(output, true);
}

Dstring& LumiSequenceCodeGen::GenMemoryProgram(Dstring& output, uint32_t n, int segment, int t) {
  ResetToStartPart();
  Segment memory = AddSegmentState(t, false, 1, n, segment);
  const SeqTransition& entry = AddEntry(memory.entry);
  // The state re-enters itself with the same reloading word that started it, so the segment
  // repeats without a gap. For n above 1 this happens at TC only; the steps between come from the
  // loop made in AddSegmentState.
  AddUnder(memory.state, entry, memory.continueCondition);
  return Emit(output, true);
}

Dstring& LumiSequenceCodeGen::GenAlternateProgram(Dstring& output, int t, uint32_t n,
                                                  int segmentA, int segmentB) {
  ResetToStartPart();
  Segment a = AddSegmentState(t, false, 1, n, segmentA);
  // B gets trigger 1 whatever t is, so the change to B is marked even when A plays without a
  // trigger. It is also placed in block 2, which tells it apart from A.
  Segment b = AddSegmentState(1, false, 2, n, segmentB);
  const SeqTransition& entry = AddEntry(a.entry);
  // A leads to B's entry and B leads back to A's, so the two alternate without passing S2 again.
  // With n = 1 the words run A, B, A, B; with n = 4, four words of each.
  AddUnder(a.state, b.entry, a.continueCondition);
  AddUnder(b.state, entry, b.continueCondition);
  return Emit(output, true);
}

Dstring& LumiSequenceCodeGen::GenSwitchedByCommandProgram(Dstring& output, int t, uint32_t n,
                                                          int segmentA, int segmentB) {
  return GenSwitchedProgram(output, t, n, segmentA, segmentB, lumiseq::CommandBit(0, 1));
}

Dstring& LumiSequenceCodeGen::GenSwitchedByAuxProgram(Dstring& output, int t, uint32_t n,
                                                      int segmentA, int segmentB) {
  return GenSwitchedProgram(output, t, n, segmentA, segmentB, lumiseq::Aux(1));
}

// A plays until the switch input is true; then B plays once (S5), and A again in block 2
// (S6) until the switch input falls.
Dstring& LumiSequenceCodeGen::GenSwitchedProgram(Dstring& output, int t, uint32_t n,
                                                 int segmentA, int segmentB,
                                                 const InputCondition& on) {
  using lumiseq::Both;
  using lumiseq::Tc;
  ResetToStartPart();
  // Taking off as the exact complement of on leaves no input value unmatched in the states below,
  // so none of them drops to its default next state because of the switch input.
  const InputCondition off = on.Complement();
  const TransitionWord w = GeneratorWord(t);
  TransitionWord toB = w;
  // The instruction reset sits on the one word that changes to B. The words that continue B use
  // inB, which keeps the trigger but does not repeat the reset.
  toB.instructionReset = true;
  toB.triggerOut = true;
  TransitionWord inB = w;
  inB.triggerOut = true;
  // With one word per segment no TC is tested. Here s4 plays B and s5 is the state that repeats A
  // until the switch input falls, the part s6 has in the longer program.
  if (n == 1) {
    SeqState* s3 = AddProgramState(2, 1);
    SeqState* s4 = AddProgramState(3, 2);
    SeqState* s5 = AddProgramState(2, 2);
    const OutputPattern playA = OneWord(w, segmentA).Build();
    AddTransition(startState_, startCondition_, playA, s3);
    AddTransition(s3, off, playA, s3);
    AddTransition(s3, on, OneWord(toB, segmentB).Build(), s4);
    AddTransition(s4, off, playA, s3);
    // B has had its single word. While the input is still true, A plays in s5 rather than s3,
    // since s3 would start B again at once.
    AddTransition(s4, on, playA, s5);
    AddTransition(s5, on, playA, s5);
    AddTransition(s5, off, playA, s3);
    return Emit(output, true);
  }
  const SegmentRun a{static_cast<uint32_t>(segmentA), n};
  const SegmentRun b{static_cast<uint32_t>(segmentB), n};
  SeqState* s3 = AddProgramState(2, 1);
  SeqState* s4 = AddProgramState(2, 1);
  SeqState* s5 = AddProgramState(3, 2);
  SeqState* s6 = AddProgramState(2, 2);
  AddTransition(startState_, startCondition_, a.Reload(w).Build(), s3);
  AddTransition(s3, Both(off, Tc(0)), a.Step(w).Build(), s3);
  AddTransition(s3, Both(off, Tc(1)), a.Reload(w).Build(), s3);
  // A rise in the middle of A is remembered by going to s4. With n = 4 and a rise in the second
  // word, s4 runs out the rest of A and then loads B, even if the input has fallen again by then.
  AddTransition(s3, Both(on, Tc(0)), a.Step(w).Build(), s4);
  AddTransition(s3, Both(on, Tc(1)), b.Reload(toB).Build(), s5);
  AddTransition(s4, Tc(0), a.Step(w).Build(), s4);
  AddTransition(s4, Tc(1), b.Reload(toB).Build(), s5);
  AddTransition(s5, Tc(0), b.Step(inB).Build(), s5);
  // The input is looked at again only when B has run out. If it is already false, s3 can accept
  // the next rise; if it is still true, s6 holds B off until it falls.
  AddTransition(s5, Both(off, Tc(1)), a.Reload(w).Build(), s3);
  AddTransition(s5, Both(on, Tc(1)), a.Reload(w).Build(), s6);
  AddLengthPair(s6, on, a, w, s6);
  // Leaving s6 in mid-segment steps the counter on instead of reloading it, so A is not cut short
  // and s3 carries on from the same word.
  AddTransition(s6, Both(off, Tc(0)), a.Step(w).Build(), s3);
  AddTransition(s6, Both(off, Tc(1)), a.Reload(w).Build(), s3);
  return Emit(output, true);
}

// Unlike the switched programs, this one follows the level of AUX and has no state that remembers
// a rise or waits for a fall: B repeats for as long as AUX is true.
Dstring& LumiSequenceCodeGen::GenAuxLevelProgram(Dstring& output, int t, uint32_t n,
                                                 int segmentA, int segmentB) {
  using lumiseq::Aux;
  using lumiseq::Both;
  using lumiseq::Tc;
  ResetToStartPart();
  const TransitionWord w = GeneratorWord(t);
  TransitionWord inB = w;
  inB.triggerOut = true;
  SeqState* s3 = AddProgramState(2, 1);
  SeqState* s4 = AddProgramState(3, 2);
  if (n == 1) {
    AddTransition(startState_, startCondition_, OneWord(w, segmentA).Build(), s3);
    // The segment was loaded on entry and has one word, so staying in the state needs no further
    // load. The plain word also gives the trigger according to t, both here and while B is held in
    // s4.
    AddTransition(s3, Aux(0), w.Build(), s3);
    AddTransition(s3, Aux(1), OneWord(inB, segmentB).Build(), s4);
    AddTransition(s4, Aux(0), OneWord(w, segmentA).Build(), s3);
    AddTransition(s4, Aux(1), w.Build(), s4);
    return Emit(output, true);
  }
  const SegmentRun a{static_cast<uint32_t>(segmentA), n};
  const SegmentRun b{static_cast<uint32_t>(segmentB), n};
  AddTransition(startState_, startCondition_, a.Reload(w).Build(), s3);
  AddTransition(s3, Tc(0), a.Step(w).Build(), s3);
  // AUX counts only at the end of a segment, so A and B are played in full. A pulse that comes and
  // goes before TC has no effect.
  AddTransition(s3, Both(Aux(0), Tc(1)), a.Reload(w).Build(), s3);
  AddTransition(s3, Both(Aux(1), Tc(1)), b.Reload(inB).Build(), s4);
  AddTransition(s4, Tc(0), b.Step(inB).Build(), s4);
  AddTransition(s4, Both(Aux(1), Tc(1)), b.Reload(inB).Build(), s4);
  AddTransition(s4, Both(Aux(0), Tc(1)), a.Reload(w).Build(), s3);
  return Emit(output, true);
}
