// parser_messages_bench.cpp - whole program messages of an instrument's everyday commands, one
// message per iteration: what a single command costs the parser from text to response
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <initializer_list>
#include <string>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "parser/chanlistv2.h"
#include "parser/parserclass.h"
#include "nullparserapplication.h"
#include "parser_messages_tables.h"

namespace {

// A small power supply with a switch matrix behind the 22 commands of
// parser_messages.cmd: four source channels, an output switch each, the
// closed channels of the matrix, a trigger source.
class SupplyApplication : public NullParserApplication {
public:
  explicit SupplyApplication(ParserClass* parser)
      : NullParserApplication(parser, parser_messages_tables) {}

  void AppendErrors(int, ConditionList& conditions) override { errors_.append(conditions); }
  unsigned long ErrorCount() const { return errors_.length(); }

  int Set(int, int, int opcode, int subcode, int, DataParcel& suffixValues,
          DataParcel& arguments) override {
    switch (opcode * 10 + subcode) {
      case 31:
        return closed_.Expression(arguments[0].s(), errors_) < 2 ? 0 : 1;
      case 41:
        volts_[Channel(suffixValues)] = arguments[0].d();
        return 0;
      case 42:
        amperes_[Channel(suffixValues)] = arguments[0].d();
        return 0;
      case 51:
        outputs_[Channel(suffixValues)] = arguments[0].u();
        return 0;
      case 71:
        trigger_ = arguments[0].u();
        return 0;
      default:
        return 0;
    }
  }

  int Query(int, int, int opcode, int subcode, int, DataParcel& suffixValues, DataParcel&,
            DataParcel& output) override {
    switch (opcode * 10 + subcode) {
      case 11:
        output.append(identity_);
        return 0;
      case 14:
        output.append(DataItem(1L));
        return 0;
      case 21:
        output.append(DataItem(0L));
        output.append(noError_);
        return 0;
      case 41:
        output.append(DataItem(volts_[Channel(suffixValues)]));
        return 0;
      case 42:
        output.append(DataItem(amperes_[Channel(suffixValues)]));
        return 0;
      case 51:
        output.append(DataItem(outputs_[Channel(suffixValues)]));
        return 0;
      case 61:
        output.append(DataItem(volts_[1]));
        return 0;
      case 62:
        output.append(DataItem(amperes_[1]));
        return 0;
      case 71:
        output.append(DataItem(trigger_));
        return 0;
      default:
        output.append(DataItem(0L));
        return 0;
    }
  }

private:
  // The suffix of the header's one suffix-taking keyword, 1 to 4.
  static unsigned long Channel(DataParcel& suffixValues) { return suffixValues[1].u() & 3; }

  // Constant answers are kept as items, appended without making one per query.
  const DataItem identity_{Dstring("Velmora Technologies,Bench Supply,0,1.0")};
  const DataItem noError_{Dstring("No error")};
  ConditionList errors_;
  ChanListV2 closed_;
  std::array<double, 4> volts_{};
  std::array<double, 4> amperes_{};
  std::array<unsigned long, 4> outputs_{};
  unsigned long trigger_ = 0;
};

// The language under the optional handle "SUPPLY", so that headers need not name it.
struct SupplyParser {
  SupplyParser() {
    ConditionList conditions;
    state = application.BuildUnder("SUPPLY", 1, conditions);
  }
  ~SupplyParser() { ParserClass::ThreadIsTerminating(); }

  ParserClass parser;
  SupplyApplication application{&parser};
  ExState state = 0;
};

struct Exchange {
  const char* message;
  const char* answer;
};

// Runs the messages in turn, one per iteration, after checking once that
// each is accepted with its answer.
void RunMessages(benchmark::State& state, std::initializer_list<Exchange> exchanges) {
  SupplyParser supply;
  if (supply.state != 0) {
    state.SkipWithError("the language did not build");
    return;
  }
  std::vector<Dstring> messages;
  Dstring response;
  for (const Exchange& exchange : exchanges) {
    messages.emplace_back(exchange.message);
    if (supply.parser.Call(1, messages.back(), response) != 0 ||
        supply.application.ErrorCount() != 0 || response != exchange.answer) {
      state.SkipWithError((std::string(exchange.message) + " answered " + response.c_str()).c_str());
      return;
    }
  }
  std::size_t next = 0;
  for (auto _ : state) {
    supply.parser.Call(1, messages[next], response);
    if (++next == messages.size()) next = 0;
    benchmark::DoNotOptimize(response.c_str());
  }
  state.SetItemsProcessed(state.iterations());
}

// Calls the parser with message batch times; the seconds it took.
double TimeBatch(SupplyParser& supply, const Dstring& message, Dstring& response, int batch) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < batch; ++i) {
    supply.parser.Call(1, message, response);
    benchmark::DoNotOptimize(response.c_str());
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// "*IDN?", the empty message and "*RST" as shares of the cost of ":SOURce1:VOLTage:LEVel 1.5",
// batches of each in turn per iteration; the iteration's time is that of the reference's batch of
// 2000.
void BM_MessageCostRatios(benchmark::State& state) {
  constexpr int kBatch = 2000;
  const Exchange reference{":SOURce1:VOLTage:LEVel 1.5", ""};
  const std::array<Exchange, 3> measured{{{"*IDN?", "Velmora Technologies,Bench Supply,0,1.0"},
                                          {"", ""},
                                          {"*RST", ""}}};
  SupplyParser supply;
  if (supply.state != 0) {
    state.SkipWithError("the language did not build");
    return;
  }
  Dstring response;
  std::vector<Dstring> messages;
  for (const Exchange& exchange : {reference, measured[0], measured[1], measured[2]}) {
    messages.emplace_back(exchange.message);
    if (supply.parser.Call(1, messages.back(), response) != 0 || response != exchange.answer) {
      state.SkipWithError((std::string(exchange.message) + " answered " + response.c_str()).c_str());
      return;
    }
  }
  std::array<double, 4> seconds{};
  for (auto _ : state) {
    const double referenceBatch = TimeBatch(supply, messages[0], response, kBatch);
    seconds[0] += referenceBatch;
    for (std::size_t i = 1; i < messages.size(); ++i)
      seconds[i] += TimeBatch(supply, messages[i], response, kBatch);
    state.SetIterationTime(referenceBatch);
  }
  state.counters["idn"] = seconds[1] / seconds[0];
  state.counters["empty"] = seconds[2] / seconds[0];
  state.counters["rst"] = seconds[3] / seconds[0];
  state.counters["reference_ns"] = 1e9 * seconds[0] / (static_cast<double>(state.iterations()) * kBatch);
}
BENCHMARK(BM_MessageCostRatios)->UseManualTime()->MinTime(1.0);

void BM_MessageIdn(benchmark::State& state) {
  RunMessages(state, {{"*IDN?", "Velmora Technologies,Bench Supply,0,1.0"}});
}
BENCHMARK(BM_MessageIdn);

void BM_MessageChannelList(benchmark::State& state) {
  RunMessages(state, {{":ROUTe:CLOSe (@1,3:5)", ""}});
}
BENCHMARK(BM_MessageChannelList);

void BM_MessageSetVoltage(benchmark::State& state) {
  RunMessages(state, {{":SOURce1:VOLTage:LEVel 1.5", ""}});
}
BENCHMARK(BM_MessageSetVoltage);

void BM_MessageVoltageQuery(benchmark::State& state) {
  RunMessages(state, {{":SOUR1:VOLT?", "0.0E+0"}});
}
BENCHMARK(BM_MessageVoltageQuery);

void BM_MessageMeasureQuery(benchmark::State& state) {
  RunMessages(state, {{":MEAS:VOLT?", "0.0E+0"}});
}
BENCHMARK(BM_MessageMeasureQuery);

// Four messages of five commands each, in turn; the time is per message.
void BM_MessageFiveCommandsCycled(benchmark::State& state) {
  RunMessages(state,
              {{":SOUR2:VOLT 2.5;:SOUR2:CURR 0.1;:OUTP2 ON;:TRIG:SOUR BUS;*OPC?", "1"},
               {":SOUR2:VOLT?;:SOUR2:CURR?;:OUTP2?;:TRIG:SOUR?;:SYST:ERR?",
                "2.5E+0;1.0E-1;1;BUS;0,\"No error\""},
               {"*CLS;:CONF:VOLT 10;:INIT;:MEAS:VOLT?;:MEAS:CURR?", "0.0E+0;0.0E+0"},
               {":OUTP2 OFF;:SOUR2:VOLT 0;:ROUT:OPEN (@1:4);:TRIG:SOUR IMM;*OPC?", "1"}});
}
BENCHMARK(BM_MessageFiveCommandsCycled);

void BM_MessageEmpty(benchmark::State& state) { RunMessages(state, {{"", ""}}); }
BENCHMARK(BM_MessageEmpty);

void BM_MessageTwoIdn(benchmark::State& state) {
  RunMessages(state, {{"*IDN?;*IDN?",
                       "Velmora Technologies,Bench Supply,0,1.0;"
                       "Velmora Technologies,Bench Supply,0,1.0"}});
}
BENCHMARK(BM_MessageTwoIdn);

}  // namespace
