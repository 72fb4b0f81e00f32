// rigmodel_bench.cpp - one ":VYR:IDN?" through VyrInstrument::Call, alone and from 8 clients at once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/dstring.h"
#include "basetypes/vyrenvironment.h"
#include "parser/parserclass.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/vyrinstrument.h"

namespace {

// The instrument model on an offline system of one clock group, in temporary directories.
class Model {
public:
  Model() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern;
    std::ofstream(directory_ + "/vyrsys.txt") << "SYSTEM DEMO { COMPONENTS { CLK1 GEN1 } }\n";
    std::ofstream(directory_ + "/vyrits.txt")
        << "INSTRUMENT CLK1 = R2350B { CONNECT offline { } }\n"
           "INSTRUMENT GEN1 = R2318A { CONNECT offline { FRONTENDS_offline = { R2316A } } }\n";
    VYREnvironment::SetEnv(VYRKESSCFGDIR, directory_.c_str());
    VYREnvironment::SetEnv(VYRKESSDBDIR, directory_.c_str());
    connected_ = instrument_.ConnectToServer("") == 0;
  }
  ~Model() {
    instrument_.DisconnectServer();
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  VyrInstrument& instrument() { return instrument_; }
  bool connected() const { return connected_; }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  VyrInstrument instrument_;
  bool connected_ = false;
};

Model& SharedModel() {
  static Model model;
  return model;
}

// Threads(1): the in-process call; Threads(8): eight clients, each on its own thread, at once.
void BM_CallIdn(benchmark::State& state) {
  Model& model = SharedModel();
  if (!model.connected()) {
    state.SkipWithError("the model did not start");
    return;
  }
  const int client = 1 + state.thread_index();
  const Dstring message(":VYR:IDN?");
  Dstring answer;
  for (auto _ : state) {
    if (model.instrument().Call(client, message, answer) != 0) {
      state.SkipWithError("the call failed");
      break;
    }
    benchmark::DoNotOptimize(answer);
  }
  model.instrument().ThreadIsTerminating(client);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallIdn)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
