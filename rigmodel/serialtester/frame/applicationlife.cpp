// applicationlife.cpp - start-up, clients, handles, happenings and host callback of the serial tester
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "lumi_language.h"
#include "serialtester/frame/clienttable.h"
#include "serialtester/diagnostics/diagnostic.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/frame/happenings.h"
#include "serialtester/frame/interfacelock.h"
#include "serialtester/frame/massmemory.h"
#include "serialtester/modules/module.h"
#include "serialtester/frame/status.h"
#include "serialtester/frame/statusmodel.h"
#include "serialtester/settings/settingmgr.h"
#include "serialtester/frame/system.h"
#include "serialtester/diagnostics/selftest.h"
#include "serialtester/frame/uniformworker.h"
#include "parser/parserclass.h"
#include "rigmodel/clientlock.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumitransaction.h"
#include "settingsdb/kessdbinterface.h"
#include "zarvrt/zarvshr.h"

namespace {

constexpr unsigned long kGetGpibAddress = 16, kSetGpibAddress = 17, kClientStream = 18;
constexpr unsigned long kMaxGpibAddress = 31;
constexpr unsigned long kRecordCount = 1536;

}  // namespace

LumiApplication::LumiApplication(FirmwareInterface* firmware, ParserClass* parser,
                                 STLibClientMgr* clientManager)
    : InstPaserApplication(parser),
      database_(new KESS_DBInterface(clientManager)),
      settings_(new LumiSettingMgr(this, database_.get())),
      access_(firmware, this),
      clients_(new LumiClientTable),
      queue_(new LumiTransActionQueue),
      interfaceLock_(new LumiInterfaceLock(access_.SessionMutex())),
      unavailable_(new LumiUniformWorker(this)),
      status_(new LumiStatus(this)),
      system_(new LumiSystem(this)),
      fetch_(new LumiFetch(this)),
      generator_(new LumiGenerator(this)),
      analyzer_(new LumiAnalyzer(this)),
      diagnostic_(new LumiDiagnostic(this, system_.get())),
      massMemory_(new LumiMassMemory(this)),
      test_(new LumiTest(this)) {
  std::fill(std::begin(workers_), std::end(workers_), unavailable_.get());
  workers_[kGeneratorSlot] = generator_.get();
  workers_[kAnalyzerSlot] = analyzer_.get();
  workers_[kStatusSlot] = status_.get();
  workers_[kSystemSlot] = system_.get();
  workers_[kSettingSlot] = settings_.get();
  workers_[kDiagnosticSlot] = diagnostic_.get();
  workers_[kMassMemorySlot] = massMemory_.get();
  workers_[kTestSlot] = test_.get();
  workers_[kFetchSlot] = fetch_.get();
}

LumiApplication::~LumiApplication() = default;

void LumiApplication::PlugWorker(WorkerSlot slot, LumiTransActionAware* worker) {
  if (slot > 0 && slot < kSlotCount && slot != 3 && slot != 4)
    workers_[slot] = worker != nullptr ? worker : unavailable_.get();
}

// The generated tree, then SOURce:OUTPut:[STATe], which the tree leaves to the code.
ExState LumiApplication::RegisterTree(int client, const Dstring& handle,
                                      ConditionList& conditions) {
  ExState worst = RegisterHandleAndTree(client, handle, lumi_language, conditions);
  if (worst >= 2) return worst;
  ParserClass& parser = *GetParser();
  const Dstring source = Dstring(":") + handle + ":SOUR";
  const auto step = [&](ExState state) {
    worst = std::max(worst, state);
    return worst < 2;
  };
  step(parser.SetRefNode(source.c_str(), conditions)) &&
      step(parser.AddNode("OUTPut", 0, 0, conditions)) &&
      step(parser.SetRefNode("OUTP", conditions)) &&
      step(parser.AddNode("STATe", 1, 0, conditions)) &&
      step(parser.SetRefNode("STAT", conditions)) &&
      step(parser.SetFunction(ParserClass::COMMAND_FUNCTION, this, 1, 47, 6, conditions)) &&
      step(parser.AddInputFormat(ParserClass::COMMAND_PARAMETER, ParserClass::IN_CHARACTER,
                                 "OFF ON", ParserClass::DT_UINT32, conditions)) &&
      step(parser.AddInputFormat(ParserClass::COMMAND_ALTERNATIVE, ParserClass::IN_DECIMAL,
                                 nullptr, ParserClass::DT_UINT32, conditions)) &&
      step(parser.SetFunction(ParserClass::QUERY_FUNCTION, this, 1, 47, 0, conditions)) &&
      step(parser.AddOutputFormat(ParserClass::QUERY_PARAMETER, ParserClass::OUT_NR1, nullptr,
                                  conditions));
  if (worst >= 2) parser.UnregisterApplicationHandle(client, handle, conditions);
  return worst;
}

ExState LumiApplication::Startup(int client, const Dstring& handle, const Dstring&,
                                 const Dstring& systemName, int* stateWord,
                                 ConditionList& conditions) {
  ExState worst = RegisterTree(client, handle, conditions);
  if (worst >= 2) {
    *stateWord = kErrLanguageSetUpFailed;
    return worst;
  }
  worst = std::max(worst, database_->InitKessIntf(systemName, conditions));
  if (worst < 2) {
    AddHandle(client, handle);
    worst = std::max(worst, access_.AllocateSystem(database_.get(), conditions));
  }
  if (worst < 2) {
    worst = std::max(worst, access_.DefineConnectorNames(conditions));
    if (worst < 2) worst = std::max(worst, StartWorkers(conditions));
    if (worst >= 2) access_.CloseSession(conditions);
  }
  // A failed start leaves no handle that leads to the application the caller deletes.
  if (worst >= 2) {
    GetParser()->UnregisterApplicationHandle(client, handle, conditions);
    clients_->Remove(client);
  }
  return worst;
}

// The workers start under the session's lock, so that no command reaches a half-made worker.
ExState LumiApplication::StartWorkers(ConditionList& conditions) {
  MutexHold hold(access_.SessionMutex());
  int presence = 0;
  ExState worst = access_.ModulePresence(LumiFirmwareAccess::kGenerator, presence, conditions);
  generatorPresent_ = presence == LumiFirmwareAccess::kGenerator;
  worst = std::max(worst, access_.ModulePresence(LumiFirmwareAccess::kAnalyzer, presence,
                                                 conditions));
  analyzerPresent_ = presence == LumiFirmwareAccess::kAnalyzer;
  if (worst >= 2) return worst;
  // The workers join the setting's participants as they start: the modules' workers first,
  // then the system.
  worst = std::max(worst, generator_->InitGenerator(conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, analyzer_->InitAnalyzer(conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, system_->Startup(conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, PreparePatternWorkers(conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, fetch_->StartThread(conditions));
  if (worst < 2) worst = std::max(worst, test_->ReadOverheatState(conditions));
  if (worst < 2) worst = std::max(worst, diagnostic_->CollectModules(conditions));
  // The recalled (or reset) setting is what the sequencers' first programs must play.
  if (worst < 2) worst = std::max(worst, settings_->PowerOnRecall(conditions));
  if (worst < 2) worst = std::max(worst, UpdateSequencers(1, conditions));
  if (worst >= 2) return worst;
  worst = std::max(worst, ClearRunStopRequests(conditions));
  if (worst < 2) worst = std::max(worst, settings_->SaveCurrentSetting(conditions));
  if (worst >= 2 || !analyzerPresent_) return worst;
  const char* port = LumiFirmwareAccess::UserPortOf(LumiFirmwareAccess::kAnalyzer);
  worst = std::max(worst, access_.SetPropertyItemCommitted(prNameR2322_KESS_REC_MODE, port,
                                                           DataItem(Dstring(paramKessRecModeCcap)),
                                                           conditions));
  if (worst >= 2) return worst;
  return std::max(worst, access_.SetPropertyItemCommitted(prNameR2322_KESS_REC_CNT, port,
                                                          DataItem(kRecordCount), conditions));
}

void LumiApplication::AddHandle(int client, const Dstring&) {
  if (!clients_->Has(client)) clients_->Add(client, GetClientStream(client));
}

ConditionList* LumiApplication::ClientErrors(int client) {
  AddHandle(client, Dstring());
  return InstPaserApplication::ClientErrors(client);
}

void LumiApplication::AppendErrors(int client, ConditionList& conditions) {
  ClientErrors(client)->append(conditions);
  Report(lumihappening::kErrorQueueNotEmpty);
  Report(lumihappening::kCommandError);
}

// A client that goes leaves nothing held: its queue, the block of its thread and the firmware
// session it may have locked for itself.
void LumiApplication::ClientDied(int client, const Dstring& handle) {
  clients_->Remove(client);
  queue_->Release(client);
  interfaceLock_->ClientGone(client);
  Lock().ReleaseHold();
  InstPaserApplication::ClientDied(client, handle);
}

void LumiApplication::ForgetHandle(int client, const Dstring&) { clients_->Remove(client); }

int LumiApplication::ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) {
  ExState worst = GetParser()->UnregisterApplicationHandle(client, handle, conditions);
  if (worst >= 2) return worst;
  clients_->Remove(client);
  worst = std::max(worst, settings_->SaveOnRelease(conditions));
  worst = std::max(worst, access_.StopModule(LumiFirmwareAccess::kAnalyzer, conditions));
  return std::max(worst, access_.StopModule(LumiFirmwareAccess::kGenerator, conditions));
}

unsigned long LumiApplication::GetAppData() { return applicationValue_; }
void LumiApplication::SetAppData(unsigned long data) { applicationValue_ = data; }

// The firmware transaction opens in CompleteTransaction.
int LumiApplication::BeginTransaction(int) { return 0; }

void LumiApplication::Report(int code) { clients_->Report(code); }

// The condition clears for every client; the current client's event is read too, so that its
// status byte no longer shows an error queue that SYSTem:ERRor? has emptied.
void LumiApplication::ReportErrorQueueEmpty() {
  Report(lumihappening::kErrorQueueEmpty);
  if (ZarvShr* queue = StatusQueue(currentClient_)) {
    uint16_t ignored = 0;
    queue->readEvent(queue, LumiStatusRegisterDef(kLumiErrorQueue), &ignored);
  }
}

ZarvShr* LumiApplication::StatusQueue(int client) { return clients_->Queue(client); }

void LumiApplication::ClearConditionLists() {
  // Only clients with a record have a list the serial tester knows of.
  for (int client : clients_->Clients()) ClientErrors(client)->length(0);
}

void LumiApplication::RequestMeasurementStop() {
  fetchRestart_ = true;
  generator_->RequestStop();
  analyzer_->RequestStop();
}

// The fetch thread reports operation complete once every module is idle.
void LumiApplication::RequestFetchStop() {
  fetch_->RequestIdleWait();
  generator_->RequestStop();
  analyzer_->RequestStop();
}

Dstring LumiApplication::HeaderList(ConditionList& conditions) {
  const Dstring path = Dstring(":") + LumiMetaHandle;
  Dstring text;
  GetParser()->ListTreeZarv(path.c_str(), ParserClass::SHOW_NAMED_HANDLE_NODES, 0x40000000,
                            0x20000000, text, conditions);
  return text;
}

int LumiApplication::RegisterCallBackFct(VyrHostCallback callback) {
  callback_ = callback;
  return 0;
}

ExState LumiApplication::CallHost(unsigned long code, DataParcel& data,
                                  ConditionList& conditions) {
  if (callback_ == nullptr) return ReportCondition(conditions, "LUMI_APP_NO_STATUS_HANDLING_AVAILABLE");
  return callback_(code, data, conditions);
}

ExState LumiApplication::SetGpibAddress(unsigned long address, ConditionList& conditions) {
  if (address > kMaxGpibAddress)
    return ReportCondition(conditions, "LUMI_APP_GPIB_ADDR_RANGE_ERROR", 0ul, kMaxGpibAddress);
  DataParcel data;
  data.append(DataItem(address));
  return CallHost(kSetGpibAddress, data, conditions);
}

ExState LumiApplication::GetGpibAddress(unsigned long& address, ConditionList& conditions) {
  DataParcel data;
  data.append(DataItem(0ul));
  const ExState state = CallHost(kGetGpibAddress, data, conditions);
  if (state < 2 && data.length() > 0) data[0].GetValue(address);
  return state;
}

void* LumiApplication::GetClientStream(int client) {
  if (callback_ == nullptr) return nullptr;
  DataParcel data;
  data.append(DataItem(static_cast<long>(client)));
  ConditionList scratch;
  if (callback_(kClientStream, data, scratch) >= 2 || data.length() == 0) return nullptr;
  unsigned long stream = 0;
  data[0].GetValue(stream);
  return reinterpret_cast<void*>(stream);
}
