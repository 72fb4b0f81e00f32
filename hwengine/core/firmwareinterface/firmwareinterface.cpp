// firmwareinterface.cpp - sessions, the resource pool operations and connecting systems
#include "hwengine/firmwareinterface/firmwareinterface.h"

#include "basetypes/dstring.h"
#include "core/firmwareinterface/sessiontable.h"
#include "hwengine/systems/resourcepool.h"

FirmwareInterface::FirmwareInterface() : table_(std::make_unique<SessionTable>()) {}

FirmwareInterface::~FirmwareInterface() = default;

ExState FirmwareInterface::OpenSession(unsigned short& session, const Dstring& clientName) {
  return table_->Open(session, clientName);
}

ExState FirmwareInterface::CloseSession(unsigned short session) { return table_->Close(session); }

ExState FirmwareInterface::GetConditionList(ConditionList& conditions, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) -> ExState {
    ConditionList& own = s.Conditions();
    if (own.length() == 0) return 0;
    conditions.append(own);
    own.length(0);
    return 2;
  });
}

ExState FirmwareInterface::ReadSystemConfiguration(const Dstring& directory,
                                                   unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ReadSystemConfiguration(directory, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListSystems(DstringList& names, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListSystems(names, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListFreeSystems(DstringList& names, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListFreeSystems(names, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListAllocatedSystems(DstringList& names, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListAllocatedSystems(names, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListSystemModNames(DstringList& names, const Dstring& system,
                                              unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListSystemModNames(names, system, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListSystemModNameInfo(DstringList& info, const Dstring& system,
                                                 const Dstring& module, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListSystemModNameInfo(info, system, module, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListModulePinNames(DstringList& names, const Dstring& system,
                                              const Dstring& module, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListModulePinNames(names, system, module, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListModIDStringInfo(DstringList& info, const Dstring& system,
                                               const Dstring& module, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListModIDStringInfo(info, system, module, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListModuleResources(DstringList& names, const Dstring& system,
                                               const Dstring& module, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListModuleResources(names, system, module, session, s.Conditions());
  });
}

ExState FirmwareInterface::ListModuleResourceInfo(DstringList& info, const Dstring& system,
                                                  const Dstring& module, const Dstring& resource,
                                                  unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().ListModuleResourceInfo(info, system, module, resource, session,
                                           s.Conditions());
  });
}

ExState FirmwareInterface::PrintStatusPinPropertyNetwork(const Dstring& system,
                                                         const Dstring& fileName,
                                                         const Dstring& title,
                                                         unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().PrintStatusPinPropertyNetwork(system, fileName, title, session,
                                                  s.Conditions());
  });
}

ExState FirmwareInterface::AllocateSystemDynamic(const Dstring& system, unsigned short session) {
  return AllocateSystemDynamic(system, nullptr, session);
}

ExState FirmwareInterface::AllocateSystemDynamic(const Dstring& system,
                                                 KESS_DBInterface* database,
                                                 unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().AllocateSystemDynamic(system, session, s.Conditions(), database);
  });
}

ExState FirmwareInterface::FreeSystem(const Dstring& system, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    ConditionList ignored;
    System* freed = nullptr;
    s.Pool().ConnectLookup(system, freed, session, ignored);
    const ExState result = s.Pool().FreeSystem(system, session, s.Conditions());
    // Sessions still connected to the destroyed system must not reach it any more.
    if (result < 2 && freed != nullptr) table_->ForgetSystem(freed);
    return result;
  });
}

ExState FirmwareInterface::BeginAdminTransaction(unsigned short session) {
  return OnSession(*table_, session,
                   [&](Session& s) { return s.Pool().BeginAdminTransaction(session); });
}

ExState FirmwareInterface::EndAdminTransaction(unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) {
    return s.Pool().EndAdminTransaction(session, s.Conditions());
  });
}

ExState FirmwareInterface::ConnectSystem(const Dstring& system, unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) { return s.Connect(system); });
}

ExState FirmwareInterface::DisconnectSystem(unsigned short session) {
  return OnSession(*table_, session, [&](Session& s) { return s.Disconnect(); });
}
