// portlayer_bench.cpp - cost of one module register write and read through Io, global lock included
#include <benchmark/benchmark.h>

#include <cstdint>

#include "modulebus/module_bus.h"
#include "portlayer/io.h"
#include "registry/scopedregistryroot.h"

namespace {

// An Io on a fresh registry, so that the simulated module bus serves VXI paths, with one
// open module that has nothing scripted. Arg 0 switches the bus's call log off, 1 keeps it.
class NullModule {
public:
  explicit NullModule(bool logged) {
    bus_.Reset();
    bus_.SetLogLimit(logged ? 100000 : 0);
    bus_.AddModule({"VXI0", 24});
    ModeA24 mode = 1;
    const char* message = nullptr;
    io_.OpenHandle(IoPathVxiRbDirect, handle_, "VXI0", 24, mode, &message);
  }
  ~NullModule() { bus_.SetLogLimit(100000); }

  Io& io() { return io_; }
  void* handle() { return handle_; }
  bool ready() const { return io_.LibLoadSuccessful() == 3 && handle_ != nullptr; }

private:
  registry::ScopedRegistryRoot root_;
  modulebus::Bus& bus_ = modulebus::Bus::Shared();
  Io io_;
  void* handle_ = nullptr;
};

// Two operations per iteration; the "per_op" counter gives the time of one.
void IoRegisterWriteRead(benchmark::State& state) {
  NullModule module(state.range(0) != 0);
  if (!module.ready()) {
    state.SkipWithError("the simulated bus does not serve VXI paths");
    return;
  }
  const char* message = nullptr;
  unsigned long status = 0;
  std::uint32_t word = 0;
  for (auto _ : state) {
    ++word;
    module.io().WrDataInReg(IoPathVxiRbDirect, module.handle(), 127, &word, 0, status, &message, 1);
    std::uint32_t read = 0;
    module.io().RdDataOutReg(IoPathVxiRbDirect, module.handle(), 127, &read, 0, status, &message,
                             1);
    benchmark::DoNotOptimize(read);
  }
  state.counters["per_op"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(IoRegisterWriteRead)->ArgName("log")->Arg(0)->Arg(1);

// The same pair on the offline path: the layer without transport and lock.
void IoRegisterWriteReadOffline(benchmark::State& state) {
  NullModule module(false);
  const char* message = nullptr;
  unsigned long status = 0;
  std::uint32_t word = 0;
  void* handle = reinterpret_cast<void*>(1);
  for (auto _ : state) {
    ++word;
    module.io().WrDataInReg(IoPathOffline, handle, 127, &word, 0, status, &message, 1);
    std::uint32_t read = 0;
    module.io().RdDataOutReg(IoPathOffline, handle, 127, &read, 0, status, &message, 1);
    benchmark::DoNotOptimize(read);
  }
  state.counters["per_op"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 2,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(IoRegisterWriteReadOffline);

}  // namespace
