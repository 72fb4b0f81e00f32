// analyzerprograms.cpp - analyzer sequencer programs: hardware and memory pattern, burst
#include "serialtester/sequencer/sequencecodegen.h"

using lumiseq::SegmentRun;
using lumiseq::TransitionWord;

namespace {

// Builds the analyzer's sequencer programs as state graphs whose transitions each carry a
// condition and a control word. Each program first goes back to the common start part, derives its
// control words by copying and changing a base word, creates its states, connects them from
// startState_ on and emits the result. The small helpers take a word by value and return a changed
// copy, so the shared base words stay as they are. Waits are made by loading the length counter on
// the way into a state and counting there until Tc reports the terminal count.
TransitionWord LoadAddress(TransitionWord w, int address) {
  w.c1 = TransitionWord::kLoad;
  w.lowLoad = static_cast<uint32_t>(address);
  return w;
}

TransitionWord LoadLength(TransitionWord w, uint32_t value) {
  w.c3 = TransitionWord::kLoad;
  w.highLoad = value;
  return w;
}

TransitionWord CountLength(TransitionWord w) {
  w.c3 = TransitionWord::kCount;
  return w;
}

// The start values lie below the terminal count 0x100000 by the length of the wait: this one by 2,
// kSyncWait by 14 and kDetectWindowBase by 1022. A smaller value therefore waits longer.
constexpr uint32_t kTwoStepWait = 0xffffe;
constexpr uint32_t kLengthDone = 0x100000;  // the terminal count itself: one step
constexpr uint32_t kSyncWait = 0xffff2;
constexpr uint32_t kDetectWindowBase = 0xffc02;

}  // namespace

// Compares the hardware pattern; bit 0 of the command reseeds it from name position b and runs
// it from a again.
Dstring& LumiSequenceCodeGen::AnaPrbsProgram(Dstring& output, int a, int b) {
  using lumiseq::CommandBit;
  // Needed before any state is added, since the program is attached to the start state that this
  // leaves behind.
  ResetToStartPart();
  TransitionWord w;
  w.startStop = 1;
  w.multiplexer0 = true;
  w.triggerOut = true;
  // Words are copied at this point, so a later change to w would not reach reseed; fields meant
  // for both have to be set above.
  TransitionWord reseed = LoadAddress(w, b);
  reseed.seedRun = true;
  TransitionWord release = w;
  release.instructionReset = true;
  SeqState* s3 = AddProgramState(2, 1);
  SeqState* s4 = AddProgramState(4, 2);
  SeqState* s5 = AddProgramState(4, 2);
  AddTransition(startState_, startCondition_, LoadAddress(w, a).Build(), s3);
  // S3 is the normal running state and stays put while command bit 0 is 0.
  AddTransition(s3, CommandBit(0, 0), w.Build(), s3);
  AddTransition(s3, CommandBit(0, 1), reseed.Build(), s4);
  // S4 lasts a single step, which carries the instruction reset between the reseed and the
  // restart.
  AddTransition(s4, lumiseq::Always(), release.Build(), s5);
  // S5 holds address a until the command bit falls again. Without this wait a command left at 1
  // would reseed over and over.
  AddTransition(s5, CommandBit(0, 1), LoadAddress(w, a).Build(), s5);
  AddTransition(s5, CommandBit(0, 0), LoadAddress(w, a).Build(), s3);
  return Emit(output, true);
}

// The burst sync (AUX) frames each burst: errors count from one step after its start to its end.
Dstring& LumiSequenceCodeGen::AnaPrbsBurstProgram(Dstring& output, int a, int b) {
  using lumiseq::Aux;
  using lumiseq::Tc;
  ResetToStartPart();
  TransitionWord w;
  w.multiplexer0 = true;
  // The words build on one another: reseed adds to reset, and comparing adds to counting, so a
  // flag set in the earlier word is also active in the later one.
  TransitionWord reset = w;
  reset.resetErrors = true;
  TransitionWord reseed = reset;
  reseed.seedRun = true;
  TransitionWord counting = w;
  counting.burstCounters = true;
  TransitionWord comparing = counting;
  comparing.startStop = 1;
  SeqState* s3 = AddProgramState(10, 1);
  SeqState* s4 = AddProgramState(11, 1);
  SeqState* s5 = AddProgramState(12, 1);
  SeqState* s6 = AddProgramState(12, 1);
  SeqState* s7 = AddProgramState(13, 1);
  // Address b has to be in place before the first burst, because the reseed on leaving S3 loads no
  // address itself.
  AddTransition(startState_, startCondition_, LoadAddress(w, b).Build(), s3);
  // Between bursts, while Aux is 1, the errors are held in reset, so each burst begins its count
  // from nothing.
  AddTransition(s3, Aux(1), reset.Build(), s3);
  AddTransition(s3, Aux(0), reseed.Build(), s4);
  // This unconditional step moves from b to a, and it is why comparing begins one step after the
  // burst's start.
  AddTransition(s4, lumiseq::Always(), LoadAddress(comparing, a).Build(), s5);
  AddTransition(s5, Aux(0), comparing.Build(), s5);
  // At the burst's end comparing stops, but the burst counters stay on through the two-step wait
  // in S6.
  AddTransition(s5, Aux(1), LoadLength(counting, kTwoStepWait).Build(), s6);
  AddTransition(s6, Tc(0), CountLength(counting).Build(), s6);
  // Loads b again for the next burst's reseed. The counter is loaded with the terminal count
  // itself, so S7 only adds one step.
  AddTransition(s6, Tc(1), LoadLength(LoadAddress(w, b), kLengthDone).Build(), s7);
  AddTransition(s7, Tc(0), CountLength(w).Build(), s7);
  AddTransition(s7, Tc(1), w.Build(), s3);
  return Emit(output, true);
}

// Plays the memory pattern in step with the received data. Command 1 synchronises (S4 to S8:
// wait, find the detect word, wait for the pipeline), command 2 runs the error location capture
// (S9 to S14).
Dstring& LumiSequenceCodeGen::AnaMemoryProgram(Dstring& output, uint32_t n, int segment, int s) {
  using namespace lumiseq;
  ResetToStartPart();
  const SegmentRun run{static_cast<uint32_t>(segment), n};
  // The detect window is sized for at least two words, even when the segment is shorter; run keeps
  // the real n.
  const uint32_t loadWords = n < 2 ? 2 : n;
  TransitionWord plain;
  plain.triggerOut = true;
  TransitionWord running = plain;
  running.startStop = 1;
  TransitionWord releasing = running;
  releasing.instructionReset = true;
  TransitionWord capturing = running;
  capturing.errorInhibit = false;
  // The words used in S4 to S7 keep fifoStart off; it comes back with the reload that leaves S7.
  TransitionWord syncing = plain;
  syncing.fifoStart = false;
  TransitionWord syncStart = LoadLength(LoadAddress(running, s), kSyncWait);
  syncStart.fifoStart = false;
  TransitionWord syncWaiting = CountLength(running);
  syncWaiting.fifoStart = false;
  TransitionWord syncValid = syncing;
  syncValid.valid = true;

  SeqState* s3 = AddProgramState(2, 1);
  SeqState* s4 = AddProgramState(4, 1);
  SeqState* s5 = AddProgramState(4, 1);
  SeqState* s6 = AddProgramState(4, 1);
  SeqState* s7 = AddProgramState(4, 1);
  SeqState* s8 = AddProgramState(4, 1);
  SeqState* s9 = AddProgramState(5, 1);
  SeqState* s10 = AddProgramState(6, 1);
  SeqState* s11 = AddProgramState(7, 1);
  SeqState* s12 = AddProgramState(7, 1);
  SeqState* s13 = AddProgramState(8, 1);
  SeqState* s14 = AddProgramState(9, 1);

  AddTransition(startState_, startCondition_, run.Reload(running).Build(), s3);

  // S3 is the hub: command 0 goes on playing, 1 leaves for synchronisation and 2 for the error
  // capture, and every path ends here again.
  AddLengthPair(s3, Command(0), run, running, s3);
  AddTransition(s3, Command(1), syncStart.Build(), s4);
  AddLengthPair(s3, Command(2), run, releasing, s9);

  AddTransition(s4, Tc(0), syncWaiting.Build(), s4);
  // The valid flag is given in this one transition, after the wait in S4 and before the search
  // starts.
  AddTransition(s4, Tc(1), syncValid.Build(), s5);

  // Detect must first be seen at 0, so a level still standing from before is not taken for a new
  // find.
  AddTransition(s5, Detect(1), syncing.Build(), s5);
  // The window grows with the pattern: n = 100 loads 0xffc02 - 100 = 0xffb9e, which is 1122 below
  // the terminal count.
  AddTransition(s5, Detect(0), LoadLength(syncing, kDetectWindowBase - loadWords).Build(), s6);

  AddTransition(s6, Both(Detect(0), Tc(0)), CountLength(syncing).Build(), s6);
  // When the window runs out without a find, the program still goes on to S7 and plays, so it
  // cannot hang in the search.
  AddTransition(s6, Both(Detect(0), Tc(1)), LoadLength(syncing, kTwoStepWait).Build(), s7);
  // Loads the same wait as the timeout, so S7 behaves alike whichever of the two ended S6.
  AddTransition(s6, Detect(1), LoadLength(syncing, kTwoStepWait).Build(), s7);

  AddTransition(s7, Tc(0), CountLength(syncing).Build(), s7);
  // The segment is reloaded only after the pipeline wait, so that it starts from its beginning in
  // step with the data.
  AddTransition(s7, Tc(1), run.Reload(releasing).Build(), s8);

  // Keeps playing here until command bit 0 is taken back; going straight to S3 with command 1
  // still set would synchronise again.
  AddLengthPair(s8, CommandBit(0, 1), run, running, s8);
  AddLengthPair(s8, CommandBit(0, 0), run, running, s3);

  // Waits for command bit 1 to fall, so that in S10 a command 2 can be told apart as a new
  // request.
  AddLengthPair(s9, CommandBit(1, 1), run, running, s9);
  AddLengthPair(s9, Command(0), run, capturing, s10);

  // Capturing lifts the error inhibit and lasts until Finished, or until another command breaks it
  // off.
  AddLengthPair(s10, Both(Command(0), Finished(0)), run, capturing, s10);
  // S3 then finds the same command 1 still set and starts the synchronisation itself.
  AddLengthPair(s10, Command(1), run, running, s3);
  AddLengthPair(s10, Both(Command(0), Finished(1)), run, running, s11);
  AddLengthPair(s10, Command(2), run, releasing, s14);

  // After the capture the segment is played to its end twice, once to the terminal count in S11
  // and once in S12, before the program rests.
  AddTransition(s11, Tc(0), run.Step(running).Build(), s11);
  AddTransition(s11, Tc(1), run.Reload(running).Build(), s12);
  AddTransition(s12, Tc(0), run.Step(running).Build(), s12);
  // Switching to plain drops startStop, and it stays off in S13 until the next command.
  AddTransition(s12, Tc(1), run.Reload(plain).Build(), s13);

  AddLengthPair(s13, Command(0), run, plain, s13);
  AddLengthPair(s13, Command(1), run, running, s3);
  AddLengthPair(s13, Command(2), run, releasing, s14);

  // As in S9, a command 2 that is still held is waited out, here before returning to S3.
  AddLengthPair(s14, Command(2), run, running, s14);
  AddLengthPair(s14, Command(0), run, running, s3);
  return Emit(output, true);
}

// Synchronises on every burst (S3 to S6) and compares from the detect word to the burst's end.
Dstring& LumiSequenceCodeGen::AnaMemoryBurstProgram(Dstring& output, uint32_t n, int segment,
                                                    int s) {
  using namespace lumiseq;
  ResetToStartPart();
  const SegmentRun run{static_cast<uint32_t>(segment), n};
  TransitionWord plain;
  plain.triggerOut = true;
  TransitionWord waiting = plain;
  waiting.fifoStart = false;
  // Used when a burst ends before comparing has begun: it loads address s for the next burst and
  // the one-step count for S9.
  TransitionWord burstEnd = LoadLength(LoadAddress(waiting, s), kLengthDone);
  burstEnd.bit71 = true;
  TransitionWord comparing = plain;
  comparing.startStop = 1;
  comparing.burstCounters = true;
  // Used only on the way into S7, so the errors are cleared once at the start and then add up over
  // the burst.
  TransitionWord firstCompare = comparing;
  firstCompare.resetErrors = true;
  // Keeps the burst counters on after the burst's end, with startStop off.
  TransitionWord tail = waiting;
  tail.burstCounters = true;
  TransitionWord resetting = waiting;
  resetting.resetErrors = true;
  TransitionWord valid = LoadAddress(waiting, s);
  valid.valid = true;

  SeqState* s3 = AddProgramState(14, 1);
  SeqState* s4 = AddProgramState(15, 1);
  SeqState* s5 = AddProgramState(15, 1);
  SeqState* s6 = AddProgramState(15, 1);
  SeqState* s7 = AddProgramState(16, 1);
  SeqState* s8 = AddProgramState(16, 1);
  SeqState* s9 = AddProgramState(17, 1);

  AddTransition(startState_, startCondition_, LoadAddress(waiting, s).Build(), s3);
  // Holds the errors in reset for as long as the gap between bursts lasts.
  AddTransition(s3, Aux(1), resetting.Build(), s3);
  AddTransition(s3, Aux(0), valid.Build(), s4);
  AddTransition(s4, Detect(1), waiting.Build(), s4);
  // Detect has to be 0 once before S5 accepts a 1 as the find.
  AddTransition(s4, Detect(0), waiting.Build(), s5);
  AddTransition(s5, Both(Aux(0), Detect(0)), waiting.Build(), s5);
  AddTransition(s5, Both(Aux(0), Detect(1)), LoadLength(waiting, kTwoStepWait).Build(), s6);
  // A burst without a find skips S7 and S8, so the burst counters are never switched on for it.
  AddTransition(s5, Aux(1), burstEnd.Build(), s9);
  AddTransition(s6, Both(Aux(0), Tc(0)), CountLength(waiting).Build(), s6);
  // Comparing starts only after the two-step wait, with the segment reloaded to its beginning.
  AddTransition(s6, Both(Aux(0), Tc(1)), run.Reload(firstCompare).Build(), s7);
  AddTransition(s6, Aux(1), burstEnd.Build(), s9);
  AddLengthPair(s7, Aux(0), run, comparing, s7);
  // From here the counters run on for two more steps in S8 before the address is set back to s.
  AddTransition(s7, Aux(1), LoadLength(tail, kTwoStepWait).Build(), s8);
  AddTransition(s8, Tc(0), CountLength(tail).Build(), s8);
  AddTransition(s8, Tc(1), LoadLength(LoadAddress(waiting, s), kLengthDone).Build(), s9);
  AddTransition(s9, Tc(0), CountLength(waiting).Build(), s9);
  AddTransition(s9, Tc(1), waiting.Build(), s3);
  return Emit(output, true);
}
