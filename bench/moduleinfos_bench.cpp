// moduleinfos_bench.cpp - the module infos' share of a maximal sequence on an R2350B and eleven R2318A
#include <benchmark/benchmark.h>

#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "benchmarkmodel.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/sequenceparser.h"
#include "rigmodel/sequences/generatorinfos.h"
#include "rigmodel/sequences/seqemission.h"
#include "settingsdb/kessdbinterface.h"
#include "settingsdb/segconstants.h"
#include "settingsdb/segfunctions.h"
#include "settingsdb/stcstring.h"
#include "settingsdb/stsegment.h"

namespace {

constexpr int kBlocks = 60;
constexpr int kPorts = 8;
constexpr int kLoopLevels = 5;
constexpr unsigned kEndless = 268435455;
constexpr int kClient = 1;

// The parser of the LARGE system's instrument application, made current by a command.
SequenceParser* LargeParser() {
  static SequenceParser* parser = [] {
    BenchmarkModel& model = BenchmarkModel::Shared();
    Dstring answer;
    if (!model.connected() ||
        model.instrument().Call(kClient, ":VYR:INST:HAND:CRE? L,\"KESS\",\"LARGE\"", answer) != 0 ||
        model.instrument().Call(kClient, ":_L:SGEN:GLOB:SEQ:LLEV?", answer) != 0)
      return static_cast<SequenceParser*>(nullptr);
    // The five segments the blocks play, handed out for the program's life.
    KESS_DBInterface* database = KessAdmTransActionHdlg::GetDbInterface();
    for (const char* name : {"S0", "S1", "S2", "S3", "S4"}) {
      STSegment* segment = nullptr;
      if (database->GetObject(name, KessAdmTransActionHdlg::GetSettingName(), segment, 1, 0) == 0)
        return static_cast<SequenceParser*>(nullptr);
      segment->SetSemantic(1);
      segment->SetWidth(3);
      segment->SetLength(256);
      segment->SetCoding(STCString(SegCoding01));
      SegSetType(segment, 1);
    }
    return KessAdmTransActionHdlg::GetSequenceParser();
  }();
  return parser;
}

template <class Step>
void EachInfo(SequenceParser& parser, Step step) {
  for (unsigned g = 0; g < parser.ModuleSetCount(); ++g)
    for (unsigned m = 0; m < parser.ModuleSet(g).Count(); ++m) step(parser.ModuleSet(g).At(m));
}

// The symbols of 60 blocks: every data connector driven by one of eight ports, five segments
// taking turns, so that blocks share symbols as a long sequence does.
void FileSequenceSymbols(SequenceParser& parser, ConditionList& conditions) {
  for (unsigned g = 0; g < parser.ModuleSetCount(); ++g) parser.ModuleSet(g).InitSymbolsAll();
  const Dstring names[5] = {"S0", "S1", "S2", "S3", "S4"};
  for (int block = 1; block <= kBlocks; ++block) {
    unsigned connector = 0;
    EachInfo(parser, [&](R23xxInfo& info) {
      auto* data = dynamic_cast<R23x8aInfo*>(&info);
      info.BeginBlock(16);
      if (data == nullptr) return;
      for (unsigned c = 0; c < data->ConnectorCount(); ++c, ++connector)
        data->SetConnectorEntry(c, static_cast<int>(connector % kPorts) + 1,
                                static_cast<int>(connector / kPorts), 3, 0, 0,
                                names[(block + connector) % 5], nullptr, "");
      const int memory[2] = {1, 1};
      data->FileSymbols(memory);
    });
  }
  for (unsigned g = 0; g < parser.ModuleSetCount(); ++g) parser.ModuleSet(g).FinishSymbolsAll();
  EachInfo(parser, [&](R23xxInfo& info) { info.CheckMemory(parser.MuxFactor(), conditions); });
}

// The generators' steps of the same 60 blocks in five nested loops.
void GeneratePrograms(SequenceParser& parser, ConditionList& conditions) {
  EachInfo(parser, [&](R23xxInfo& info) { info.BeginSequence(0); });
  for (int block = 1; block <= kBlocks; ++block) {
    SeqBlockEmission emission;
    emission.clock.name = "B";
    emission.clock.number = block;
    emission.clock.instruction = block;
    emission.clock.length = 16;
    emission.data.number = block;
    emission.data.length = 16;
    emission.blockWords = 16;
    EachInfo(parser, [&](R23xxInfo& info) {
      info.CloseBlock();
      info.EmitBlock(emission, conditions);
      info.RecordBlockLabel("", 0);
    });
  }
  for (unsigned level = 1; level <= kLoopLevels; ++level)
    EachInfo(parser, [&](R23xxInfo& info) {
      info.EndLoop(level, level == kLoopLevels ? kEndless : 2, kLoopLevels);
    });
  SeqSequenceEnd end;
  EachInfo(parser, [&](R23xxInfo& info) { info.EndSequence(end, conditions); });
}

void BM_InfoSymbols(benchmark::State& state) {
  SequenceParser* parser = LargeParser();
  if (parser == nullptr) return state.SkipWithError("the LARGE system did not start");
  for (auto _ : state) {
    ConditionList conditions;
    for (unsigned g = 0; g < parser->ModuleSetCount(); ++g) parser->ModuleSet(g).ResetAll();
    FileSequenceSymbols(*parser, conditions);
  }
}
BENCHMARK(BM_InfoSymbols)->Unit(benchmark::kMillisecond);

void BM_InfoGenerators(benchmark::State& state) {
  SequenceParser* parser = LargeParser();
  if (parser == nullptr) return state.SkipWithError("the LARGE system did not start");
  for (auto _ : state) {
    ConditionList conditions;
    for (unsigned g = 0; g < parser->ModuleSetCount(); ++g) parser->ModuleSet(g).ResetAll();
    GeneratePrograms(*parser, conditions);
  }
}
BENCHMARK(BM_InfoGenerators)->Unit(benchmark::kMillisecond);

// The download of programs, symbols and data in its three firmware transactions.
void BM_InfoDownload(benchmark::State& state) {
  SequenceParser* parser = LargeParser();
  if (parser == nullptr) return state.SkipWithError("the LARGE system did not start");
  ConditionList conditions;
  for (unsigned g = 0; g < parser->ModuleSetCount(); ++g) parser->ModuleSet(g).ResetAll();
  // The modules' multiplexer factors and receive modes, as before a compile.
  if (parser->PrepareCompile(conditions) >= 2) return state.SkipWithError("the set-up failed");
  FileSequenceSymbols(*parser, conditions);
  GeneratePrograms(*parser, conditions);
  for (auto _ : state) {
    ConditionList downloaded;
    if (parser->Download(downloaded) >= 2) {
      const std::string reason = "the download failed: " + std::string(downloaded.length() != 0 ? downloaded[0].message.c_str() : "");
      return state.SkipWithError(reason.c_str());
    }
  }
}
BENCHMARK(BM_InfoDownload)->Unit(benchmark::kMillisecond);

}  // namespace
