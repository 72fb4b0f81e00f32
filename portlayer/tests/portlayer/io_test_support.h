// io_test_support.h - fixture for Io over the simulated module bus, and reading condition lines
#pragma once

#include "portlayer/io.h"
#include "portlayer/io_err_string.h"
#include "portlayer/wait_clock.h"

#include "modulebus/module_bus.h"
#include "registry/scopedregistryroot.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// "TOKEN|arg|arg" for every condition line.
inline std::vector<std::string> Conditions(IoErrString& errors) {
  std::vector<std::string> lines;
  errors.StartExtraction();
  while (const char* token = errors.GetToken()) {
    std::string line = token;
    while (const char* argument = errors.GetNextArgument())
      line += std::string("|") + argument;
    lines.push_back(line);
  }
  return lines;
}

// A clock that moves one second on every reading, so that waits end after a known number of
// polls without taking that long.
inline std::uint64_t SecondPerReading() {
  static std::uint64_t now = 0;
  return now += 1000;
}

class FakeWaitClock {
public:
  FakeWaitClock() : previous_(SetWaitClock(SecondPerReading)) {}
  ~FakeWaitClock() { SetWaitClock(previous_); }

private:
  WaitClock previous_;
};

// An Io on a fresh registry (so the simulated bus serves VXI paths) with one open module.
class SimulatedBusIo : public ::testing::Test {
protected:
  void SetUp() override {
    bus.Reset();
    ASSERT_EQ(io.LibLoadSuccessful(), 3);
    FreshModule();
  }

  // Puts a new module (nothing scripted) in place and opens it.
  void FreshModule() {
    module = bus.AddModule({"VXI0", 24, 4095, 0x1A2, 1, 4});
    ModeA24 mode = 1;
    ASSERT_EQ(io.OpenHandle(IoPathVxiRbDirect, handle, "VXI0", 24, mode, &message), IoSuccess);
    bus.ClearLog();
  }

  // Register writes the module took, as (register, word) pairs.
  std::vector<modulebus::RegisterWrite> Writes() const { return module.Writes(); }
  std::vector<modulebus::Call> Calls(modulebus::Op op) const {
    std::vector<modulebus::Call> calls;
    for (const modulebus::Call& call : module.Calls())
      if (call.op == op) calls.push_back(call);
    return calls;
  }

  registry::ScopedRegistryRoot root;
  modulebus::Bus& bus = modulebus::Bus::Shared();
  Io io;
  modulebus::SimModule module{bus, "VXI0", 24};
  void* handle = nullptr;
  const char* message = nullptr;
  IoErrString errors;
  static constexpr IoPathToken kVxi = IoPathVxiRbDirect;
};
