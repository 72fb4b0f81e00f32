// systemallocation.cpp - reading the configuration, allocating and freeing systems of the pool
#include "hwengine/systems/resourcepool.h"

#include "core/systems/systembuildsteps.h"

#include "basetypes/conditionreport.h"
#include "basetypes/vyrenvironment.h"
#include "hwengine/descriptions/descriptionfiles.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/descriptions/instrument.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/systems/system.h"

#include <algorithm>

namespace {

constexpr char kSerialTesterSystem[] = "S275XA";

bool IsSerialTesterModule(const Instrument& instrument) {
  return instrument.GetType() == "S2346A" || instrument.GetType() == "S2349A";
}

}  // namespace

ExState ResourcePool::ReadSystemConfiguration(const Dstring& directory, int session,
                                              ConditionList& conditions) {
  if (ExState refused = AdminCheck(session, conditions)) return refused;
  bool allocated = false;
  for (const Entry& entry : entries_) {
    if (entry.system == nullptr) continue;
    Report(conditions, 2, "FWFW_SYSTEMS_ALLOCATED", entry.name);
    allocated = true;
  }
  if (allocated) return 2;
  entries_.clear();

  // A directory argument is run together with the file names as it is.
  const Dstring base =
      directory.length() != 0 ? directory : VYREnvironment::GetEnv(VYRKESSCFGDIR) + "/";
  const ExState result = ReadDescriptionFiles(*description_, base + "vyrsys.txt",
                                               base + "vyrits.txt", moduleIo_.get(), conditions);
  if (result != 0) return result;
  for (unsigned long i = 0; description_->GetSystemName(i).length() != 0; ++i)
    entries_.push_back(Entry{description_->GetSystemName(i), nullptr});
  return 0;
}

ExState ResourcePool::CheckAllocation(const Dstring& name, ConditionList& conditions) const {
  const Instrument* first = description_->FindComponent(name, 0);
  bool fits = first != nullptr;
  const bool serialTester = name == kSerialTesterSystem;
  for (unsigned long i = 0; const Instrument* instrument = description_->FindComponent(name, i);
       ++i) {
    if (serialTester)
      fits = fits && IsSerialTesterModule(*instrument);
    else if (!first->IsClockModule())
      fits = fits && instrument->IsSecondClockModule();
  }
  if (!fits) {
    return Report(conditions, 2,
                  serialTester ? "LUMI_PPN__SYSTEM_REQUIREMENTS_NOT_MATCHED"
                               : "FW_SYSTEM_HAS_NO_CLOCK",
                  name);
  }
  for (const Entry& entry : entries_) {
    if (entry.system == nullptr) continue;
    for (unsigned long i = 0; const Instrument* mine = description_->FindComponent(name, i); ++i) {
      for (unsigned long j = 0; const Instrument* used = entry.system->GetInstrument(j); ++j) {
        if (mine->GetName() != used->GetName()) continue;
        return Report(conditions, 2, "FW_MODULE_IN_USE", name, entry.name);
      }
    }
  }
  return 0;
}

ExState ResourcePool::AllocateSystemDynamic(const Dstring& name, int session,
                                            ConditionList& conditions,
                                            KESS_DBInterface* database) {
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  const std::size_t index = FindEntry(name, conditions);
  if (index == entries_.size()) return 2;
  if (entries_[index].system != nullptr) {
    return Report(conditions, 2, "FWFW_SYSTEM_ALREADY_ALLOCATED", name);
  }
  if (ExState refused = CheckAllocation(name, conditions)) return refused;

  auto system = std::make_unique<System>(name, moduleIo_.get(), database, description_.get());
  const ExState built = BuildSystem(*system, *description_, conditions);
  if (built >= 2) return built;
  SetBusTerminations(*system, conditions);
  entries_[index].system = std::move(system);
  return built;
}

ExState ResourcePool::FreeSystem(const Dstring& name, int session, ConditionList& conditions) {
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  const std::size_t index = FindEntry(name, conditions);
  if (index == entries_.size()) return 2;
  if (entries_[index].system == nullptr) {
    return Report(conditions, 2, "FWFW_NOT_AN_ALLOCATED_SYSTEM", name);
  }
  entries_[index].system.reset();
  return 0;
}
