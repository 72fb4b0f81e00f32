// rigmodel_segment_bench.cpp - pattern data of a one-trace rectangle in a small and a large segment
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/dstring.h"
#include "benchmarkmodel.h"

namespace {

constexpr int kSegmentClient = 1;
constexpr unsigned kSegmentTraces = 32;
// The rectangle: 1024 vectors of one trace in the middle of the segment.
constexpr unsigned kRectangleVectors = 1024;

bool CallSegmentCommand(const std::string& message, Dstring& answer) {
  return BenchmarkModel::Shared().instrument().Call(kSegmentClient, Dstring(message.c_str()),
                                                    answer) == 0;
}

// Editor 1 holds a 1 MiB segment, editor 2 a 256 MiB one: 32 traces of "01" states.
bool SegmentsReady(benchmark::State& state) {
  static const bool created = [] {
    Dstring answer;
    if (!BenchmarkModel::Shared().connected() ||
        !CallSegmentCommand(":VYR:INST:HAND:CRE? SEG,\"KESS\",\"DEMO\"", answer))
      return false;
    for (unsigned mebibytes : {1u, 256u}) {
      const std::string vectors = std::to_string(mebibytes * 8u * 1024u * 1024u / kSegmentTraces);
      const std::string editor = ":_SEG:EDIT:SEGM" + std::string(mebibytes == 1 ? "1" : "2");
      if (!CallSegmentCommand(":_SEG:EDIT:SEGM:CRE? \"LocalSegments/M" + std::to_string(mebibytes) +
                                  "\",MEM",
                              answer) ||
          !CallSegmentCommand(editor + ":PATT:COD \"01\";" + editor + ":PATT:MOD:INS 0,TRAC,BEF," +
                                  std::to_string(kSegmentTraces) + ";" + editor +
                                  ":PATT:MOD:INS 0,VECT,BEF," + vectors,
                              answer))
        return false;
    }
    return true;
  }();
  if (!created) state.SkipWithError("the segments could not be created");
  return created;
}

// The corners of the rectangle in the segment of state.range(0) MiB.
std::string SegmentRectangle(benchmark::State& state) {
  const unsigned vectors = static_cast<unsigned>(state.range(0)) * 8u * 1024u * 1024u / kSegmentTraces;
  const unsigned first = vectors / 2 + 3;  // off a byte boundary
  return "16," + std::to_string(first) + ",16," + std::to_string(first + kRectangleVectors - 1);
}

std::string SegmentEditor(benchmark::State& state) {
  return state.range(0) == 1 ? ":_SEG:EDIT:SEGM1" : ":_SEG:EDIT:SEGM2";
}

void BM_PatternDataWrite(benchmark::State& state) {
  if (!SegmentsReady(state)) return;
  const std::string message = SegmentEditor(state) + ":PATT:DATA " + SegmentRectangle(state) +
                              ",\"" + std::string(kRectangleVectors / 4, 'A') + "\"";
  Dstring answer;
  for (auto _ : state) {
    if (!CallSegmentCommand(message, answer)) {
      state.SkipWithError("the write failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatternDataWrite)->Arg(1)->Arg(256);

void BM_PatternDataRead(benchmark::State& state) {
  if (!SegmentsReady(state)) return;
  const std::string message = SegmentEditor(state) + ":PATT:DATA? " + SegmentRectangle(state);
  Dstring answer;
  for (auto _ : state) {
    if (!CallSegmentCommand(message, answer)) {
      state.SkipWithError("the read failed");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PatternDataRead)->Arg(1)->Arg(256);

}  // namespace
