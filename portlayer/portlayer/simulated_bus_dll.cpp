// simulated_bus_dll.cpp - the transport that talks to the simulated module bus
#include "simulated_bus_dll.h"

#include "default_dll.h"
#include "portlayer/acc_dll.h"

#include "modulebus/module_bus.h"
#include "modulebus/scenario.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A VXI interface carries at most 256 logical addresses.
constexpr int kMostModulesInFrame = 256;

class SimulatedBusDLL : public accDLL {
public:
  int LoadState() override { return 3; }
  void Release() override {}
  int Open(void*& handle, const char* interface, unsigned long logicalAddress, ModeA24& mode,
           const char** message) override {
    return bus_.Open(handle, interface, logicalAddress, mode, message);
  }
  int Close(void*& handle, const char** message) override { return bus_.Close(handle, message); }
  int Lock(void* handle, int& lockState, const char** message) override {
    return bus_.Lock(handle, lockState, message);
  }
  int Unlock(void* handle, const char** message) override { return bus_.Unlock(handle, message); }
  int RegisterAccess(void* handle, int direction, unsigned long reg, void* data,
                     unsigned long count, unsigned long& status, const char** message,
                     ModeA24) override {
    return bus_.AccessRegister(handle, direction, reg, data, count, status, message);
  }
  int BlockRead(void* handle, unsigned long& count, void* buffer, unsigned long size,
                unsigned long& status, const char** message, ModeA24) override {
    return bus_.ReadBlock(handle, count, buffer, size, status, message);
  }
  int ComplexWrite(void* handle, unsigned long reg, unsigned long firstWord,
                   unsigned long secondWord, void* data, unsigned long count, unsigned long& status,
                   const char** message, ModeA24) override {
    return bus_.WriteComplex(handle, reg, firstWord, secondWord, data, count, status, message);
  }
  int ErrorQueue(void* handle, unsigned long& status, char* text, const char** message,
                 ModeA24) override {
    return bus_.ReadErrorQueue(handle, status, text, message);
  }
  int ModuleStatus(void* handle, unsigned long& status, const char** message, ModeA24) override {
    return bus_.ReadModuleStatus(handle, status, message);
  }
  int ExpectedStatus(void* handle, unsigned long expected, unsigned long& status,
                     const char** message, ModeA24) override {
    return bus_.QueryExpectedStatus(handle, expected, status, message);
  }
  const char* StatusName(unsigned long status) override { return StandardStatusName(status); }
  int A24Access(void* handle, int direction, unsigned long address, unsigned long& value,
                const char** message, ModeA24) override {
    return bus_.AccessA24(handle, direction, address, value, message);
  }
  int Access16(void* handle, int direction, unsigned long reg, unsigned short& value,
               const char** message) override {
    return bus_.Access16(handle, direction, reg, value, message);
  }
  int ModuleInfo(void* handle, unsigned long& firstWord, unsigned long& secondWord,
                 const char** message) override {
    return bus_.ReadModuleInfo(handle, firstWord, secondWord, message);
  }
  int FrameInfo(const char* frame, int maximum, _INSTR_IN_FRAME* list,
                const char** message) override {
    std::vector<modulebus::FrameEntry> entries(
        static_cast<std::size_t>(std::clamp(maximum, 0, kMostModulesInFrame)));
    int result =
        bus_.ReadFrameInfo(frame, static_cast<int>(entries.size()), entries.data(), message);
    if (result != 0 || !list) return result;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const modulebus::FrameEntry& e = entries[i];
      list[i] = _INSTR_IN_FRAME{e.manufacturer, e.model, e.cage, e.slot, e.address};
      if (e.manufacturer == 0) break;
    }
    return 0;
  }
  int InstrumentList(const char* pattern, int maximum, char (*names)[30], int& count,
                     const char** message) override {
    return bus_.ListInstruments(pattern, maximum, names, count, message);
  }
  int Spare(int) override { return 0; }

private:
  modulebus::Bus& bus_ = modulebus::Bus::Shared();
};

}  // namespace

accDLL* MakeSimulatedBusTransport() {
  // A program run as a process finds its simulated system in the scenario file the
  // environment names, loaded once.
  static std::once_flag loaded;
  std::call_once(loaded, [] {
    std::string error;
    if (!modulebus::LoadScenarioFromEnvironment(modulebus::Bus::Shared(), error))
      std::fprintf(stderr, "%s\n", error.c_str());
  });
  return new SimulatedBusDLL;
}
