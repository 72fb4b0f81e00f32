// sessiontable.h - the 100 session slots, the resource pool and the direct module access
#pragma once

#include <memory>

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "basetypes/mutex.h"
#include "core/firmwareinterface/session.h"
#include "hwengine/moduleio/directmoduleaccess.h"
#include "hwengine/systems/resourcepool.h"

// The slots of the open sessions, numbered 0 to 99. The lock is held only while a slot is
// looked up, opened or closed; a session's own work runs without it.
class SessionTable {
public:
  static constexpr unsigned short kSlots = 100;

  SessionTable();
  ~SessionTable();  // closes every open session
  SessionTable(const SessionTable&) = delete;
  SessionTable& operator=(const SessionTable&) = delete;

  // The lowest free slot: 0; 4 when all are in use.
  ExState Open(unsigned short& number, const Dstring& clientName);
  // 5 for a number above 99 or an empty slot.
  ExState Close(unsigned short number);
  Session* Find(unsigned short number);  // null above 99 or for an empty slot
  // Disconnects every session from a system that is being destroyed.
  void ForgetSystem(const System* system);

  ResourcePool& Pool() { return *pool_; }
  DirectModuleAccess& ServiceAccess() { return serviceAccess_; }

private:
  Mutex lock_;
  std::unique_ptr<ResourcePool> pool_;
  std::unique_ptr<Session> slots_[kSlots];
  unsigned short open_ = 0;
  DirectModuleAccess serviceAccess_;
};

// Runs the operation on the open session of the number; 5 when there is none.
template <class Operation>
ExState OnSession(SessionTable& table, unsigned short number, Operation operation) {
  Session* session = table.Find(number);
  return session != nullptr ? operation(*session) : 5;
}

// Runs the operation on the session and its connected system; 5 without the session,
// FWFW_NO_SYSTEM_CONNECTED and 2 without a system.
template <class Operation>
ExState OnSystem(SessionTable& table, unsigned short number, Operation operation) {
  return OnSession(table, number, [&](Session& session) -> ExState {
    System* system = nullptr;
    if (const ExState result = session.RequireSystem(system); result != 0) return result;
    return operation(session, *system);
  });
}
