// resourcepool.cpp - the administrative transaction and the queries of the resource pool
#include "hwengine/systems/resourcepool.h"

#include "basetypes/conditionlistloader.h"
#include "basetypes/dstringlist.h"
#include "hwengine/descriptions/descriptionpool.h"
#include "hwengine/moduleio/moduleio.h"
#include "hwengine/moduleio/startupchecks.h"
#include "hwengine/systems/system.h"

namespace {

// Module queries name a system that must be allocated.
constexpr char kNotAllocated[] = "FWFW_NOT_AN_ALLOCATED_SYSTEM";

}  // namespace

ResourcePool::ResourcePool()
    : moduleIo_(std::make_unique<ModuleIo>()), description_(std::make_unique<DescriptionPool>()) {
  description_->SetModuleIo(moduleIo_.get());
  InstallStartupChecks(*description_);
}

ResourcePool::~ResourcePool() = default;

ExState ResourcePool::BeginAdminTransaction(int session) {
  adminMutex_.Get();
  adminHolder_.store(std::this_thread::get_id());
  ++adminDepth_;
  if (adminOwner_.load() != -1) return 3;
  adminOwner_.store(session);
  return 0;
}

ExState ResourcePool::EndAdminTransaction(int session, ConditionList& conditions) {
  ExState result = 0;
  if (adminOwner_.load() == session)
    adminOwner_.store(-1);
  else
    result = AdminCheck(session, conditions);
  // Only an acquisition of this thread is given back: a thread that holds none has nothing
  // to release.
  if (adminHolder_.load() == std::this_thread::get_id() && adminDepth_ > 0) {
    if (--adminDepth_ == 0) adminHolder_.store(std::thread::id());
    adminMutex_.Release();
  }
  return result;
}

ExState ResourcePool::AdminCheck(int session, ConditionList& conditions) const {
  const int owner = adminOwner_.load();
  if (owner == session && owner != -1) return 0;
  return ReportCondition(conditions,
                         owner == -1 ? "FWFW_NO_ADM_TRANSACTION" : "FWFW_WRONG_ADM_TRANSACTION");
}

ExState ResourcePool::QueryCheck(int session, ConditionList& conditions) const {
  if (ExState refused = AdminCheck(session, conditions)) return refused;
  if (entries_.empty()) return ReportCondition(conditions, "FWFW_NO_SYSTEM_PRESENT");
  return 0;
}

std::size_t ResourcePool::FindEntry(const Dstring& name, ConditionList& conditions) const {
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].name == name) return i;
  ReportCondition(conditions, "FWFW_INVALID_SYSTEM_NAME", name);
  return entries_.size();
}

ExState ResourcePool::AllocatedSystem(const Dstring& name, int session, System*& system,
                                      const char* notAllocatedToken,
                                      ConditionList& conditions) const {
  system = nullptr;
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  const std::size_t index = FindEntry(name, conditions);
  if (index == entries_.size()) return 2;
  system = entries_[index].system.get();
  if (system == nullptr) return ReportCondition(conditions, notAllocatedToken, name);
  return 0;
}

ExState ResourcePool::ListSystems(DstringList& names, int session,
                                  ConditionList& conditions) const {
  names.length(0);
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  for (const Entry& entry : entries_) names.append(entry.name);
  return 0;
}

ExState ResourcePool::ListFreeSystems(DstringList& names, int session,
                                      ConditionList& conditions) const {
  names.length(0);
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  for (const Entry& entry : entries_)
    if (entry.system == nullptr) names.append(entry.name);
  return 0;
}

ExState ResourcePool::ListAllocatedSystems(DstringList& names, int session,
                                           ConditionList& conditions) const {
  names.length(0);
  if (ExState refused = QueryCheck(session, conditions)) return refused;
  for (const Entry& entry : entries_)
    if (entry.system != nullptr) names.append(entry.name);
  return 0;
}

ExState ResourcePool::ListSystemModNames(DstringList& names, const Dstring& system, int session,
                                         ConditionList& conditions) const {
  names.length(0);
  System* found = nullptr;
  if (ExState refused = AllocatedSystem(system, session, found, kNotAllocated, conditions))
    return refused;
  return found->ListSystemModNames(names, conditions);
}

ExState ResourcePool::ListOfModule(ModuleListQuery query, DstringList& list,
                                   const Dstring& system, const Dstring& module, int session,
                                   ConditionList& conditions) const {
  list.length(0);
  System* found = nullptr;
  if (ExState refused = AllocatedSystem(system, session, found, kNotAllocated, conditions))
    return refused;
  return (found->*query)(list, module, conditions);
}

ExState ResourcePool::ListSystemModNameInfo(DstringList& info, const Dstring& system,
                                            const Dstring& module, int session,
                                            ConditionList& conditions) const {
  return ListOfModule(&System::ListSystemModNameInfo, info, system, module, session, conditions);
}

ExState ResourcePool::ListModulePinNames(DstringList& names, const Dstring& system,
                                         const Dstring& module, int session,
                                         ConditionList& conditions) const {
  return ListOfModule(&System::ListModulePinNames, names, system, module, session, conditions);
}

ExState ResourcePool::ListModIDStringInfo(DstringList& info, const Dstring& system,
                                          const Dstring& module, int session,
                                          ConditionList& conditions) const {
  return ListOfModule(&System::ListModIDStringInfo, info, system, module, session, conditions);
}

ExState ResourcePool::ListModuleResources(DstringList& names, const Dstring& system,
                                          const Dstring& module, int session,
                                          ConditionList& conditions) const {
  return ListOfModule(&System::ListModuleResources, names, system, module, session, conditions);
}

ExState ResourcePool::ListModuleResourceInfo(DstringList& info, const Dstring& system,
                                             const Dstring& module, const Dstring& resource,
                                             int session, ConditionList& conditions) const {
  info.length(0);
  System* found = nullptr;
  if (ExState refused = AllocatedSystem(system, session, found, kNotAllocated, conditions))
    return refused;
  return found->ListModuleResourceInfo(info, module, resource, conditions);
}

ExState ResourcePool::PrintStatusPinPropertyNetwork(const Dstring& system,
                                                    const Dstring& fileName,
                                                    const Dstring& title, int session,
                                                    ConditionList& conditions) const {
  System* found = nullptr;
  if (ExState refused = AllocatedSystem(system, session, found, kNotAllocated, conditions))
    return refused;
  return found->PrintStatusPinPropertyNetwork(fileName, title);
}

ExState ResourcePool::ConnectLookup(const Dstring& name, System*& system, int session,
                                    ConditionList& conditions) const {
  return AllocatedSystem(name, session, system, "FWFW_SYSTEM_NOT_ALLOCATED", conditions);
}
