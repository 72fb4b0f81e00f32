// runclock.cpp - the steady clock of the measurement runs
#include "measurements/manager/runclock.h"

#include <chrono>

#include "basetypes/osthread.h"

namespace {

class SteadyClock final : public RunClock {
public:
  double Now() override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
  void Sleep(double seconds) override { PortableSleep(static_cast<float>(seconds)); }
};

}  // namespace

std::unique_ptr<RunClock> SteadyRunClock() { return std::make_unique<SteadyClock>(); }
