// hwengine_systems_bench.cpp - reading the description files and allocating an offline clock group
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "basetypes/conditionlist.h"
#include "hwengine/systems/resourcepool.h"
#include "registry/scopedregistryroot.h"

namespace {

constexpr int kSession = 0;
constexpr int kDataModules = 11;

// A clock module followed by eleven offline data modules (generators and analyzers in turn)
// in description files of a temporary directory, read by a resource pool that holds the
// administrative transaction.
class OfflineClockGroup {
public:
  OfflineClockGroup() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vyrbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) directory_ = pattern + "/";
    std::string instruments = "INSTRUMENT CLK = R2350B { CONNECT offline { } }\n";
    std::string components = "CLK";
    for (int i = 0; i < kDataModules; ++i) {
      const std::string name = "D" + std::to_string(i);
      const char* frontEnds = i % 2 == 0 ? "R2316A, R2316A" : "R2319A, R2319A";
      instruments += "INSTRUMENT " + name + " = R2318A { CONNECT offline { FRONTENDS_offline = { " +
                     frontEnds + " } } }\n";
      components += " " + name;
    }
    std::ofstream(directory_ + "vyrits.txt") << instruments;
    std::ofstream(directory_ + "vyrsys.txt") << "SYSTEM GROUP { COMPONENTS { " << components
                                             << " } }\n";
    pool_.BeginAdminTransaction(kSession);
  }
  ~OfflineClockGroup() {
    pool_.EndAdminTransaction(kSession, conditions_);
    std::error_code ignored;
    std::filesystem::remove_all(directory_, ignored);
  }

  ExState Read() {
    return pool_.ReadSystemConfiguration(directory_.c_str(), kSession, conditions_);
  }
  ExState Allocate() { return pool_.AllocateSystemDynamic("GROUP", kSession, conditions_); }
  ExState Free() { return pool_.FreeSystem("GROUP", kSession, conditions_); }

private:
  registry::ScopedRegistryRoot root_;
  std::string directory_;
  ResourcePool pool_;
  ConditionList conditions_;
};

void ReadDescriptionOfClockGroup(benchmark::State& state) {
  OfflineClockGroup group;
  for (auto _ : state) {
    if (group.Read() != 0) state.SkipWithError("the description cannot be read");
  }
}
BENCHMARK(ReadDescriptionOfClockGroup)->Unit(benchmark::kMicrosecond);

// One allocation of the twelve modules: instantiation of every descriptor row, the checks,
// the classification and the linking of the property network.
void AllocateOfflineClockGroup(benchmark::State& state) {
  OfflineClockGroup group;
  if (group.Read() != 0) state.SkipWithError("the description cannot be read");
  for (auto _ : state) {
    if (group.Allocate() != 0) state.SkipWithError("the clock group does not allocate");
    state.PauseTiming();
    group.Free();
    state.ResumeTiming();
  }
}
BENCHMARK(AllocateOfflineClockGroup)->Unit(benchmark::kMillisecond);

}  // namespace
