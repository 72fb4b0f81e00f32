// bus_state.cpp - lookups, status sequencing, failures and logging inside the simulated bus
#include "bus_state.h"

#include <algorithm>
#include <cctype>

namespace modulebus {

std::string UpperCase(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

const char* Bus::State::Text(const std::string& text) {
  return texts.insert(text).first->c_str();
}

ModuleState* Bus::State::Find(const std::string& interface, unsigned long address) {
  auto it = modules.find(ModuleKey{UpperCase(interface), address});
  return it == modules.end() ? nullptr : &it->second;
}

ModuleState* Bus::State::Session(void* handle) {
  auto it = sessions.find(reinterpret_cast<std::uintptr_t>(handle));
  return it == sessions.end() ? nullptr : it->second;
}

bool Bus::State::TakeFailure(Op op, const char** message) {
  if (failures.empty()) return false;
  auto it =
      std::find_if(failures.begin(), failures.end(), [op](const Failure& f) { return f.op == op; });
  if (it == failures.end()) return false;
  *message = it->message;
  if (--it->times == 0) failures.erase(it);
  return true;
}

void Bus::State::Record(Call&& call) {
  if (logLimit == 0) return;
  if (log.size() >= logLimit) log.pop_front();
  log.push_back(std::move(call));
}

unsigned long NextStatus(ModuleState& module, const unsigned long* reg) {
  if (reg && !module.registerStatuses.empty()) {
    auto it = module.registerStatuses.find(*reg);
    if (it != module.registerStatuses.end() && !it->second.empty()) {
      unsigned long status = it->second.front();
      it->second.pop_front();
      return status;
    }
  }
  if (module.statuses.empty()) return module.idleStatus;
  unsigned long status = module.statuses.front();
  module.statuses.pop_front();
  return status;
}

unsigned long PeekStatus(const ModuleState& module) {
  return module.statuses.empty() ? module.idleStatus : module.statuses.front();
}

void ApplyReaction(ModuleState& module, const Reaction& reaction) {
  module.statuses.insert(module.statuses.end(), reaction.statuses.begin(), reaction.statuses.end());
  for (const auto& [reg, word] : reaction.reads)
    module.reads[reg].push_back(word);
  module.blocks.insert(module.blocks.end(), reaction.blocks.begin(), reaction.blocks.end());
  module.errors.insert(module.errors.end(), reaction.errors.begin(), reaction.errors.end());
}

}  // namespace modulebus
