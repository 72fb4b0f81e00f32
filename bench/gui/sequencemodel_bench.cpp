// sequencemodel_bench.cpp - the GUI's sequence model: a sequence of 1,000 blocks on 16 ports
// written as text, read back and compared with the model before it
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "panelcore/fwblocker.h"
#include "peersession.h"
#include "sequences/csequence.h"
#include "testsupport/scriptedpeer.h"

namespace {

// A peer that knows five loop levels and answers every other command empty.
class LoopLevelPeer {
public:
  LoopLevelPeer()
      : mPeer([](const std::string& frame) {
          return ScriptedPeer::Reply{frame.find("LLEV?") != std::string::npos ? "  0\t5\r" : "  0\t\r"};
        }) {}

private:
  ScriptedPeer mPeer;
  PeerSession mSession{mPeer};
};

// A model that compares itself with another one, as a read compares the model before it with
// the one after.
class BenchSequence : public CSequence {
public:
  int ChangesSince(BenchSequence& before, ConditionList& conditions) {
    return AnalyzeChanges(&before.mBlocks, &before.mLoops, conditions);
  }
};

// 1,000 blocks of 16 ports in the outermost loop, every tenth pair of blocks in a loop of level 1.
std::string LongText() {
  std::string block = "(BLOCK,0,80,0,\"00\",()";
  for (int p = 0; p < 16; ++p) block += p % 2 == 0 ? ",PAUSE,0,0" : ",\"GlobalSegments/CLK\",0,0";
  block += ")";
  std::string body = "(SEQ";
  for (int b = 0; b < 1000; b += 2) {
    if (b != 0) body += ",\"\"";
    if (b % 10 == 0)
      body += ",(LOOP1,0,3,\"00\",(SEQ," + block + ",\"\"," + block + "))";
    else
      body += "," + block + ",\"\"," + block;
  }
  return "(3.0,\"\",(LOOP5,0,INF,\"00\"," + body + ")))";
}

// The peer connected, its loop levels read, and the outermost firmware block held as in the GUI.
struct Session {
  Session() {
    CSequence::InitNumLoopLevels(conditions);
    blocker.Block();
  }
  ~Session() { CSequence::EndNumLoopLevels(); }
  LoopLevelPeer peer;
  ConditionList conditions;
  FWBlocker blocker{"sequencemodel_bench", conditions};
};

void BM_SequenceWriteReadAnalyze(benchmark::State& state) {
  Session session;
  auto* before = new BenchSequence;
  auto* after = new BenchSequence;
  before->fromExpression(LongText().c_str(), session.conditions);
  after->fromExpression(LongText().c_str(), session.conditions);
  for (auto _ : state) {
    Dstring text;
    after->asExpression(text, session.conditions);
    after->fromExpression(text, session.conditions);
    benchmark::DoNotOptimize(after->ChangesSince(*before, session.conditions));
  }
  state.counters["blocks"] = static_cast<double>(after->GetNumBlocks());
  before->Release();
  after->Release();
}
BENCHMARK(BM_SequenceWriteReadAnalyze)->Unit(benchmark::kMillisecond);

// Its two halves: the text written, and read (of which the parser's reading takes the larger part).
void BM_SequenceWrite(benchmark::State& state) {
  Session session;
  auto* sequence = new BenchSequence;
  sequence->fromExpression(LongText().c_str(), session.conditions);
  for (auto _ : state) {
    Dstring text;
    benchmark::DoNotOptimize(sequence->asExpression(text, session.conditions));
  }
  sequence->Release();
}
BENCHMARK(BM_SequenceWrite)->Unit(benchmark::kMillisecond);

void BM_SequenceRead(benchmark::State& state) {
  Session session;
  auto* sequence = new BenchSequence;
  const Dstring text(LongText().c_str());
  for (auto _ : state) benchmark::DoNotOptimize(sequence->fromExpression(text, session.conditions));
  sequence->Release();
}
BENCHMARK(BM_SequenceRead)->Unit(benchmark::kMillisecond);

}  // namespace
