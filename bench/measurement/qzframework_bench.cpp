// qzframework_bench.cpp - an eye terminal's points given out as a points-by-values variant
// array, as a container reads a whole measurement, and eye records fetched in blocks of 200
// through the wrapper against the same queries sent through riglink directly
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "basetypes/dstring.h"
#include "com/variant.h"
#include "fakemodel.h"
#include "irisgauge/qzEYEMeasMgr.h"
#include "riglink/vyrinstrument.h"
#include "scriptedserver/scriptedserver.h"

namespace {

// 10^5 points into a 100000 x 7 array; the target is at most 10 ms per array.
void EyeMeasDataOfAHundredThousandPoints(benchmark::State& state) {
  FakeModel model;
  FakeTerminal& terminal = model.dataMgr.Add(1, 1);
  for (int point = 0; point < 100000; ++point)
    terminal.points.push_back({{point * 1e-12, 1e-3, 1e6, 2, 1, 1}, point % 2 == 1});
  CqzEYEPlugNPlay plug(&model);
  CqzEYEMeasMgr_t<FakeModel, FakeTerminal> manager(model, plug);
  for (auto _ : state) {
    VARIANT data;
    VariantInit(&data);
    std::int32_t returned = 0;
    manager.GetMeasData(1, 1, 0, -1, returned, &data);
    benchmark::DoNotOptimize(returned);
    VariantClear(&data);
  }
  state.SetItemsProcessed(state.iterations() * 100000);
}
BENCHMARK(EyeMeasDataOfAHundredThousandPoints)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A points answer of 200 eye records, as the instrument writes them.
std::string TwoHundredRecords() {
  std::string answer = "200,1";
  for (int point = 0; point < 200; ++point)
    answer += ",-1.875000000000e-09,-5.000000000000e-01,1.000000000000e+06,7.500010000000e+05,"
              "5.000000000000e+05,2.500010000000e+05,1";
  return answer;
}

const char kFetch[] = ":MEAS:EYE4:PDAT1:TERM1:FETC:DATA? 200";

// The same 200-record query sent through riglink directly: the rate the wrapper is held to.
void EyeRecordsThroughRiglink(benchmark::State& state) {
  ScriptedServer server;
  server.Add(kFetch, 0, TwoHundredRecords());
  riglink::VyrInstrument link;
  if (link.ConnectToServer(Dstring(server.Address().c_str())) != 0) {
    state.SkipWithError("no scripted server");
    return;
  }
  Dstring answer;
  for (auto _ : state) link.Call(Dstring(kFetch), answer);
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(EyeRecordsThroughRiglink)->UseRealTime();

// Through the eye wrapper and the platform C API, records taken apart into the point records.
void EyeRecordsThroughTheWrapper(benchmark::State& state) {
  ScriptedServer server;
  server.Add(":VYR:INST:HAND:CRE? API,\"KESS\",\"DEMO\"", 0, "_API");
  server.Add(":MEAS:EYE:CRE? _API,_API,_API,0", 0, "4");
  server.Add(kFetch, 0, TwoHundredRecords());
  FakeModel model;
  CqzEYEPlugNPlay plug(&model);
  if (plug.CreateMeasurement("KESS", "127.0.0.1", std::to_string(server.Port()), "DEMO", "DEMO", "", 0) < 0) {
    state.SkipWithError("no scripted server");
    return;
  }
  std::vector<_ViEyeDiagramData> records(200);
  for (auto _ : state) {
    std::int16_t pending = 0;
    std::int32_t count = 200;
    plug.GetEyeDiagramData(1, 1, pending, count, records.data());
    benchmark::DoNotOptimize(records.data());
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(EyeRecordsThroughTheWrapper)->UseRealTime();

}  // namespace
