// managerstate.h - what the measurement manager keeps: its table and the clients' contexts
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>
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

// One entry of the measurement table; the index is the measurement handle. The owner's
// running command and an application's going hold a reference of their own.
struct MeasurementEntry {
  std::shared_ptr<Measurement> measurement;
  int opCode = 0;
};

// The owner's command on a measurement, from its lookup to its end: the reference keeps the
// measurement when CLOSe takes it out of the table, the command lock keeps its systems'
// applications (LoseSystems waits for it). Empty when no measurement is named.
class MeasurementInUse {
public:
  explicit MeasurementInUse(std::shared_ptr<Measurement> measurement)
      : measurement_(std::move(measurement)) {
    if (measurement_) measurement_->CommandLock().Get();
  }
  ~MeasurementInUse() {
    if (measurement_) measurement_->CommandLock().Release();
  }
  MeasurementInUse(const MeasurementInUse&) = delete;
  MeasurementInUse& operator=(const MeasurementInUse&) = delete;

  Measurement* get() const { return measurement_.get(); }

private:
  std::shared_ptr<Measurement> measurement_;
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
