// sim_module.cpp - building the simulated bus, scripting its modules and reading its call log
#include "bus_state.h"

namespace modulebus {

void Bus::Reset() {
  std::lock_guard lock(state_->mutex);
  state_->modules.clear();
  state_->sessions.clear();
  state_->failures.clear();
  state_->log.clear();
}

SimModule Bus::AddModule(const ModuleSpec& spec) {
  std::lock_guard lock(state_->mutex);
  ModuleKey key{UpperCase(spec.interface), spec.address};
  auto found = state_->modules.find(key);
  if (found != state_->modules.end())
    std::erase_if(state_->sessions,
                  [&](const auto& session) { return session.second == &found->second; });
  if (found != state_->modules.end()) state_->modules.erase(found);
  state_->modules[key].spec = spec;
  return SimModule(*this, spec.interface, spec.address);
}

SimModule Bus::Module(const std::string& interface, unsigned long address) {
  return SimModule(*this, interface, address);
}

void Bus::FailNext(Op op, const std::string& message, unsigned long times) {
  if (times == 0) return;
  std::lock_guard lock(state_->mutex);
  state_->failures.push_back({op, state_->Text(message), times});
}

std::size_t Bus::OpenSessions() const {
  std::lock_guard lock(state_->mutex);
  return state_->sessions.size();
}

void Bus::SetLogLimit(std::size_t limit) {
  std::lock_guard lock(state_->mutex);
  state_->logLimit = limit;
  while (state_->log.size() > limit)
    state_->log.pop_front();
}

std::vector<Call> Bus::Log() const {
  std::lock_guard lock(state_->mutex);
  return {state_->log.begin(), state_->log.end()};
}

void Bus::ClearLog() {
  std::lock_guard lock(state_->mutex);
  state_->log.clear();
}

SimModule::SimModule(Bus& bus, std::string interface, unsigned long address)
    : bus_(&bus), interface_(std::move(interface)), address_(address) {}

namespace {

// Runs `change` on the module under the bus lock; nothing when no module sits there.
template <typename Change>
void Edit(Bus::State& s, const std::string& interface, unsigned long address, Change change) {
  std::lock_guard lock(s.mutex);
  if (ModuleState* module = s.Find(interface, address)) change(*module);
}

template <typename Value, typename Reader>
Value Read(Bus::State& s, const std::string& interface, unsigned long address, Reader reader) {
  std::lock_guard lock(s.mutex);
  ModuleState* module = s.Find(interface, address);
  return module ? reader(*module) : Value{};
}

template <typename Map>
typename Map::mapped_type Lookup(const Map& map, unsigned long key) {
  auto it = map.find(key);
  return it == map.end() ? typename Map::mapped_type{} : it->second;
}

}  // namespace

void SimModule::SetRegister(unsigned long reg, std::uint32_t word) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.registers[reg] = word; });
}

std::uint32_t SimModule::Register(unsigned long reg) const {
  return Read<std::uint32_t>(*bus_->state_, interface_, address_,
                             [&](ModuleState& m) { return Lookup(m.registers, reg); });
}

void SimModule::Set16(unsigned long reg, unsigned short value) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.registers16[reg] = value; });
}

unsigned short SimModule::Register16(unsigned long reg) const {
  return Read<unsigned short>(*bus_->state_, interface_, address_,
                              [&](ModuleState& m) { return Lookup(m.registers16, reg); });
}

void SimModule::SetA24(unsigned long address, unsigned long value) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.a24[address] = value; });
}

unsigned long SimModule::A24(unsigned long address) const {
  return Read<unsigned long>(*bus_->state_, interface_, address_,
                             [&](ModuleState& m) { return Lookup(m.a24, address); });
}

void SimModule::ScriptReads(unsigned long reg, const std::vector<std::uint32_t>& words) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) {
    m.reads[reg].insert(m.reads[reg].end(), words.begin(), words.end());
  });
}

void SimModule::ScriptRegisterStatus(unsigned long reg,
                                     const std::vector<unsigned long>& statuses) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) {
    auto& queue = m.registerStatuses[reg];
    queue.insert(queue.end(), statuses.begin(), statuses.end());
  });
}

void SimModule::ScriptStatus(const std::vector<unsigned long>& statuses) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) {
    m.statuses.insert(m.statuses.end(), statuses.begin(), statuses.end());
  });
}

void SimModule::SetIdleStatus(unsigned long status) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.idleStatus = status; });
}

void SimModule::SetStatusWord(unsigned long word) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.statusWord = word; });
}

void SimModule::ScriptBlock(const std::vector<std::uint8_t>& bytes) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.blocks.push_back(bytes); });
}

void SimModule::PushError(const std::string& text) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.errors.push_back(text); });
}

void SimModule::OnCommand(unsigned long reg, unsigned long value, const Reaction& reaction) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) {
    m.triggers[{reg, value}] = reaction;
  });
}

void SimModule::HoldLockElsewhere(unsigned long attempts) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) { m.lockBusyAttempts = attempts; });
}

bool SimModule::IsLocked() const {
  return Read<bool>(*bus_->state_, interface_, address_,
                    [](ModuleState& m) { return m.lockOwner != 0; });
}

std::vector<Call> SimModule::Calls() const {
  std::vector<Call> calls;
  const std::string wanted = UpperCase(interface_);
  for (Call& call : bus_->Log())
    if (call.address == address_ && UpperCase(call.interface) == wanted &&
        call.op != Op::ReadFrameInfo && call.op != Op::ListInstruments)
      calls.push_back(std::move(call));
  return calls;
}

std::vector<RegisterWrite> SimModule::Writes() const {
  std::vector<RegisterWrite> writes;
  for (const Call& call : Calls())
    if (call.op == Op::WriteRegister && call.ok && call.status != kStatusBusy &&
        call.status != kStatusError)
      writes.push_back({call.reg, static_cast<std::uint32_t>(call.value)});
  return writes;
}

void SimModule::FailOpenWithSession(unsigned long opens, const std::string& message) {
  Edit(*bus_->state_, interface_, address_, [&](ModuleState& m) {
    m.opensBeforeFailure = static_cast<long>(opens);
    m.openFailure = message;
  });
}

}  // namespace modulebus
