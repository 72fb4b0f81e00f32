// fakelumisimulation.h - test helper: a stand-in clock and random source for the analyzer simulation
#pragma once

#include <atomic>
#include <cstdint>

#include "hwengine/drivers/lumiextber.h"

// While it lives the simulation runs on `ticks` (milliseconds, advanced by the test) and
// draws `random`; it starts afresh at tick 1000.
struct FakeLumiSimulation {
  static inline std::atomic<std::uint64_t> ticks{1000};
  static inline std::atomic<int> random{0};
  static std::uint64_t Ticks() { return ticks.load(); }
  static int Random() { return random.load(); }

  FakeLumiSimulation() {
    ticks = 1000;
    random = 0;
    SetLumiSimulationSources(&Ticks, &Random);
    RestartLumiSimulation();
  }
  ~FakeLumiSimulation() { SetLumiSimulationSources(nullptr, nullptr); }
};
