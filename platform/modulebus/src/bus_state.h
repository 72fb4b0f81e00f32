// bus_state.h - the inside of the simulated module bus: per-module state, sessions, log
#pragma once

#include "modulebus/module_bus.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace modulebus {

struct ModuleState {
  ModuleSpec spec;
  std::unordered_map<unsigned long, std::uint32_t> registers;
  std::unordered_map<unsigned long, unsigned short> registers16;
  std::unordered_map<unsigned long, unsigned long> a24;
  std::unordered_map<unsigned long, std::deque<std::uint32_t>> reads;
  std::unordered_map<unsigned long, std::deque<unsigned long>> registerStatuses;
  std::deque<unsigned long> statuses;
  unsigned long idleStatus = kStatusDone;
  unsigned long statusWord = 0;
  std::deque<std::vector<std::uint8_t>> blocks;
  std::deque<std::string> errors;
  std::map<std::pair<unsigned long, unsigned long>, Reaction> triggers;
  std::uintptr_t lockOwner = 0;  // session holding the lock, 0 when free
  unsigned long lockBusyAttempts = 0;
  // Opens to pass before one fails with its session made; -1 when none is to fail.
  long opensBeforeFailure = -1;
  std::string openFailure;
};

using ModuleKey = std::pair<std::string, unsigned long>;

struct Bus::State {
  mutable std::mutex mutex;
  std::map<ModuleKey, ModuleState> modules;
  std::unordered_map<std::uintptr_t, ModuleState*> sessions;
  std::uintptr_t nextSession = 1;
  struct Failure {
    Op op;
    const char* message;
    unsigned long times;
  };
  std::vector<Failure> failures;
  std::deque<Call> log;
  std::size_t logLimit = 100000;
  std::unordered_set<std::string> texts;  // messages handed out; node addresses stay put

  // Callers hold `mutex` for all of these.
  const char* Text(const std::string& text);
  ModuleState* Find(const std::string& interface, unsigned long address);
  ModuleState* Session(void* handle);
  bool TakeFailure(Op op, const char** message);
  void Record(Call&& call);
};

// Interface names compare without regard to case, as resource names do.
std::string UpperCase(const std::string& text);

// Statuses as the module reports them: the register's own script, then the module's script,
// then its idle status. `Peek` looks without using a scripted status up.
unsigned long NextStatus(ModuleState& module, const unsigned long* reg);
unsigned long PeekStatus(const ModuleState& module);
void ApplyReaction(ModuleState& module, const Reaction& reaction);

}  // namespace modulebus
