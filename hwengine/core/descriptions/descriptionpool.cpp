// descriptionpool.cpp - the register of instrument records and system descriptions
#include "hwengine/descriptions/descriptionpool.h"

#include "hwengine/descriptions/instrument.h"
#include "hwengine/descriptions/systemdescription.h"

DescriptionPool::DescriptionPool() = default;

DescriptionPool::~DescriptionPool() = default;

void DescriptionPool::AddSystem(SystemDescription* system) {
  if (system) systems_.emplace_back(system);
}

void DescriptionPool::AddInstrument(Instrument* instrument) {
  if (instrument) instruments_.emplace_back(instrument);
}

void DescriptionPool::Clear() {
  instruments_.clear();
  systems_.clear();
}

Dstring DescriptionPool::GetComponentName(const Dstring& systemName, unsigned long index) const {
  for (const auto& system : systems_)
    if (system->GetName() == systemName) return system->GetComponent(index);
  return Dstring("");
}

// The name is read in place: the serial tester's fetch thread and a command's thread look up the
// same system at once, and a copy would change the shared name's plain counter from both.
Instrument* DescriptionPool::FindComponent(const Dstring& systemName, unsigned long index) const {
  for (const auto& system : systems_) {
    if (system->GetName() != systemName) continue;
    const Dstring* name = system->ComponentAt(index);
    return name != nullptr && name->length() ? FindInstrument(*name) : nullptr;
  }
  return nullptr;
}

Dstring DescriptionPool::GetDeviceUnderTest(unsigned long index) const {
  return index < systems_.size() ? systems_[index]->GetDeviceUnderTest() : Dstring("");
}

Dstring DescriptionPool::GetSystemName(unsigned long index) const {
  return index < systems_.size() ? systems_[index]->GetName() : Dstring("");
}

Instrument* DescriptionPool::FindInstrument(const Dstring& name) const {
  for (const auto& instrument : instruments_)
    if (instrument->GetName() == name) return instrument.get();
  return nullptr;
}

Instrument* DescriptionPool::GetInstrument(unsigned long index) const {
  return index < instruments_.size() ? instruments_[index].get() : nullptr;
}

unsigned long DescriptionPool::IndexOf(const Instrument& instrument) const {
  unsigned long index = 0;
  while (index < instruments_.size() && instruments_[index].get() != &instrument) ++index;
  return index;
}

void DescriptionPool::SetStartupChecks(BiosCheck biosCheck, ModuleUpdateStart moduleUpdate) {
  biosCheck_ = biosCheck;
  moduleUpdate_ = moduleUpdate;
}
