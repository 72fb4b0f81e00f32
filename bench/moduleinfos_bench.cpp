// moduleinfos_bench.cpp - compile of a maximal sequence on an R2350B and eleven R2318A, and the module infos' share
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "benchmarkmodel.h"
#include "rigmodel/kessadmtransactionhdlg.h"
#include "rigmodel/vyrinstrument.h"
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
      segment->SetParameter(SegRotatingS, "()");
      SegSetType(segment, 1);
    }
    return KessAdmTransActionHdlg::GetSequenceParser();
  }();
  return parser;
}

// What failed, with the first condition's text.
std::string Failure(const char* what, const ConditionList& conditions) {
  return std::string(what) + " failed: " +
         (conditions.length() != 0 ? conditions[0].message.c_str() : "");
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
    if (parser->Download(downloaded) >= 2)
      return state.SkipWithError(Failure("the download", downloaded).c_str());
  }
}
BENCHMARK(BM_InfoDownload)->Unit(benchmark::kMillisecond);

// The maximal text on eight analyzer ports of one terminal: 57 blocks of 16 words, each playing the five segments in turn, inside LOOP1 to LOOP4 of two passes and
// the endless LOOP5 (57 blocks and 3 counted loops make the 60 the compile allows).
// Empty, or the command the system refused.
std::string SetMaximalText(SequenceParser& parser) {
  static const std::string refused = []() -> std::string {
    Dstring answer;
    VyrInstrument& instrument = BenchmarkModel::Shared().instrument();
    for (int port = 1; port <= kPorts; ++port) {
      // Port p on connector (p - 1) % 2 + 1 of the analyzer modules D2, D4, D6 and D8;
      // offline modules carry no front ends: the pins become R2319A receivers.
      char pin[8];
      std::snprintf(pin, sizeof pin, "01%02d00%d", 3 + 2 * ((port - 1) / 2), (port - 1) % 2 + 1);
      const std::string receiver = std::string(":_L:DIAG:PROP:STR \"PRODNO\",\"") + pin +
                                   "\",\"R2319A\";:_L:DIAG:PROP:UNS \"CONNTYPE\",\"" + pin +
                                   "\",1";
      const std::string append = ":_L:SGEN:PDAT:APP \"OUTPUT_PORT\",1";
      const std::string connect =
          ":_L:SGEN:CONN:PDAT" + std::to_string(port) + ":TERM1 (@" + pin + ")";
      for (const std::string& command : {receiver, append, connect})
        if (instrument.Call(kClient, command.c_str(), answer) != 0) return command;
    }
    return {};
  }();
  if (!refused.empty()) return refused;
  // The module sets built again see the receivers.
  ConditionList conditions;
  if (parser.BuildModuleSets(conditions) >= 2) return Failure("the module sets", conditions);
  std::string blocks = "(SEQ";
  for (int block = 0; block < kBlocks - 3; ++block) {
    blocks += block == 0 ? "," : ",'',";
    blocks += "(BLOCK,0,256,0,'00',()";
    for (int port = 0; port < kPorts; ++port)
      blocks += ",'S" + std::to_string((block + port) % 5) + "',0,0";
    blocks += ")";
  }
  blocks += ")";
  std::string text = blocks;
  for (int level = 1; level < kLoopLevels; ++level)
    text = "(LOOP" + std::to_string(level) + ",0,2,'00'," + text + ")";
  text = "(3.0,'',(LOOP5,0,INF,'00'," + text + "))";
  Dstring sequence, events;
  parser.GetSequenceAndEvents(sequence, events);
  parser.SetSequenceAndEvents(text.c_str(), events);
  return {};
}

// The whole compile of FORCe: parse and block rules, symbols, generators, memory checks and
// the download in its three firmware transactions.
void BM_MaximalCompile(benchmark::State& state) {
  SequenceParser* parser = LargeParser();
  if (parser == nullptr) return state.SkipWithError("the LARGE system did not start");
  const std::string refused = SetMaximalText(*parser);
  if (!refused.empty()) return state.SkipWithError(("refused: " + refused).c_str());
  for (auto _ : state) {
    ConditionList conditions;
    if (parser->Compile(conditions) >= 2)
      return state.SkipWithError(Failure("the compile", conditions).c_str());
  }
  state.counters["blocks"] = parser->BlockNumber();
}
BENCHMARK(BM_MaximalCompile)->Unit(benchmark::kMillisecond);

}  // namespace
