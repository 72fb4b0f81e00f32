// module_bus.h - the simulated module bus: modules with register files, scripted answers, call log
#pragma once

#include "modulebus/bus_types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace modulebus {

class SimModule;

// A bus of simulated modules that the I/O layer's simulated transport talks to. Each module
// has a register file, queues of scripted statuses, read answers, blocks and error texts, and
// triggers that queue more of them when a command arrives. Every transport call is logged, so
// tests can check exactly what a driver wrote. The I/O layer sends VXI paths here when the
// I/O configuration asks for the bus, and by default where no hardware transport exists, as
// in a test that points the registry at an empty temporary directory.
//
//   auto& bus = modulebus::Bus::Shared();
//   bus.Reset();
//   SimModule clock = bus.AddModule({"VXI0", 24});
//   clock.ScriptStatus({kStatusBusy, kStatusDone});
//   ... run the driver ...
//   EXPECT_EQ(clock.Writes(), (std::vector<RegisterWrite>{{127, 1}, {256, 3}}));
//
// The transport-side operations return 0 on success and 1 on failure, with *message set to a
// text that lives as long as the process. All members may be called from any thread.
class Bus {
public:
  Bus();
  ~Bus();
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // The one bus of the process, used by the I/O layer's simulated transport.
  static Bus& Shared();

  // Building and scripting.
  void Reset();  // no modules, no open handles, no pending failures, empty log
  SimModule AddModule(const ModuleSpec& spec);  // replaces a module at the same place
  SimModule Module(const std::string& interface, unsigned long address);
  // The next `times` calls of `op` (on any module) fail with the message.
  void FailNext(Op op, const std::string& message, unsigned long times = 1);

  // The sessions opened and not closed yet.
  std::size_t OpenSessions() const;

  // Call log: the newest calls, at most `limit` of them (0 switches logging off).
  void SetLogLimit(std::size_t limit);
  std::vector<Call> Log() const;
  void ClearLog();

  // Transport side.
  int Open(void*& handle, const char* interface, unsigned long address, int& a24Mode,
           const char** message);
  int Close(void*& handle, const char** message);
  int Lock(void* handle, int& lockState, const char** message);
  int Unlock(void* handle, const char** message);
  int AccessRegister(void* handle, int direction, unsigned long reg, void* data,
                     unsigned long count, unsigned long& status, const char** message);
  int ReadBlock(void* handle, unsigned long& count, void* buffer, unsigned long size,
                unsigned long& status, const char** message);
  int WriteComplex(void* handle, unsigned long reg, unsigned long parameter, unsigned long length,
                   const void* data, unsigned long count, unsigned long& status,
                   const char** message);
  int ReadErrorQueue(void* handle, unsigned long& status, char* text, const char** message);
  int ReadModuleStatus(void* handle, unsigned long& status, const char** message);
  int QueryExpectedStatus(void* handle, unsigned long expected, unsigned long& status,
                          const char** message);
  int AccessA24(void* handle, int direction, unsigned long address, unsigned long& value,
                const char** message);
  int Access16(void* handle, int direction, unsigned long reg, unsigned short& value,
               const char** message);
  int ReadModuleInfo(void* handle, unsigned long& first, unsigned long& second,
                     const char** message);
  int ReadFrameInfo(const char* frame, int maximum, FrameEntry* list, const char** message);
  int ListInstruments(const char* pattern, int maximum, char (*names)[30], int& count,
                      const char** message);

  struct State;

private:
  friend class SimModule;
  std::unique_ptr<State> state_;
};

// A handle on one module of a bus for scripting and checking. It stays usable across
// Reset; while no module sits at its place, setters do nothing and getters give 0.
class SimModule {
public:
  SimModule(Bus& bus, std::string interface, unsigned long address);

  void SetRegister(unsigned long reg, std::uint32_t word);
  std::uint32_t Register(unsigned long reg) const;
  void Set16(unsigned long reg, unsigned short value);
  unsigned short Register16(unsigned long reg) const;
  void SetA24(unsigned long address, unsigned long value);
  unsigned long A24(unsigned long address) const;

  // Words answered by the next reads of the register, before its stored word.
  void ScriptReads(unsigned long reg, const std::vector<std::uint32_t>& words);
  // Statuses of the next accesses of the register, before the module's own.
  void ScriptRegisterStatus(unsigned long reg, const std::vector<unsigned long>& statuses);
  // Statuses of the next status-reporting calls; then the idle status serves.
  void ScriptStatus(const std::vector<unsigned long>& statuses);
  void SetIdleStatus(unsigned long status);  // 1 (done) at start
  void SetStatusWord(unsigned long word);    // what a module-status read gives; 0 at start
  void ScriptBlock(const std::vector<std::uint8_t>& bytes);
  void PushError(const std::string& text);
  // Writing `value` into `reg`, or a complex write of command `reg` with parameter `value`,
  // queues the reaction, every time.
  void OnCommand(unsigned long reg, unsigned long value, const Reaction& reaction);
  // The next `attempts` lock attempts find the module locked by someone else; ULONG_MAX
  // keeps it locked for good.
  void HoldLockElsewhere(unsigned long attempts);
  bool IsLocked() const;
  // After `opens` more opens of the module, the next one fails with the message but hands its
  // session back, as a transport does whose open fails once the session exists; the session
  // stays open until it is closed.
  void FailOpenWithSession(unsigned long opens, const std::string& message);

  // The register writes this module received, oldest first, from the call log.
  std::vector<RegisterWrite> Writes() const;
  // This module's logged calls, oldest first.
  std::vector<Call> Calls() const;

  const std::string& Interface() const { return interface_; }
  unsigned long Address() const { return address_; }

private:
  Bus* bus_;
  std::string interface_;
  unsigned long address_;
};

}  // namespace modulebus
