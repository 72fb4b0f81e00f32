// module_bus.cpp - the transport side of the simulated module bus
#include "bus_state.h"
#include "resource_pattern.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace modulebus {
namespace {

constexpr char kNoSession[] = "SIMBUS: the handle names no open module path";

// Starts a call on an open module: applies a scripted failure or refuses an unknown handle
// (both logged as failed calls); returns the module otherwise.
ModuleState* Enter(Bus::State& s, Op op, void* handle, Call& call, const char** message) {
  call.op = op;
  ModuleState* module = s.Session(handle);
  if (module) {
    call.interface = module->spec.interface;
    call.address = module->spec.address;
  }
  bool failed = s.TakeFailure(op, message);
  if (!failed && !module) {
    *message = s.Text(kNoSession);
    failed = true;
  }
  if (!failed) return module;
  call.ok = false;
  s.Record(std::move(call));
  return nullptr;
}

int Fail(Bus::State& s, Call& call, const char** message, const std::string& text) {
  *message = s.Text(text);
  call.ok = false;
  s.Record(std::move(call));
  return 1;
}

bool Accepted(unsigned long status) {
  return status != kStatusBusy && status != kStatusError;
}

void FireTrigger(ModuleState& module, unsigned long reg, unsigned long value) {
  if (module.triggers.empty()) return;
  auto it = module.triggers.find({reg, value});
  if (it != module.triggers.end()) ApplyReaction(module, it->second);
}

}  // namespace

Bus::Bus() : state_(std::make_unique<State>()) {}
Bus::~Bus() = default;

Bus& Bus::Shared() {
  static Bus bus;
  return bus;
}

int Bus::Open(void*& handle, const char* interface, unsigned long address, int& a24Mode,
              const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.op = Op::Open;
  call.interface = interface ? interface : "";
  call.address = address;
  if (state_->TakeFailure(Op::Open, message)) {
    call.ok = false;
    state_->Record(std::move(call));
    return 1;
  }
  ModuleState* module = state_->Find(call.interface, address);
  if (!module)
    return Fail(*state_, call, message,
                "SIMBUS: no module answers at " + call.interface + "::" + std::to_string(address));
  std::uintptr_t session = state_->nextSession++;
  state_->sessions[session] = module;
  handle = reinterpret_cast<void*>(session);
  if (module->opensBeforeFailure == 0) {
    module->opensBeforeFailure = -1;
    return Fail(*state_, call, message, module->openFailure);
  }
  if (module->opensBeforeFailure > 0) --module->opensBeforeFailure;
  if (module->spec.a24Mode != 0) a24Mode = module->spec.a24Mode;
  state_->Record(std::move(call));
  return 0;
}

int Bus::Close(void*& handle, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::Close, handle, call, message);
  if (!module) return 1;
  auto session = reinterpret_cast<std::uintptr_t>(handle);
  if (module->lockOwner == session) module->lockOwner = 0;
  state_->sessions.erase(session);
  handle = nullptr;
  state_->Record(std::move(call));
  return 0;
}

int Bus::Lock(void* handle, int& lockState, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::Lock, handle, call, message);
  if (!module) return 1;
  auto session = reinterpret_cast<std::uintptr_t>(handle);
  if (module->lockBusyAttempts > 0) {
    if (module->lockBusyAttempts != ULONG_MAX) --module->lockBusyAttempts;
    lockState = 2;
  } else if (module->lockOwner != 0 && module->lockOwner != session) {
    lockState = 2;
  } else {
    module->lockOwner = session;
  }
  call.value = static_cast<unsigned long>(lockState);
  state_->Record(std::move(call));
  return 0;
}

int Bus::Unlock(void* handle, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::Unlock, handle, call, message);
  if (!module) return 1;
  if (module->lockOwner == reinterpret_cast<std::uintptr_t>(handle)) module->lockOwner = 0;
  state_->Record(std::move(call));
  return 0;
}

int Bus::AccessRegister(void* handle, int direction, unsigned long reg, void* data,
                        unsigned long count, unsigned long& status, const char** message) {
  std::lock_guard lock(state_->mutex);
  const bool read = direction == 1;
  Call call;
  call.reg = reg;
  call.word = count;
  ModuleState* module =
      Enter(*state_, read ? Op::ReadRegister : Op::WriteRegister, handle, call, message);
  if (!module) return 1;
  if (!data) return Fail(*state_, call, message, "SIMBUS: register access without data");
  status = NextStatus(*module, &reg);
  std::uint32_t word = 0;
  if (read) {
    word = module->registers[reg];
    auto scripted = module->reads.find(reg);
    if (scripted != module->reads.end() && !scripted->second.empty() && status != kStatusBusy) {
      word = scripted->second.front();
      scripted->second.pop_front();
    }
    std::memcpy(data, &word, sizeof word);
  } else {
    std::memcpy(&word, data, sizeof word);
    if (Accepted(status)) {
      module->registers[reg] = word;
      FireTrigger(*module, reg, word);
    }
  }
  call.value = word;
  call.status = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::ReadBlock(void* handle, unsigned long& count, void* buffer, unsigned long size,
                   unsigned long& status, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.word = size;
  ModuleState* module = Enter(*state_, Op::ReadBlock, handle, call, message);
  if (!module) return 1;
  if (!buffer) return Fail(*state_, call, message, "SIMBUS: block read without a buffer");
  status = NextStatus(*module, nullptr);
  count = 0;
  if (status != kStatusBusy && !module->blocks.empty()) {
    std::vector<std::uint8_t>& block = module->blocks.front();
    count = static_cast<unsigned long>(std::min(block.size(), kMaxBlockBytes));
    if (count != 0) std::memcpy(buffer, block.data(), count);
    call.data.assign(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count));
    module->blocks.pop_front();
  }
  call.value = count;
  call.status = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::WriteComplex(void* handle, unsigned long reg, unsigned long parameter,
                      unsigned long length, const void* data, unsigned long count,
                      unsigned long& status, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.reg = reg;
  call.value = parameter;
  call.word = count;
  ModuleState* module = Enter(*state_, Op::WriteComplex, handle, call, message);
  if (!module) return 1;
  if (length > kMaxBlockBytes)
    return Fail(
        *state_, call, message,
        "SIMBUS: a block of " + std::to_string(length) + " bytes is longer than a module takes");
  if (length > 0 && !data)
    return Fail(*state_, call, message, "SIMBUS: complex write without data");
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  if (length > 0) call.data.assign(bytes, bytes + length);
  status = NextStatus(*module, nullptr);
  if (Accepted(status)) FireTrigger(*module, reg, parameter);
  call.status = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::ReadErrorQueue(void* handle, unsigned long& status, char* text, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::ReadErrorQueue, handle, call, message);
  if (!module) return 1;
  if (!text) return Fail(*state_, call, message, "SIMBUS: error queue read without a buffer");
  status = PeekStatus(*module);
  std::string entry;
  if (!module->errors.empty()) {
    entry = module->errors.front().substr(0, kMaxBlockBytes - 1);
    module->errors.pop_front();
  }
  std::memcpy(text, entry.c_str(), entry.size() + 1);
  call.data.assign(entry.begin(), entry.end());
  call.status = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::ReadModuleStatus(void* handle, unsigned long& status, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::ReadModuleStatus, handle, call, message);
  if (!module) return 1;
  status = module->statusWord;
  call.value = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::QueryExpectedStatus(void* handle, unsigned long expected, unsigned long& status,
                             const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.value = expected;
  ModuleState* module = Enter(*state_, Op::QueryExpectedStatus, handle, call, message);
  if (!module) return 1;
  status = NextStatus(*module, nullptr);
  call.status = status;
  state_->Record(std::move(call));
  return 0;
}

int Bus::AccessA24(void* handle, int direction, unsigned long address, unsigned long& value,
                   const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.reg = address;
  ModuleState* module =
      Enter(*state_, direction == 1 ? Op::ReadA24 : Op::WriteA24, handle, call, message);
  if (!module) return 1;
  if (direction == 1)
    value = module->a24[address];
  else
    module->a24[address] = value;
  call.value = value;
  state_->Record(std::move(call));
  return 0;
}

int Bus::Access16(void* handle, int direction, unsigned long reg, unsigned short& value,
                  const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.reg = reg;
  ModuleState* module =
      Enter(*state_, direction == 1 ? Op::Read16 : Op::Write16, handle, call, message);
  if (!module) return 1;
  if (direction == 1)
    value = module->registers16[reg];
  else
    module->registers16[reg] = value;
  call.value = value;
  state_->Record(std::move(call));
  return 0;
}

int Bus::ReadModuleInfo(void* handle, unsigned long& first, unsigned long& second,
                        const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  ModuleState* module = Enter(*state_, Op::ReadModuleInfo, handle, call, message);
  if (!module) return 1;
  first = module->spec.manufacturer;
  second = module->spec.model;
  state_->Record(std::move(call));
  return 0;
}

int Bus::ReadFrameInfo(const char* frame, int maximum, FrameEntry* list, const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.op = Op::ReadFrameInfo;
  call.interface = frame ? frame : "";
  if (state_->TakeFailure(Op::ReadFrameInfo, message)) {
    call.ok = false;
    state_->Record(std::move(call));
    return 1;
  }
  if (!list || maximum <= 0)
    return Fail(*state_, call, message, "SIMBUS: no room for the frame list");
  const std::string wanted = UpperCase(call.interface);
  int filled = 0;
  for (const auto& [key, module] : state_->modules) {
    if (key.first != wanted || filled == maximum) continue;
    const ModuleSpec& spec = module.spec;
    list[filled++] =
        FrameEntry{static_cast<std::int32_t>(spec.manufacturer),
                   static_cast<std::int32_t>(spec.model), static_cast<std::int32_t>(spec.cage),
                   static_cast<std::int32_t>(spec.slot), static_cast<std::int32_t>(spec.address)};
  }
  if (filled == 0) return Fail(*state_, call, message, "SIMBUS: no frame behind " + call.interface);
  if (filled < maximum) list[filled] = FrameEntry{};
  call.value = static_cast<unsigned long>(filled);
  state_->Record(std::move(call));
  return 0;
}

int Bus::ListInstruments(const char* pattern, int maximum, char (*names)[30], int& count,
                         const char** message) {
  std::lock_guard lock(state_->mutex);
  Call call;
  call.op = Op::ListInstruments;
  call.interface = pattern ? pattern : "";
  if (state_->TakeFailure(Op::ListInstruments, message)) {
    call.ok = false;
    state_->Record(std::move(call));
    return 1;
  }
  if (!names && maximum > 0)
    return Fail(*state_, call, message, "SIMBUS: no room for the instrument list");
  count = 0;
  for (const auto& [key, module] : state_->modules) {
    if (count >= maximum) break;
    std::string name = module.spec.interface + "::" + std::to_string(key.second) + "::INSTR";
    if (!MatchesResourcePattern(call.interface, name)) continue;
    std::size_t length = std::min(name.size(), sizeof names[count] - 1);
    std::memcpy(names[count], name.c_str(), length);
    names[count][length] = '\0';
    ++count;
  }
  call.value = static_cast<unsigned long>(count);
  state_->Record(std::move(call));
  return 0;
}

}  // namespace modulebus
