// measurementmanager.cpp - the manager's start-up and teardown, client contexts and its table
#include "rigmodel/measurementmanager.h"

#include <algorithm>

#include "meas_language.h"
#include "measurements/manager/managerstate.h"
#include "parser/chanlistv2.h"
#include "parser/parserclass.h"
#include "rigmodel/errorqueue.h"
#include "sessions/instrument/propertyvalues.h"

namespace {

const char* const kHandle = "MEAS";
constexpr unsigned long kFirstHandle = 2;

}  // namespace

MeasurementManager::MeasurementManager(ParserClass* parser)
    : ParserApplication(parser), state_(std::make_unique<State>()) {
  state_->table.reserve(64);
  state_->contexts.reserve(64);
}

MeasurementManager::~MeasurementManager() { DestroyAllMeasurements(); }

ExState MeasurementManager::Initialize(int client, int& status, ConditionList& conditions) {
  status = 0;
  state_->handle = kHandle;
  ExState worst = GetParser()->RegisterApplicationHandle(client, kHandle, this, 0, conditions);
  if (worst < 2) {
    worst = std::max(worst, GetParser()->SetRefNode(":MEAS", conditions));
    if (worst < 2) worst = std::max(worst, MakeDbgen2ParseTree(meas_language, conditions));
  }
  if (worst >= 2) {
    state_->handle = "";
    status = kErrLanguageSetUpFailed;
  }
  return std::max(worst, 0);
}

// The meta application also reports every destroyed instrument handle here; only the model's
// teardown (client 0 with no handle or "MEAS") withdraws the manager.
int MeasurementManager::ReleaseHandle(int client, const Dstring& handle,
                                      ConditionList& conditions) {
  if (client != 0 || (handle != "" && handle != kHandle)) return 0;
  const int result = GetParser()->UnregisterApplicationHandle(client, kHandle, conditions);
  {
    std::lock_guard<std::mutex> hold(state_->contextLock);
    state_->contexts.clear();
  }
  DestroyAllMeasurements();
  return result;
}

MeasurementManager::Context& MeasurementManager::GetContext(int client) {
  std::lock_guard<std::mutex> hold(state_->contextLock);
  for (const std::unique_ptr<Context>& context : state_->contexts)
    if (context->client == client) return *context;
  state_->contexts.push_back(std::make_unique<Context>(client));
  return *state_->contexts.back();
}

void MeasurementManager::ClientGone(int client) {
  DestroyClientMeasurements(client);
  std::lock_guard<std::mutex> hold(state_->contextLock);
  auto& contexts = state_->contexts;
  contexts.erase(std::remove_if(contexts.begin(), contexts.end(),
                                [client](const std::unique_ptr<Context>& context) {
                                  return context->client == client;
                                }),
                 contexts.end());
}

void MeasurementManager::ConnectionGone(int client) {
  // Called from the connection's thread while the client's own thread may end and free its
  // context: the flag is set with the context list locked.
  std::lock_guard<std::mutex> hold(state_->contextLock);
  for (const std::unique_ptr<Context>& context : state_->contexts)
    if (context->client == client) {
      context->connectionGone.store(true);
      return;
    }
  state_->contexts.push_back(std::make_unique<Context>(client));
  state_->contexts.back()->connectionGone.store(true);
}

void MeasurementManager::AllConnectionsGone() {
  std::lock_guard<std::mutex> hold(state_->contextLock);
  for (const std::unique_ptr<Context>& context : state_->contexts)
    context->connectionGone.store(true);
}

unsigned MeasurementManager::AddMeasurement(Measurement* measurement, int opCode) {
  std::lock_guard<std::mutex> hold(state_->tableLock);
  auto& table = state_->table;
  if (table.size() < kFirstHandle) table.resize(kFirstHandle);
  std::size_t handle = kFirstHandle;
  while (handle < table.size() && table[handle].measurement) ++handle;
  if (handle == table.size()) table.emplace_back();
  table[handle].measurement.reset(measurement);
  table[handle].opCode = opCode;
  return static_cast<unsigned>(handle);
}

std::shared_ptr<Measurement> MeasurementManager::FindMeasurement(int client, unsigned long handle,
                                                                 int opCode,
                                                                 ConditionList& conditions) {
  {
    std::lock_guard<std::mutex> hold(state_->tableLock);
    const auto& table = state_->table;
    if (handle < table.size()) {
      const MeasurementEntry& entry = table[handle];
      if (entry.measurement && entry.measurement->Client() == client &&
          (opCode == 0 || entry.opCode == opCode))
        return entry.measurement;
    }
  }
  Refuse(conditions, "KESS_MEAS_SUFFIX_INVALID");
  return nullptr;
}

void MeasurementManager::DeleteMeasurement(unsigned long handle) {
  std::lock_guard<std::mutex> hold(state_->tableLock);
  if (handle >= state_->table.size()) return;
  std::shared_ptr<Measurement>& measurement = state_->table[handle].measurement;
  if (!measurement) return;
  measurement->StopAndWait();
  measurement.reset();
}

void MeasurementManager::DestroyClientMeasurements(int client) {
  std::lock_guard<std::mutex> hold(state_->tableLock);
  for (MeasurementEntry& entry : state_->table) {
    if (!entry.measurement || entry.measurement->Client() != client) continue;
    entry.measurement->StopAndWait();
    entry.measurement.reset();
  }
}

// The measurements are told outside the table lock: LoseSystems waits for their owners'
// commands, and those take the table lock themselves (CLOSe).
void MeasurementManager::ApplicationGoing(const ParserApplication* application) {
  std::vector<std::shared_ptr<Measurement>> bound;
  {
    std::lock_guard<std::mutex> hold(state_->tableLock);
    for (const MeasurementEntry& entry : state_->table)
      if (entry.measurement && entry.measurement->UsesApplication(application))
        bound.push_back(entry.measurement);
  }
  for (const std::shared_ptr<Measurement>& measurement : bound)
    measurement->LoseSystems(application);
}

void MeasurementManager::DestroyAllMeasurements() {
  std::lock_guard<std::mutex> hold(state_->tableLock);
  for (MeasurementEntry& entry : state_->table) {
    if (!entry.measurement) continue;
    entry.measurement->StopAndWait();
    entry.measurement.reset();
  }
}

void MeasurementManager::CollectRunConditions(int client, ConditionList& queue) {
  std::lock_guard<std::mutex> hold(state_->tableLock);
  for (MeasurementEntry& entry : state_->table)
    if (entry.measurement && entry.measurement->Client() == client)
      entry.measurement->TakeRunConditions(queue);
}

int MeasurementManager::CallSR(int client, int, int, int, DataParcel&, Dstring& text) {
  ChanListV2 handles;
  {
    std::lock_guard<std::mutex> hold(state_->tableLock);
    const auto& table = state_->table;
    for (std::size_t handle = 0; handle < table.size(); ++handle)
      if (table[handle].measurement && table[handle].measurement->Client() == client)
        handles.Append(static_cast<unsigned long>(handle));
  }
  text = handles.asExpression();
  return 0;
}

void MeasurementManager::ClientDied(int client, const Dstring&) { ClientGone(client); }

void MeasurementManager::AppendErrors(int client, ConditionList& conditions) {
  GetContext(client).conditions.append(conditions);
}

ConditionList* MeasurementManager::ClientErrors(int) { return nullptr; }
unsigned long MeasurementManager::GetAppData() { return 0; }
void MeasurementManager::SetAppData(unsigned long) {}
void MeasurementManager::ForgetHandle(int, const Dstring&) {}
void MeasurementManager::ReleaseLock(const Dstring&) {}
