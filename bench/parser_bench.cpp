// parser_bench.cpp - SCPI parser throughput: scanning, conversion, header matching, formatting
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataparcel.h"
#include "parser/commandcontext.h"
#include "parser/commandtreetables.h"
#include "parser/formatcursors.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "parser/parsetree.h"
#include "parser/scanners.h"
#include "nullparserapplication.h"
#include "parser_bench_tables.h"

namespace {

// A program message of 20 commands with decimal, non-decimal, string,
// hexadecimal-string, block and character data.
Dstring ProgramMessage() {
  const char* const commands[] = {
      ":SOURce1:VOLTage:LEVel 1.25,-3.5E-2,7",
      ":DATA:NAME 'pattern one',#H1F",
      ":DATA:BLOCk #232abcdefghijklmnopqrstuvwxyz012345",
      ":DATA:HEX '0A0B0C0D0E0F'",
      ":OUTPut2:STATe ON,2.5E+3",
  };
  std::string text;
  for (int i = 0; i < 20; ++i) {
    if (i > 0) text += ';';
    text += commands[i % 5];
  }
  text += '\n';
  return Dstring(text.c_str());
}

// Tokens of the whole message, nothing converted.
void BM_ScanProgramMessage(benchmark::State& state) {
  const Dstring message = ProgramMessage();
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  ScannerCommand scanner(message, loader);
  for (auto _ : state) {
    scanner.adoptString(message);
    ScannerBase::Token token;
    int tokens = 0;
    while (scanner.gettoken(token) < 2 && token != ScannerBase::PROGRAM_MESSAGE_TERMINATOR) ++tokens;
    benchmark::DoNotOptimize(tokens);
  }
  state.SetItemsProcessed(state.iterations() * 20);
  state.SetBytesProcessed(state.iterations() * static_cast<long>(message.length()));
}
BENCHMARK(BM_ScanProgramMessage);

// Tokens and the program data of every command converted into an argument
// parcel, as parameter conversion does: the first number of a command as a
// 32-bit integer, the others as doubles, hexadecimal strings as bytes.
void BM_ScanAndConvertProgramMessage(benchmark::State& state) {
  const Dstring message = ProgramMessage();
  ConditionList conditions;
  ConditionListLoader loader(conditions);
  ScannerCommand scanner(message, loader);
  DataParcel arguments;
  for (auto _ : state) {
    scanner.adoptString(message);
    ScannerBase::Token token;
    unsigned long argument = 0;
    bool data = false;  // whitespace after the header starts the program data
    while (scanner.gettoken(token) < 2 && token != ScannerBase::PROGRAM_MESSAGE_TERMINATOR) {
      ExState converted = 0;
      switch (token) {
        case ScannerBase::SEMICOLONE:
          arguments.remove();
          argument = 0;
          data = false;
          break;
        case ScannerBase::WHITE_SPACE:
          data = true;
          break;
        case ScannerBase::DECIMAL_NUMERIC_PROGRAM_DATA:
          if (argument++ == 0) {
            arguments.append(DataItem(scanner.getDoubleAsInt32(converted)));
          } else {
            arguments.append(DataItem(scanner.getDouble()));
          }
          break;
        case ScannerBase::NON_DECIMAL_NUMERIC_PROGRAM_DATA:
          ++argument;
          arguments.append(DataItem(scanner.getUint32()));
          break;
        case ScannerBase::STRING_PROGRAM_DATA:
          ++argument;
          if (scanner.getDstring().length() % 2 == 0) scanner.convertHexBin();
          arguments.append(DataItem(scanner.getDstring()));
          break;
        case ScannerBase::ARBITARY_BLOCK_PROGRAM_DATA:
          ++argument;
          arguments.append(DataItem(scanner.getDstring()));
          break;
        case ScannerBase::PROGRAM_MNEMONIC:
          if (data) arguments.append(DataItem(Dstring(scanner.getMnemonic())));
          break;
        default:
          break;
      }
      benchmark::DoNotOptimize(converted);
    }
    arguments.remove();
  }
  state.SetItemsProcessed(state.iterations() * 20);
  state.SetBytesProcessed(state.iterations() * static_cast<long>(message.length()));
}
BENCHMARK(BM_ScanAndConvertProgramMessage);

}  // namespace

// Command trees and response formatting.

namespace {

// A handle with 10 suffix-taking keywords, 13 keywords below each and 12
// below those: 1,700 nodes, searched linearly at the first level and by
// binary search below.
class BenchTree {
public:
  BenchTree() {
    handle_ = new ParseTree(root_, "BENCh", 0, 0);
    for (int a = 0; a < 10; ++a) {
      ParseTree* first = new ParseTree(handle_, Name('A', a).c_str(), 0, 1);
      for (int b = 0; b < 13; ++b) {
        ParseTree* second = new ParseTree(first, Name('B', b).c_str(), 0, 0);
        for (int c = 0; c < 12; ++c) new ParseTree(second, Name('C', c).c_str(), 0, 0);
      }
    }
    std::mt19937 random(1);
    for (int i = 0; i < 64; ++i) {
      const int a = static_cast<int>(random() % 10), b = static_cast<int>(random() % 13),
                c = static_cast<int>(random() % 12);
      headers_.push_back({"BENC", Keyword('A', a, i % 2) + std::to_string(1 + i % 4),
                          Keyword('B', b, i % 3 == 0), Keyword('C', c, i % 5 == 0)});
    }
  }
  ~BenchTree() { ParseTree::DeleteNode(root_); }

  ParseTree* Root() const { return root_; }
  const std::vector<std::array<std::string, 4>>& Headers() const { return headers_; }

private:
  // "KAAXword": the short form KAAX, the long form KAAXWORD.
  static std::string Name(char level, int i) {
    return std::string("K") + level + static_cast<char>('A' + i) + "Xword";
  }
  static std::string Keyword(char level, int i, bool longForm) {
    std::string name = std::string("K") + level + static_cast<char>('A' + i) + "X";
    return longForm ? name + "WORD" : name;
  }

  ParseTree* root_ = new ParseTree();
  ParseTree* handle_;
  std::vector<std::array<std::string, 4>> headers_;
};

void BM_MatchHeaderIn1700NodeTree(benchmark::State& state) {
  const BenchTree tree;
  DataParcel suffixes;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& header = tree.Headers()[next++ % tree.Headers().size()];
    suffixes.remove();
    ParseTree* node = tree.Root();
    ParseTree* optional = nullptr;
    for (const std::string& keyword : header) node = node->FindChild(keyword.c_str(), suffixes, optional);
    if (!node) state.SkipWithError("header not found");
    benchmark::DoNotOptimize(node);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MatchHeaderIn1700NodeTree);

// 10,000 doubles answered by 1,000 queries of 10 OUT_NR3 values each.
void BM_Format10000Nr3Values(benchmark::State& state) {
  constexpr int kValuesPerQuery = 10;
  constexpr int kQueries = 1000;
  ParseTree* root = new ParseTree();
  ParseTree* query = new ParseTree(root, "QUERy", 0, 0);
  for (int i = 0; i < kValuesPerQuery; ++i)
    query->AddOutputFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR3, nullptr);
  std::mt19937_64 random(2);
  std::uniform_real_distribution<double> value(-1e6, 1e6);
  std::vector<DataParcel> answers(kQueries);
  for (DataParcel& answer : answers)
    for (int i = 0; i < kValuesPerQuery; ++i) answer.append(DataItem(value(random)));
  CommandContext context;
  Dstring response;
  for (auto _ : state) {
    response.reset();
    for (const DataParcel& answer : answers) {
      StartFormats(query);
      if (context.FormatResponse(query, answer, response) != 0) state.SkipWithError("refused");
    }
    benchmark::DoNotOptimize(response.c_str());
  }
  state.SetItemsProcessed(state.iterations() * kValuesPerQuery * kQueries);
  ParseTree::DeleteNode(root);
}
BENCHMARK(BM_Format10000Nr3Values)->Unit(benchmark::kMillisecond);

}  // namespace

// Command trees built from generated tables, and whole program messages.

namespace {

// A parser with the generated language below the handle "BENCH".
struct GeneratedTree {
  GeneratedTree() {
    ConditionList conditions;
    state = application.BuildUnder("BENCH", 0, conditions);
  }

  ParserClass parser;
  NullParserApplication application{&parser, parser_bench_tables};
  ExState state = 0;
};

// The replay of about 9,000 steps, the size of the instrument application's
// tree; registering the handle and destroying the tree are not timed.
void BM_ReplayGenerated9000StepTable(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto parser = std::make_unique<ParserClass>();
    NullParserApplication application(parser.get(), parser_bench_tables);
    ConditionList conditions;
    parser->RegisterApplicationHandle(0, "BENCH", &application, 0, conditions);
    parser->SetRefNode(":BENCH", conditions);
    state.ResumeTiming();
    if (application.Build(conditions) != 0) state.SkipWithError("replay failed");
    state.PauseTiming();
    parser.reset();
    state.ResumeTiming();
  }
  state.counters["steps"] = parser_bench_tables.steps;
  state.SetItemsProcessed(state.iterations() * parser_bench_tables.steps);
}
BENCHMARK(BM_ReplayGenerated9000StepTable)->Unit(benchmark::kMillisecond);

// One set command and its query in one message, through the whole road:
// scanning, header resolution, conversion, the implicit transaction and the
// answer's formatting. With several threads all clients share the tree.
void BM_CallSetAndQuery(benchmark::State& state) {
  static GeneratedTree tree;
  if (tree.state != 0) state.SkipWithError("replay failed");
  const Dstring message("BENCH:GAB:KAA2 1.5;KAA2?");
  Dstring response;
  for (auto _ : state) {
    if (tree.parser.Call(state.thread_index() + 1, message, response) != 0) {
      state.SkipWithError("call failed");
      break;
    }
  }
  state.SetItemsProcessed(state.iterations());
  ParserClass::ThreadIsTerminating();
}
BENCHMARK(BM_CallSetAndQuery)->Threads(1)->Threads(4)->UseRealTime();

}  // namespace
