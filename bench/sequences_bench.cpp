// sequences_bench.cpp - sequencer program generation for sequences of 1 to 60 blocks
#include <benchmark/benchmark.h>

#include <vector>

#include "basetypes/conditionlist.h"
#include "rigmodel/sequences/datasequencergeneration.h"
#include "rigmodel/sequences/r2350bsequencegeneration.h"
#include "rigmodel/sequences/seqeventtable.h"
#include "rigmodel/sequences/seqreact.h"

namespace {

// Ten active events (1 to 5 deferred, 6 to 10 immediate) and two reactions per block: a pulse
// on event 1 and a jump to the first block on event 6.
struct Events {
  Events() {
    for (int i = 0; i < 11; ++i) {
      entries[i].number = i;
      entries[i].active = i > 0;
      entries[i].name = i > 0 ? Dstring("EV") : Dstring("DEFAULT");
    }
    pulse = {&entries[1], "", 1, 0, 1};
    jump = {&entries[6], "B1", 0, 1, 0};
    ConditionList conditions;
    lines.AddEvent(1, conditions);
    lines.AddEvent(2, conditions);
  }
  SeqEventEntries entries;
  SeqEventTable lines;
  React pulse;
  React jump;
};

int Transitions(const SequenceGeneration& gen) {
  int count = 0;
  for (int n = 0; n < gen.StateCount(); ++n)
    count += static_cast<int>(gen.State(n).transitions.size());
  return count;
}

void Report(benchmark::State& state, const SequenceGeneration& gen, unsigned long bytes) {
  state.counters["states"] = gen.StateCount();
  state.counters["transitions"] = Transitions(gen);
  state.counters["image_bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Blocks 10k+1 open loops of levels 2 to 4 that blocks 10k+3, 10k+5 and 10k+7 close; every
// tenth block is synchronised.
void BM_R2350bProgram(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  Events events;
  R2350bSequenceGeneration gen;
  unsigned long bytes = 0;
  for (auto _ : state) {
    ConditionList conditions;
    gen.Reset();
    gen.BeginSequence();
    for (int e = 1; e <= 10; ++e) {
      char pod[9] = "XXXX0000";
      for (int bit = 0; bit < 4; ++bit) pod[7 - bit] = (e >> bit) & 1 ? '1' : '0';
      gen.AddEvent(e, "X", pod, "XX", -1, 0, conditions);
    }
    for (int i = 1; i <= blocks; ++i) {
      ClockBlockSettings b;
      b.name = i == 1 ? "B1" : "B";
      b.number = i;
      b.instruction = i;
      b.length = 16;
      b.reactions = {&events.pulse, &events.jump};
      if (i % 10 == 1) b.loopCount[2] = b.loopCount[3] = b.loopCount[4] = 3;
      if (i % 10 == 9) b.syncMode = 1;
      gen.BeginBlock();
      gen.AddBlock(b);
      gen.LinkBlock("");
      if (i % 10 == 3) gen.EndLoop(2, 0);
      if (i % 10 == 5) gen.EndLoop(3, 0);
      if (i % 10 == 7) gen.EndLoop(4, 0);
    }
    std::vector<unsigned> codes = MakeInstructionCodeTable(blocks + 1);
    ClockFinishSettings finish;
    finish.endBlock = blocks + 1;
    finish.events = &events.entries;
    finish.lines = &events.lines;
    finish.errorLineFlag = 1;
    finish.endInstruction = blocks + 1;
    finish.codes = &codes;
    gen.Finish(finish, conditions);
    gen.CheckStates(conditions);
    const Dstring image = gen.BuildImage();
    bytes = image.length();
    benchmark::DoNotOptimize(image);
  }
  Report(state, gen, bytes);
}
BENCHMARK(BM_R2350bProgram)->Arg(1)->Arg(5)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

// Blocks 10k+1 open a level-2 loop closed by jump at 10k+4, every seventh block is a looped
// block, every tenth a synchronised one (template A).
void BM_R2396aProgram(benchmark::State& state) {
  const int blocks = static_cast<int>(state.range(0));
  Events events;
  R2396aSequenceGeneration gen;
  std::vector<unsigned> instructions(static_cast<size_t>(blocks) + 2);
  for (size_t i = 0; i < instructions.size(); ++i) instructions[i] = i % 15;
  unsigned long bytes = 0;
  for (auto _ : state) {
    ConditionList conditions;
    gen.ResetProgram();
    gen.SetFeedbackLineModes(1, 1, events.lines);
    gen.StartProgram(1, 1);
    for (int i = 1; i <= blocks; ++i) {
      DataBlockSettings b;
      b.name = i == 1 ? "B1" : "B";
      b.number = i;
      b.labelInstruction = i;
      b.length = 64;
      b.reactions = {&events.pulse, &events.jump};
      b.outermostLevel = 3;
      if (i % 10 == 1) b.loopStart[2] = 1;
      if (i % 7 == 2) b.loopCount = 4;
      if (i % 10 == 9) {
        b.syncType = 1;
        b.participation = 1;
        b.syncLatency = 20;
      }
      int reported = 0;
      gen.BeginBlock();
      gen.AddBlock(b, reported);
      gen.LinkBlock(b.name, 0);
      if (b.loopCount > 1) gen.CloseCountedLoop();
      if (i % 10 == 4) gen.CloseLoopByJump(2, 3);
    }
    DataFinishSettings finish;
    finish.endBlock = blocks + 1;
    finish.events = 1;
    finish.endInstruction = blocks + 1;
    finish.instructions = &instructions;
    finish.endJump = 1;
    gen.FinishProgram(finish);
    gen.CheckStateCount(conditions);
    const Dstring image = gen.BuildProgramImage();
    bytes = image.length();
    benchmark::DoNotOptimize(image);
  }
  Report(state, gen, bytes);
}
BENCHMARK(BM_R2396aProgram)->Arg(1)->Arg(5)->Arg(15)->Arg(30)->Arg(60)->Unit(benchmark::kMicrosecond);

}  // namespace
