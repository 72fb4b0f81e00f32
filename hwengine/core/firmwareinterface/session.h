// session.h - one client's session: its conditions and the system it is connected to
#pragma once

#include "basetypes/conditionlist.h"
#include "basetypes/dstring.h"
#include "basetypes/exstate.h"

class ResourcePool;
class System;

// A slot of the session table. The session collects the conditions of its operations and
// forwards them to its connected system or to the resource pool.
class Session {
public:
  Session(ResourcePool& pool, const Dstring& clientName, unsigned short number)
      : pool_(pool), clientName_(clientName), number_(number) {}
  // Ends a transaction or administrative transaction that the session still holds, rolled
  // back, so that the next session finds the system and the pool free.
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  unsigned short GetNumber() const { return number_; }
  ConditionList& Conditions() { return conditions_; }
  ResourcePool& Pool() { return pool_; }
  // The connected system; FWFW_NO_SYSTEM_CONNECTED and 2 without one.
  ExState RequireSystem(System*& system);

  // Connects the allocated system of the name inside an administrative transaction; a
  // transaction of the session that only checks ownership makes sure no other session's
  // transaction is open.
  ExState Connect(const Dstring& name);
  ExState Disconnect();
  // Forgets the system without touching it (it is being destroyed).
  void ForgetSystem(const System* system) {
    if (system_ == system) system_ = nullptr;
  }

private:
  ResourcePool& pool_;
  Dstring clientName_;
  unsigned short number_;
  ConditionList conditions_;
  System* system_ = nullptr;
};
