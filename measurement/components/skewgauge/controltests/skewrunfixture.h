// skewrunfixture.h - the output timing control made from its server library on a firmware server
// program of its own, whose simulated device sends data of 100 ps unit intervals with dual-Dirac
// and random jitter to the analyzer input 0103001 and a clock to 0103002; both inputs are the
// terminals of one data port "SKEWRX" while a session is open
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "com/bstr.h"
#include "controlrunfixture.h"
#include "skewgauge/qzMeasureDUTOutput.h"

namespace skewrun {

constexpr double kUnitInterval = 100e-12;
constexpr double kDualDirac = 20e-12;
constexpr double kRandomJitter = 2e-12;
constexpr double kCableDelay = 1.5e-9;

// The data terminal and the clock terminal of the port.
constexpr SHORT kDataTerminal = 1;
constexpr SHORT kClockTerminal = 2;

inline const char* DutDescription() {
  return "default zero=-0.4 one=0.4 noise=0.01\n"
         "cable 0102001 0103001 delay=1.5e-9 dj=2e-11 rj=2e-12\n"
         "cable 0102002 0103002 delay=1.5e-9 clock\n";
}

inline DemoServer& Server() {
  struct IsolatedServer {
    registry::ScopedRegistryRoot registry;
    DemoServer server{{}, {{"dut.txt", DutDescription()}}};
  };
  static IsolatedServer isolated;
  return isolated.server;
}

// The port "SKEWRX" over both analyzer inputs; given back afterwards.
class Ports {
 public:
  using Ask = std::function<std::string(const std::string&)>;
  explicit Ports(Ask ask) : ask_(std::move(ask)) {
    ask_(":SGEN:PDAT:APP \"OUTPUT_PORT\",2,\"SKEWRX\"");
    port_ = ask_(":SGEN:PDAT:NUMB?");
    ask_(":SGEN:CONN:PDAT" + port_ + ":TERM1 (@0103001)");
    ask_(":SGEN:CONN:PDAT" + port_ + ":TERM2 (@0103002)");
  }
  ~Ports() {
    for (const char* terminal : {":TERM2", ":TERM1"}) ask_(":SGEN:CONN:PDAT" + port_ + terminal + ":REM");
    ask_(":SGEN:PDAT" + port_ + ":DEL");
  }
  Ports(const Ports&) = delete;
  Ports& operator=(const Ports&) = delete;

 private:
  Ask ask_;
  std::string port_;
};

using Session = DemoSession<Ports, Server>;

}  // namespace skewrun

class SkewRunFixture : public ControlRunFixture<IqzMeasureDUTOutput, skewrun::Session> {
 protected:
  SkewRunFixture() : ControlRunFixture("lib/libskewgauge_server.so", kMeasureDUTOutputClsid, "skewrun-") {}
};
