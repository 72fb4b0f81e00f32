// parser_reference_bench.cpp - whole messages through the parser against the open-source SCPI
// library scpi-parser on the same 22 commands, side by side in one process
//
// The reference is the libscpi folder of scpi-parser (GitHub project j123b567/scpi-parser,
// BSD-2-Clause licence), which never enters this repository. To compare, copy its inc/scpi/*.h to
// <folder>/include/scpi/, compile its src/*.c with the release build's flags into
// <folder>/libscpi.a and configure with -DPARSER_REFERENCE_DIR=<folder>; without the folder this
// file is not built. x_limit is the parser's time over the library's for the same messages.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "limitratio.h"
#include "referencesupply.h"
#include "supplyapplication.h"

namespace {

// Messages run per side and iteration: the two batches are timed in an order drawn anew each
// iteration.
constexpr int kBatch = 100;

// The parser's side of one message: the answer and, as the library writes after an answer, the
// line ending, which a server adds to the parser's response before sending it.
int RunOurs(SupplyParser& supply, const Dstring& message, Dstring& response) {
  const int result = supply.parser.Call(1, message, response);
  if (response.length() > 0) response.appendbin("\r\n", 2);
  return result;
}

// Runs the messages in turn on both sides after checking once that both accept each with its
// answer. Both parse the whole text of every message anew and write the whole answer with its
// line ending, the parser into the response a server sends, the library through its write
// callback; each side keeps its output buffer from message to message, as an instrument would.
void CompareWithReference(benchmark::State& state, const std::vector<Exchange>& exchanges) {
  SupplyParser supply;
  ReferenceSupply reference;
  if (supply.state != 0) {
    state.SkipWithError("the language did not build");
    return;
  }
  std::vector<Dstring> messages;
  std::vector<std::string> texts;
  Dstring response;
  for (const Exchange& exchange : exchanges) {
    messages.emplace_back(exchange.message);
    texts.emplace_back(exchange.message);
    const std::string written = *exchange.answer ? std::string(exchange.answer) + "\r\n" : "";
    if (RunOurs(supply, messages.back(), response) != 0 ||
        supply.application.ErrorCount() != 0 || response != written.c_str()) {
      state.SkipWithError(
          (std::string(exchange.message) + " answered " + response.c_str()).c_str());
      return;
    }
    if (!reference.Run(texts.back()) || reference.ErrorCount() != 0 ||
        reference.Output() != written || texts.back() != exchange.message) {
      state.SkipWithError(
          (std::string(exchange.message) + " answered by the reference " + reference.Output())
              .c_str());
      return;
    }
  }
  RunAgainstLimitInRandomOrder(
      state,
      [&] {
        for (int i = 0; i < kBatch; ++i) {
          RunOurs(supply, messages[i % messages.size()], response);
          benchmark::DoNotOptimize(response.c_str());
        }
      },
      [&] {
        for (int i = 0; i < kBatch; ++i) {
          reference.Run(texts[i % texts.size()]);
          benchmark::DoNotOptimize(reference.Output().data());
        }
      });
}

void BM_ReferenceIdn(benchmark::State& state) {
  CompareWithReference(state, {{"*IDN?", kSupplyIdentity}});
}
BENCHMARK(BM_ReferenceIdn)->UseManualTime();

void BM_ReferenceRst(benchmark::State& state) { CompareWithReference(state, {{"*RST", ""}}); }
BENCHMARK(BM_ReferenceRst)->UseManualTime();

void BM_ReferenceTwoIdn(benchmark::State& state) {
  const std::string answer = std::string(kSupplyIdentity) + ";" + kSupplyIdentity;
  CompareWithReference(state, {{"*IDN?;*IDN?", answer.c_str()}});
}
BENCHMARK(BM_ReferenceTwoIdn)->UseManualTime();

void BM_ReferenceSetVoltage(benchmark::State& state) {
  CompareWithReference(state, {{":SOURce1:VOLTage:LEVel 1.5", ""}});
}
BENCHMARK(BM_ReferenceSetVoltage)->UseManualTime();

void BM_ReferenceVoltageQuery(benchmark::State& state) {
  CompareWithReference(state, {{":SOUR1:VOLT?", "0.0E+0"}});
}
BENCHMARK(BM_ReferenceVoltageQuery)->UseManualTime();

void BM_ReferenceChannelList(benchmark::State& state) {
  CompareWithReference(state, {{":ROUTe:CLOSe (@1,3:5)", ""}});
}
BENCHMARK(BM_ReferenceChannelList)->UseManualTime();

void BM_ReferenceFiveCommandsCycled(benchmark::State& state) {
  CompareWithReference(state, kFiveCommandMessages);
}
BENCHMARK(BM_ReferenceFiveCommandsCycled)->UseManualTime();

}  // namespace
