// resourcepool.h - every described system, which of them are allocated, and the administrative lock
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "basetypes/mutex.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

class ConditionList;
class DescriptionPool;
class DstringList;
class KESS_DBInterface;
class ModuleIo;
class System;

// The systems of the description files and the allocated System of each. Allocation, freeing,
// connection, configuration reading and the system queries belong to one session at a time:
// the administrative transaction, whose lock is recursive and belongs to the thread of the
// owning session from BeginAdminTransaction to EndAdminTransaction.
//   ResourcePool pool;
//   pool.BeginAdminTransaction(session);
//   pool.ReadSystemConfiguration("", session, conditions);   // the configuration directory
//   pool.AllocateSystemDynamic("SYS1", session, conditions);
//   pool.EndAdminTransaction(session, conditions);
// Every Begin, whatever it answers, must be paired with one End on the same thread.
class ResourcePool {
public:
  // Creates the module access (and with it the I/O layer) and the description.
  ResourcePool();
  ~ResourcePool();
  ResourcePool(const ResourcePool&) = delete;
  ResourcePool& operator=(const ResourcePool&) = delete;

  ModuleIo& GetModuleIo() { return *moduleIo_; }
  DescriptionPool& GetDescription() { return *description_; }

  // Waits while another thread holds the lock; 0 when the session became the owner, 3 when
  // an administrative transaction was open already (the acquisition is kept all the same).
  ExState BeginAdminTransaction(int session);
  // 0 for the owner, which ends the transaction; else FWFW_NO_ADM_TRANSACTION or
  // FWFW_WRONG_ADM_TRANSACTION and 2. Releases one acquisition of the calling thread.
  ExState EndAdminTransaction(int session, ConditionList& conditions);
  // 0 for the owner, else the two conditions of EndAdminTransaction and 2.
  ExState AdminCheck(int session, ConditionList& conditions) const;

  // The queries need the session's administrative transaction and a description that names
  // a system (FWFW_NO_SYSTEM_PRESENT); lists are emptied first.
  ExState ListSystems(DstringList& names, int session, ConditionList& conditions) const;
  ExState ListFreeSystems(DstringList& names, int session, ConditionList& conditions) const;
  ExState ListAllocatedSystems(DstringList& names, int session, ConditionList& conditions) const;
  // The module queries of one allocated system (System); FWFW_INVALID_SYSTEM_NAME or
  // FWFW_NOT_AN_ALLOCATED_SYSTEM with the name.
  ExState ListSystemModNames(DstringList& names, const Dstring& system, int session,
                             ConditionList& conditions) const;
  ExState ListSystemModNameInfo(DstringList& info, const Dstring& system, const Dstring& module,
                                int session, ConditionList& conditions) const;
  ExState ListModulePinNames(DstringList& names, const Dstring& system, const Dstring& module,
                             int session, ConditionList& conditions) const;
  ExState ListModIDStringInfo(DstringList& info, const Dstring& system, const Dstring& module,
                              int session, ConditionList& conditions) const;
  ExState ListModuleResources(DstringList& names, const Dstring& system, const Dstring& module,
                              int session, ConditionList& conditions) const;
  ExState ListModuleResourceInfo(DstringList& info, const Dstring& system,
                                 const Dstring& module, const Dstring& resource, int session,
                                 ConditionList& conditions) const;
  ExState PrintStatusPinPropertyNetwork(const Dstring& system, const Dstring& fileName,
                                        const Dstring& title, int session,
                                        ConditionList& conditions) const;
  // The allocated system to connect to; FWFW_SYSTEM_NOT_ALLOCATED or FWFW_INVALID_SYSTEM_NAME.
  ExState ConnectLookup(const Dstring& name, System*& system, int session,
                        ConditionList& conditions) const;

  // Reads the description files of the directory (run together with the file names; the
  // configuration directory and "/" when empty) and lists their systems, none allocated.
  // Refused (FWFW_SYSTEMS_ALLOCATED, 2) while any system is allocated.
  ExState ReadSystemConfiguration(const Dstring& directory, int session,
                                  ConditionList& conditions);
  // Checks, builds and classifies the named system, links its property network and sets the
  // bus terminations of its frames; the settings database serves the system's drivers.
  ExState AllocateSystemDynamic(const Dstring& name, int session, ConditionList& conditions,
                                KESS_DBInterface* database = nullptr);
  // Destroys the allocated system.
  ExState FreeSystem(const Dstring& name, int session, ConditionList& conditions);

private:
  struct Entry {
    Dstring name;
    std::unique_ptr<System> system;  // null while the system is free
  };

  // Admin check, then FWFW_NO_SYSTEM_PRESENT without systems.
  ExState QueryCheck(int session, ConditionList& conditions) const;
  // The index of the entry of the name; FWFW_INVALID_SYSTEM_NAME and the number of entries
  // when there is none.
  std::size_t FindEntry(const Dstring& name, ConditionList& conditions) const;
  // Query check, then the allocated system of the name; the token when it is not allocated.
  ExState AllocatedSystem(const Dstring& name, int session, System*& system,
                          const char* notAllocatedToken, ConditionList& conditions) const;
  // A module query of System: the list, the module's name, the conditions.
  using ModuleListQuery = ExState (System::*)(DstringList&, const Dstring&,
                                              ConditionList&) const;
  // Empties the list, then asks the allocated system of the name the query about the module.
  ExState ListOfModule(ModuleListQuery query, DstringList& list, const Dstring& system,
                       const Dstring& module, int session, ConditionList& conditions) const;
  // The allocation rules before the build: clock module, serial tester, modules in use.
  ExState CheckAllocation(const Dstring& name, ConditionList& conditions) const;

  // Declared before the entries: systems hand their instruments back to the module access
  // and read the description while they are destroyed.
  std::unique_ptr<ModuleIo> moduleIo_;
  std::unique_ptr<DescriptionPool> description_;
  std::vector<Entry> entries_;
  Mutex adminMutex_;
  // The thread that holds the admin mutex and how often; only that thread writes them.
  std::atomic<std::thread::id> adminHolder_;
  int adminDepth_ = 0;
  std::atomic<int> adminOwner_{-1};
};
