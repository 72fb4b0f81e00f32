// rigmodel_discovery_bench.cpp - module discovery and command-text registration of a large system
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstringlist.h"
#include "hwengine/firmwareinterface/firmwareinterface.h"
#include "hwengine/transactions/transactionengine.h"
#include "kess_language.h"
#include "parser/parserapplication.h"
#include "parser/parserclass.h"
#include "registry/scopedregistryroot.h"
#include "rigmodel/kesscommandcontext.h"
#include "rigmodel/kessconfiguration.h"

namespace {

constexpr int kDataModules = 11;
const char* const kHandle = "_B";

std::string DataModule(int index) {
  std::string name("D");
  name += std::to_string(index);
  return name;
}

// An application that only carries the instrument's command tree, whose texts discovery
// registers.
class TreeOnly : public ParserApplication {
public:
  explicit TreeOnly(ParserClass* parser) : ParserApplication(parser) {}
  ExState Build(ConditionList& conditions) {
    ExState state = GetParser()->RegisterApplicationHandle(0, kHandle, this, 0, conditions);
    state = std::max(state, GetParser()->SetRefNode(":_B", conditions));
    return std::max(state, MakeDbgen2ParseTree(kess_language, conditions));
  }
  void ClientDied(int, const Dstring&) override {}
  void AppendErrors(int, ConditionList&) override {}
  ConditionList* ClientErrors(int) override { return &errors_; }
  unsigned long GetAppData() override { return 0; }
  void SetAppData(unsigned long) override {}
  int BeginTransaction(int) override { return 0; }
  int CompleteTransaction(int, const Dstring&) override { return 0; }
  void AbortTransaction(int) override {}
  int Set(int, int, int, int, int, DataParcel&, DataParcel&) override { return 0; }
  int Query(int, int, int, int, int, DataParcel&, DataParcel&, DataParcel&) override { return 0; }
  int CallVC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallRC(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int CallSR(int, int, int, int, DataParcel&, Dstring&) override { return 0; }
  int ReleaseHandle(int, const Dstring&, ConditionList&) override { return 0; }
  void ForgetHandle(int, const Dstring&) override {}
  void ReleaseLock(const Dstring&) override {}

private:
  ConditionList errors_;
};

// A clock module and eleven offline data modules (generators and analyzers in turn), allocated
// and connected in one session, whose connectors report their types as module drivers do.
class LargeSystem {
public:
  LargeSystem() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern + "/";
    std::string instruments = "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n";
    std::string components = "CLK";
    for (int i = 0; i < kDataModules; ++i) {
      const std::string name = DataModule(i);
      const char* frontEnds = i % 2 == 0 ? "R2316A, R2316A" : "R2319A, R2319A";
      instruments.append("INSTRUMENT ").append(name);
      instruments.append(" = R2318A { CONNECT offline { FRONTENDS_offline = { ");
      instruments.append(frontEnds).append(" } } }\n");
      components.append(" ").append(name);
    }
    std::ofstream(directory_ + "vyrits.txt") << instruments;
    std::ofstream(directory_ + "vyrsys.txt") << "SYSTEM GROUP { COMPONENTS { " << components
                                             << " } }\n";
    ExState state = firmware.OpenSession(session, "discovery benchmark");
    state = std::max(state, firmware.BeginAdminTransaction(session));
    state = std::max(state, firmware.ReadSystemConfiguration(directory_.c_str(), session));
    state = std::max(state, firmware.AllocateSystemDynamic("GROUP", session));
    state = std::max(state, firmware.EndAdminTransaction(session));
    state = std::max(state, firmware.ConnectSystem("GROUP", session));
    state = std::max(state, firmware.BeginTransaction(session));
    for (int i = 0; i < kDataModules; ++i) {
      const std::string module = DataModule(i);
      const bool generator = i % 2 == 0;
      for (int k = 1; k <= 2; ++k) {
        std::string pin = module;
        pin.append(generator ? ":GENERATOR" : ":ANALYZER").append(std::to_string(k));
        pin.append(generator ? " Q" : " IN");
        DataParcel type;
        type.append(DataItem(generator ? 2ul : 1ul));
        state = std::max(state, firmware.SetProperty("CONNTYPE", pin.c_str(), type, session));
      }
    }
    state = std::max(state, firmware.EndTransaction(VcRcNewRecord, session));
    KessAdmTransActionHdlg::InitContext(&context, nullptr, nullptr, nullptr, &firmware, session,
                                        "GROUP", nullptr, nullptr, nullptr, nullptr);
    KessAdmTransActionHdlg::SetParser(&parser);
    state = std::max(state, application.Build(conditions));
    ready = state < 2;
  }
  ~LargeSystem() {
    KessAdmTransActionHdlg::SetCurrent(nullptr);
    firmware.CloseSession(session);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  // Removes every signal that discovery defined, so that the next run starts afresh.
  void UndefineSignals() {
    DstringList signals;
    firmware.BeginTransaction(session);
    firmware.ListSignals(signals, session);
    for (unsigned long i = 0; i < signals.length(); ++i)
      firmware.UndefineSignal(signals[i], session);
    firmware.EndTransaction(VcRcKeepRecord, session);
  }

  // The properties of the signals discovery defined: what registration walks.
  unsigned long CountProperties() {
    DstringList signals;
    firmware.BeginTransaction(session);
    firmware.ListSignals(signals, session);
    unsigned long properties = 0;
    for (unsigned long i = 0; i < signals.length(); ++i) {
      DstringList names;
      firmware.ListPropertiesOfSignal(names, signals[i], session);
      properties += names.length();
    }
    firmware.EndTransaction(VcRcKeepRecord, session);
    return properties;
  }

  registry::ScopedRegistryRoot root;
  FirmwareInterface firmware;
  unsigned short session = 0;
  ParserClass parser;
  TreeOnly application{&parser};
  KessCommandContext context;
  ConditionList conditions;
  bool ready = false;

private:
  std::string directory_;
};

// One discovery of the whole system: module lists, signal definitions and the command texts
// of every connector and clock-group property.
void BM_DiscoverLargeSystem(benchmark::State& state) {
  LargeSystem system;
  if (!system.ready) {
    state.SkipWithError("the system could not be started");
    return;
  }
  unsigned long properties = 0;
  for (auto _ : state) {
    KessConfiguration configuration;
    if (configuration.DiscoverModules(kHandle, &system.parser, system.conditions) >= 2) {
      state.SkipWithError("discovery failed");
      break;
    }
    state.PauseTiming();
    if (properties == 0) properties = system.CountProperties();
    system.UndefineSignals();
    state.ResumeTiming();
  }
  state.counters["properties"] = static_cast<double>(properties);
  state.counters["per_property"] = benchmark::Counter(
      static_cast<double>(properties) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DiscoverLargeSystem)->Unit(benchmark::kMillisecond);

}  // namespace
