// sessiontable.cpp - opening, closing and finding sessions under the table's lock
#include "core/firmwareinterface/sessiontable.h"

SessionTable::SessionTable() : pool_(std::make_unique<ResourcePool>()) {}

// The slots go before the pool that their sessions use.
SessionTable::~SessionTable() = default;

ExState SessionTable::Open(unsigned short& number, const Dstring& clientName) {
  lock_.Get();
  ExState result = 4;
  for (unsigned short slot = 0; open_ < kSlots && slot < kSlots; ++slot) {
    if (slots_[slot] != nullptr) continue;
    slots_[slot] = std::make_unique<Session>(*pool_, clientName, slot);
    ++open_;
    number = slot;
    result = 0;
    break;
  }
  lock_.Release();
  return result;
}

ExState SessionTable::Close(unsigned short number) {
  lock_.Get();
  ExState result = 5;
  if (number < kSlots && slots_[number] != nullptr) {
    slots_[number].reset();
    --open_;
    result = 0;
  }
  lock_.Release();
  return result;
}

Session* SessionTable::Find(unsigned short number) {
  lock_.Get();
  Session* session = number < kSlots ? slots_[number].get() : nullptr;
  lock_.Release();
  return session;
}

void SessionTable::ForgetSystem(const System* system) {
  lock_.Get();
  for (std::unique_ptr<Session>& slot : slots_)
    if (slot != nullptr) slot->ForgetSystem(system);
  lock_.Release();
}
