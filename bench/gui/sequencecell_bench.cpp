// sequencecell_bench.cpp - one cell of the GUI's sequence model changed from PAUSE to PAUSE0 and
// back on a sequence of 10 and of 1,000 blocks over a scripted server that keeps the sequence
// text; the commands of one change are counted, the sequence text apart, and are the same for
// both lengths
#include <benchmark/benchmark.h>

#include <mutex>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "panelcore/fwblocker.h"
#include "peersession.h"
#include "sequences/csequence.h"
#include "testsupport/scriptedpeer.h"

namespace {

constexpr char kSetSequence[] = ":_GUI:SGEN:GLOB:SEQ ";

// A server that knows five loop levels, answers the sequence it was last sent and every other
// command empty; it counts the commands, and the sequence texts among them.
class SequencePeer {
public:
  explicit SequencePeer(std::string text)
      : mText(std::move(text)), mPeer([this](const std::string& frame) { return Reply(frame); }) {}
  SequencePeer(const SequencePeer&) = delete;
  SequencePeer& operator=(const SequencePeer&) = delete;
  // The commands and sequence texts since the last call.
  void TakeCounts(long& commands, long& texts) {
    std::lock_guard<std::mutex> hold(mLock);
    commands = mCommands;
    texts = mTexts;
    mCommands = mTexts = 0;
  }

private:
  ScriptedPeer::Reply Reply(const std::string& frame) {
    const std::string command = FrameCommand(frame);
    std::lock_guard<std::mutex> hold(mLock);
    ++mCommands;
    std::string answer;
    if (command.find("LLEV?") != std::string::npos) {
      answer = "5";
    } else if (command == ":_GUI:SGEN:GLOB:SEQ?") {
      answer = mText;
    } else if (command.rfind(kSetSequence, 0) == 0) {
      ++mTexts;
      mText = command.substr(sizeof kSetSequence - 1);
    }
    return ScriptedPeer::Reply{"  0\t" + answer + "\r"};
  }

  std::mutex mLock;
  std::string mText;
  long mCommands = 0;
  long mTexts = 0;
  ScriptedPeer mPeer;
  PeerSession mSession{mPeer};
};

// blocks blocks of 4 ports (PAUSE, PAUSE0, PAUSE, a named segment) in the outermost loop.
std::string Text(long blocks) {
  const std::string block = "(BLOCK,0,80,0,\"00\",(),PAUSE,0,0,PAUSE0,0,0,PAUSE,0,0,\"GlobalSegments/CLK\",0,0)";
  std::string body = "(SEQ," + block;
  for (long b = 1; b < blocks; ++b) body += ",\"\"," + block;
  return "(3.0,\"\",(LOOP5,0,INF,\"00\"," + body + ")))";
}

// The argument is the number of blocks; the cell is port 1 of the middle block.
void BM_OneCellSegmentChange(benchmark::State& state) {
  SequencePeer peer(Text(state.range(0)));
  ConditionList conditions;
  CSequence::InitNumLoopLevels(conditions);
  FWBlocker blocker("sequencecell_bench", conditions);
  blocker.Block();
  auto* sequence = new CSequence;
  if (sequence->ReadSequence(conditions, 1) != 0 || sequence->GetNumBlocks() != static_cast<unsigned long>(state.range(0))) {
    state.SkipWithError("the sequence was not read");
    sequence->Release();
    CSequence::EndNumLoopLevels();
    return;
  }
  const unsigned long block = sequence->GetNumBlocks() / 2 + 1;
  long commands = 0, texts = 0, changes = 0;
  peer.TakeCounts(commands, texts);
  long allCommands = 0, allTexts = 0;
  for (auto _ : state) {
    const int kind = changes % 2 == 0 ? SeqSegPause0 : SeqSegPause;
    if (sequence->SetSegment(block, 1, Dstring(""), conditions, kind) != 0) {
      state.SkipWithError("the change was refused");
      break;
    }
    ++changes;
    peer.TakeCounts(commands, texts);
    allCommands += commands;
    allTexts += texts;
  }
  if (changes != 0) {
    state.counters["commands_besides_text"] = static_cast<double>(allCommands - allTexts) / changes;
    state.counters["sequence_texts"] = static_cast<double>(allTexts) / changes;
  }
  sequence->Release();
  CSequence::EndNumLoopLevels();
}
BENCHMARK(BM_OneCellSegmentChange)->Arg(10)->Arg(1000)->ArgName("blocks")->Unit(benchmark::kMillisecond);

}  // namespace
