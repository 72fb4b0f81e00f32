// managerstate.h - what the measurement manager keeps: its table and the clients' contexts
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "basetypes/conditionlist.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "rigmodel/measurement.h"
#include "rigmodel/measurementmanager.h"

// A set command stored until its program message completes.
struct PendingCommand {
  int opCode;
  int subCode;
  int mask;  // bit 0: the command addresses a measurement by its handle
  DataParcel suffixes;
  DataParcel arguments;
};

// One client's MEAS error queue and pending set command. Only the client's own worker reads
// and changes them; the connection-gone mark comes from the server's thread.
struct MeasurementManager::Context {
  explicit Context(int id) : client(id) {}
  const int client;
  std::unique_ptr<PendingCommand> pending;
  ConditionList conditions;
  std::atomic<bool> connectionGone{false};
};

// One entry of the measurement table; the index is the measurement handle.
struct MeasurementEntry {
  std::unique_ptr<Measurement> measurement;
  int opCode = 0;
};

struct MeasurementManager::State {
  Dstring handle;  // "MEAS" once started
  // Guards the table. Held while a run is waited for; run threads never take it.
  std::mutex tableLock;
  std::vector<MeasurementEntry> table;
  // Guards the context list itself (not the contexts' contents).
  std::mutex contextLock;
  std::vector<std::unique_ptr<Context>> contexts;
};
