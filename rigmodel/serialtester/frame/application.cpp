// application.cpp - the serial tester's lock checks, routing, transactions and dirty lists
#include "rigmodel/lumiapplication.h"

#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "parser/parserclass.h"
#include "rigmodel/clientlock.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/frame/clienttable.h"
#include "serialtester/frame/happenings.h"
#include "serialtester/frame/interfacelock.h"
#include "serialtester/modules/module.h"

namespace {

constexpr int kLockOpCode = 12;
constexpr int kLockSubCode = 333, kUnlockSubCode = 334, kBlockSubCode = 335;
constexpr int kHolderSubCode = 336;
constexpr int kDirtyListSubCode = 1;

constexpr int kTransactionMask = 0x2, kStopGeneratorMask = 0x4, kStopAnalyzerMask = 0x8;
constexpr int kNotDirtyMask = 0x10, kAllDirtyMask = 0x20;

Dstring HandleOf(const DataParcel& header) {
  Dstring handle;
  if (header.length() > 0) header[0].GetValue(handle);
  return handle;
}

unsigned long PinOf(const DataParcel& header) {
  unsigned long pin = 1;
  if (header.length() > 1) header[1].GetValue(pin);
  return pin;
}

bool PinIn(unsigned long pin, std::initializer_list<unsigned long> pins) {
  return std::find(pins.begin(), pins.end(), pin) != pins.end();
}

}  // namespace

int LumiApplication::Admit(int client, int flag, const Dstring& handle) {
  for (;;) {
    if (const int gate = Lock().CheckAccess(client, flag, handle); gate < 0) return gate;
    if (!interfaceLock_->HeldByOther(client)) break;
    Lock().ReleaseHold();
    interfaceLock_->WaitUntilFreeFor(client);
  }
  currentClient_ = client;
  return 0;
}

int LumiApplication::FailWith(int errorHappening) {
  Report(lumihappening::kErrorQueueNotEmpty);
  Report(errorHappening);
  return 1;
}

// Op codes 1 to 4 go to the module that serves the pin; 5 to 11 to their own worker.
LumiTransActionAware* LumiApplication::Route(const LumiTransActionItem& item, bool query,
                                             ConditionList& conditions) {
  const unsigned op = item.opCode;
  if (op >= 5 && op <= 11) return workers_[op];
  if (op < 1 || op > 4) return nullptr;
  const unsigned long pin = PinOf(item.header);
  int slot = 0;
  const char* keyword = "";
  switch (op) {
    case 1:
      keyword = ":SOURce";
      slot = PinIn(pin, {1, 2, 3, 9, 10, 11}) ? kGeneratorSlot : pin == 7 ? kAnalyzerSlot : 0;
      break;
    case 2:
      keyword = ":OUTPut";
      slot = PinIn(pin, {1, 2, 10, 11}) ? kGeneratorSlot : PinIn(pin, {7, 8}) ? kAnalyzerSlot : 0;
      break;
    default:
      keyword = op == 3 ? ":INPut" : ":SENSe";
      slot = PinIn(pin, {1, 2, 10}) ? kAnalyzerSlot : pin == 6 ? kGeneratorSlot : 0;
      break;
  }
  if (slot != 0) return workers_[slot];
  const Dstring command = GetParser()->ConstructCommand(HandleOf(item.header), static_cast<int>(op),
                                                        item.subCode, item.header, query ? 1 : 0);
  ReportCondition(conditions, "LUMI_APP_WORKER__KEYWORD_PINNUMBER_COMBINATION_NOT_SUPPORTED",
                  command, query ? "query" : "command", keyword, pin);
  return nullptr;
}

int LumiApplication::Set(int client, int flag, int opcode, int subcode, int mask,
                         DataParcel& suffixValues, DataParcel& arguments) {
  const Dstring handle = HandleOf(suffixValues);
  if (opcode == kLockOpCode) {
    int result = 1;
    if (subcode == kLockSubCode) result = Lock().Lock(client, flag, handle);
    if (subcode == kUnlockSubCode) result = Lock().Unlock(client, flag, handle);
    if (subcode == kBlockSubCode) result = Lock().Block(client, flag, handle);
    return result == 1 ? 0 : result;
  }
  if (const int gate = Admit(client, flag, handle); gate < 0) return gate;
  ConditionList& conditions = *ClientErrors(client);
  if (mask & kTransactionMask) transactionFlag_ = true;
  ExState state = 0;
  if ((mask & kStopGeneratorMask) && generatorPresent_)
    state = SetRunStopRequest(LumiFirmwareAccess::kGenerator, 2, conditions);
  if (state < 2 && (mask & kStopAnalyzerMask) && analyzerPresent_)
    state = std::max(state, SetRunStopRequest(LumiFirmwareAccess::kAnalyzer, 3, conditions));
  if (state >= 2) return state;

  if (mask & kAllDirtyMask) clients_->MarkAllForOthers(client);
  if (!(mask & kNotDirtyMask))
    clients_->MarkForOthers(client,
                            GetParser()->ConstructCommand(handle, opcode, subcode, suffixValues, 0));

  if (opcode == 0 || opcode > kLockOpCode) return 0;
  LumiTransActionItem item;
  item.opCode = static_cast<unsigned>(opcode);
  item.subCode = subcode;
  item.mask = mask;
  item.header = suffixValues;
  item.parameters = arguments;
  LumiTransActionAware* worker = Route(item, false, conditions);
  if (worker == nullptr) return FailWith(lumihappening::kDeviceError);
  if (worker->RouteSet(client, item, conditions) != 0) return FailWith(lumihappening::kDeviceError);
  return 0;
}

int LumiApplication::Query(int client, int flag, int opcode, int subcode, int mask,
                           DataParcel& suffixValues, DataParcel& arguments, DataParcel& output) {
  const Dstring handle = HandleOf(suffixValues);
  if (opcode == kLockOpCode) {
    output.append(DataItem(subcode == kHolderSubCode ? Lock().Holder() : Dstring()));
    return 0;
  }
  if (const int gate = Admit(client, flag, handle); gate < 0) return gate;
  ConditionList& conditions = *ClientErrors(client);
  ExState state = 0;
  if (opcode == 0) {
    if (subcode == kDirtyListSubCode) output.append(DataItem(clients_->TakeDirtyList(client)));
  } else if (opcode <= 11) {
    LumiTransActionItem item;
    item.opCode = static_cast<unsigned>(opcode);
    item.subCode = subcode;
    item.mask = mask;
    item.header = suffixValues;
    item.parameters = arguments;
    LumiTransActionAware* worker = Route(item, true, conditions);
    state = worker != nullptr ? worker->Query(item, output, conditions) : 2;
  }
  const ExState end = EndCommand();
  if (state != 0 || end != 0) return FailWith(lumihappening::kDeviceError);
  return 0;
}

// Check of every item, the firmware check, one Refresh per worker, Execute of every item.
ExState LumiApplication::RunQueue(ConditionList& conditions, bool begun) {
  if (queue_->BreaksOnlyCommandRule())
    return ReportCondition(conditions, "KESS_ONLY_ONE_CMD_IN_PROGRAM_MSG_ALLOWED");
  std::vector<LumiTransActionItem>& items = queue_->Items();
  ExState worst = 0;
  for (LumiTransActionItem& item : items) {
    worst = std::max(worst, item.worker->Check(item, conditions));
    if (worst >= 2) return worst;
  }
  if (begun) worst = std::max(worst, access_.CheckTransaction(conditions));
  if (worst >= 2) return worst;
  std::vector<LumiTransActionAware*> refreshed;
  for (LumiTransActionItem& item : items) {
    if (std::find(refreshed.begin(), refreshed.end(), item.worker) != refreshed.end()) continue;
    refreshed.push_back(item.worker);
    worst = std::max(worst, item.worker->Refresh(item, conditions));
    if (worst >= 2) return worst;
  }
  for (LumiTransActionItem& item : items) {
    worst = std::max(worst, item.worker->Execute(item, conditions));
    if (worst >= 2) return worst;
  }
  return worst;
}

int LumiApplication::CompleteTransaction(int client, const Dstring&) {
  currentClient_ = client;
  ConditionList& conditions = *ClientErrors(client);
  const bool begun = transactionFlag_;
  ExState worst = begun ? access_.BeginTransaction(conditions) : 0;
  if (worst < 2 && (queue_->OwnedBy(client) || queue_->Items().empty()))
    worst = std::max(worst, RunQueue(conditions, begun));
  const bool ran = worst < 2;
  std::vector<int> stopped;
  if (ran) {
    clients_->CommitOthers(client);
    worst = std::max(worst, StopRequestedModules(stopped, conditions));
  } else {
    clients_->DiscardOthers(client);
  }
  if (begun) {
    worst = std::max(worst, worst < 2 ? access_.EndTransaction(conditions, 0)
                                      : access_.AbortTransaction(conditions));
  }
  if (worst < 2) worst = std::max(worst, UpdateSequencers(0, conditions));
  if (ran) worst = std::max(worst, RestartRequestedModules(stopped, conditions));
  if (analyzerPresent_) worst = std::max(worst, SynchroniseAnalyzer(conditions));
  if (worst < 2) fetch_->Wake();
  queue_->Release(client);
  transactionFlag_ = false;
  int result = 0;
  if (worst != 0 && conditions.length() != 0) result = FailWith(lumihappening::kExecutionError);
  EndCommand();
  return result;
}

void LumiApplication::AbortTransaction(int client) {
  queue_->Release(client);
  transactionFlag_ = false;
  clients_->DiscardOthers(client);
  Lock().ReleaseHold();
}

ExState LumiApplication::EndCommand() {
  const bool wait = fetchRestart_;
  fetchRestart_ = false;
  Lock().ReleaseHold();
  return wait ? WaitForMeasurementStop() : 0;
}

// Polls the modules every 100 ms until neither is busy or one of them fails.
ExState LumiApplication::WaitForMeasurementStop() {
  if (!generatorPresent_ && !analyzerPresent_) return 0;
  ConditionList& conditions = *ClientErrors(currentClient_);
  ExState worst = 0;
  for (;;) {
    bool busy = false;
    if (generatorPresent_) worst = std::max(worst, generator_->IsBusy(busy, conditions));
    if (!busy && analyzerPresent_) worst = std::max(worst, analyzer_->IsBusy(busy, conditions));
    if (!busy || worst >= 2) return worst;
    PortableSleepMS(100);
  }
}

// Stops the analyzer, then the generator, when the transaction asks for it; stopped lists them.
ExState LumiApplication::StopRequestedModules(std::vector<int>& stopped, ConditionList& conditions) {
  ExState worst = 0;
  for (int kind : {LumiFirmwareAccess::kAnalyzer, LumiFirmwareAccess::kGenerator}) {
    const bool present = kind == LumiFirmwareAccess::kAnalyzer ? analyzerPresent_ : generatorPresent_;
    if (!present) continue;
    unsigned long request = 0;
    worst = std::max(worst, access_.GetPropertyUInt(prNameLUMI_RUN_STOP_REQUEST,
                                                    LumiFirmwareAccess::UserPortOf(kind), request,
                                                    conditions, 1));
    if (request == 0) continue;
    worst = std::max(worst, access_.StopModule(kind, conditions));
    stopped.push_back(kind);
  }
  return worst;
}

// Restarts what was stopped, the generator first, and withdraws both requests.
ExState LumiApplication::RestartRequestedModules(const std::vector<int>& stopped,
                                               ConditionList& conditions) {
  ExState worst = 0;
  for (int kind : {LumiFirmwareAccess::kGenerator, LumiFirmwareAccess::kAnalyzer})
    if (std::find(stopped.begin(), stopped.end(), kind) != stopped.end())
      worst = std::max(worst, access_.RestartModule(kind, conditions));
  return std::max(worst, ClearRunStopRequests(conditions));
}

ExState LumiApplication::SetRunStopRequest(int kind, unsigned long value,
                                           ConditionList& conditions) {
  const bool present = kind == LumiFirmwareAccess::kGenerator   ? generatorPresent_
                       : kind == LumiFirmwareAccess::kAnalyzer ? analyzerPresent_
                                                                : false;
  if (!present) return 0;
  const ExState state = access_.SetPropertyItemBypass(
      prNameLUMI_RUN_STOP_REQUEST, LumiFirmwareAccess::UserPortOf(kind), DataItem(value), conditions);
  return std::max(state, 0);
}

ExState LumiApplication::ClearRunStopRequests(ConditionList& conditions) {
  return std::max(SetRunStopRequest(LumiFirmwareAccess::kGenerator, 0, conditions),
                  SetRunStopRequest(LumiFirmwareAccess::kAnalyzer, 0, conditions));
}

// A synchronised analyzer that still asks for synchronisation (and counts no gated bursts) gets
// its synchronisation event, then the request is withdrawn.
ExState LumiApplication::SynchroniseAnalyzer(ConditionList& conditions) {
  const Dstring port = LumiFirmwareAccess::UserPortOf(LumiFirmwareAccess::kAnalyzer);
  unsigned long required = 0, synchronised = 0, burst = 0;
  ExState worst = access_.GetPropertyUInt(prNameS2349_LUMI_SYNC_REQUIRED, port, required, conditions);
  worst = std::max(worst, access_.GetPropertyUInt(prNameS2349_LUMI_SYNC_STATE, port, synchronised,
                                                  conditions));
  worst = std::max(worst, access_.GetPropertyUInt(prNameS2349_LUMI_GATE_BURST, port, burst,
                                                  conditions));
  if (worst >= 2 || required == 0 || synchronised == 0 || burst != 0) return worst;
  worst = std::max(worst, access_.SetPropertyItemCommitted(prNameS2349_LUMI_SYNC_EVENT, port,
                                                           DataItem(1ul), conditions));
  return std::max(worst, access_.SetPropertyItemCommitted(prNameS2349_LUMI_SYNC_REQUIRED, port,
                                                          DataItem(0ul), conditions));
}

void LumiApplication::Enqueue(int client, LumiTransActionAware* worker,
                              const LumiTransActionItem& item, bool uncounted) {
  LumiTransActionItem queued = item;
  queued.reserved = 0;
  queued.worker = worker;
  queue_->Append(client, queued, uncounted);
}

int LumiApplication::CallVC(int client, int flag, int, int, DataParcel& suffixValues, Dstring&) {
  return Unsupported(client, flag, suffixValues, "LUMI_APP_FRAME__NO_SUPPORT_FOR_VALUE_COUPLING");
}

int LumiApplication::CallRC(int client, int flag, int, int, DataParcel& suffixValues, Dstring&) {
  return Unsupported(client, flag, suffixValues, "LUMI_APP_FRAME__NO_SUPPORT_FOR_RANGE_COUPLING");
}

int LumiApplication::CallSR(int client, int flag, int, int, DataParcel& suffixValues, Dstring&) {
  return Unsupported(client, flag, suffixValues, "LUMI_APP_FRAME__NO_SUPPORT_FOR_SUFFIX_RANGE");
}

int LumiApplication::Unsupported(int client, int flag, const DataParcel& suffixValues,
                                 const char* token) {
  if (const int gate = Admit(client, flag, HandleOf(suffixValues)); gate < 0) return gate;
  ReportCondition(*ClientErrors(client), token);
  Lock().ReleaseHold();
  return 1;
}
