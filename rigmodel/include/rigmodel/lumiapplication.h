// lumiapplication.h - the serial tester application: lock, routing, transactions, client records
#pragma once

#include <memory>
#include <vector>

#include "rigmodel/instpaserapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "rigmodel/vyrinstrument.h"

class FirmwareInterface;
class KESS_DBInterface;
class LumiAnalyzer;
class LumiClientTable;
class LumiDiagnostic;
class LumiFetch;
class LumiGenerator;
class LumiInterfaceLock;
class LumiMassMemory;
class LumiSettingMgr;
class LumiStatus;
class LumiSystem;
class LumiTest;
class LumiTransActionAware;
class LumiTransActionQueue;
struct LumiTransActionItem;
class STLibClientMgr;
struct ZarvShr;

// The one application behind every serial tester handle: the meta application creates it when
// the system description holds exactly the system "S275XA", and every client's serial tester
// handle becomes a second name of "_S275XA". A command passes the client lock, is routed by
// op code (and for SOURce, OUTPut, INPut and SENSe by the pin) to a worker, and set commands
// run at the end of the program message in one firmware transaction. Each client has its error
// list, its dirty list (DLIst?) and its status registers, fed by reported happenings.
//   LumiApplication lumi(&firmware, &parser, &clientManager);
//   lumi.Startup(0, "_S275XA", "S275XA", "S275XA", &state, conditions);
//   parser.Call(client, ":_S275XA:*IDN?", answer);
class LumiApplication : public InstPaserApplication, private LumiHappeningSink {
public:
  // Worker slots: the op codes 5 to 11 name their own slot; the modules take op codes 1 to 4.
  enum WorkerSlot : int {
    kGeneratorSlot = 1,
    kAnalyzerSlot = 2,
    kFetchSlot = 5,
    kMassMemorySlot = 6,
    kStatusSlot = 7,
    kSystemSlot = 8,
    kTestSlot = 9,
    kDiagnosticSlot = 10,
    kSettingSlot = 11,
    kSlotCount = 12
  };

  LumiApplication(FirmwareInterface* firmware, ParserClass* parser,
                  STLibClientMgr* clientManager);
  ~LumiApplication() override;

  // Builds the tree under handle, binds the database, allocates and starts the system; on a
  // tree that cannot be built the state word becomes -8.
  ExState Startup(int client, const Dstring& handle, const Dstring& applicationName,
                  const Dstring& systemName, int* stateWord, ConditionList& conditions) override;
  // A client's handle became a second name of the shared one: the client gets its record.
  void AddHandle(int client, const Dstring& handle) override;

  void ClientDied(int client, const Dstring& handle) override;
  void AppendErrors(int client, ConditionList& conditions) override;
  ConditionList* ClientErrors(int client) override;
  unsigned long GetAppData() override;
  void SetAppData(unsigned long data) override;
  int BeginTransaction(int client) override;
  int CompleteTransaction(int client, const Dstring& handleName) override;
  void AbortTransaction(int client) override;
  int Set(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
          DataParcel& arguments) override;
  int Query(int client, int flag, int opcode, int subcode, int mask, DataParcel& suffixValues,
            DataParcel& arguments, DataParcel& output) override;
  int CallVC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallRC(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int CallSR(int client, int flag, int opcode, int subcode, DataParcel& suffixValues,
             Dstring& text) override;
  int RegisterCallBackFct(VyrHostCallback callback) override;
  // The last serial tester handle goes: withdraws it, stores the setting, stops the modules.
  int ReleaseHandle(int client, const Dstring& handle, ConditionList& conditions) override;
  // One of the client's handles goes while others remain: the client's record goes.
  void ForgetHandle(int client, const Dstring& handle) override;

  // Puts a worker into a slot (not owned); later workers replace the start-up ones.
  void PlugWorker(WorkerSlot slot, LumiTransActionAware* worker);
  // Queues an item for worker on behalf of client.
  void Enqueue(int client, LumiTransActionAware* worker, const LumiTransActionItem& item,
               bool uncounted);

  // Reports a happening to every client's status registers.
  void Report(int code);
  // Happening 31, after SYSTem:ERRor? emptied a list.
  void ReportErrorQueueEmpty();
  // The status registers of the client whose command runs now; null when it has no record.
  ZarvShr* CurrentStatusQueue();
  // Empties every client's error list (before a recall or reset).
  void ClearConditionLists();
  // The client whose command runs now (commands of all clients are serialised).
  int CurrentClient() const { return currentClient_; }
  // A set command of the running message asked for a firmware transaction.
  bool TransactionOpen() const { return transactionFlag_; }

  // *WAI and *OPC?: a running measurement must end before the command ends. *OPC: operation
  // complete (happening 80) once every module is idle. Without measurement workers no module
  // is ever busy.
  void RequestMeasurementStop();
  void RequestFetchStop();

  bool GeneratorPresent() const { return generatorPresent_; }
  bool AnalyzerPresent() const { return analyzerPresent_; }
  LumiFirmwareAccess& FirmwareAccess() { return access_; }
  // The settings database of the system, where the module segments live.
  KESS_DBInterface& Database() { return *database_; }
  LumiInterfaceLock& InterfaceLock() { return *interfaceLock_; }
  LumiSystem& System() { return *system_; }
  // The worker of *SAV, *RCL and *RST, with which workers register their own setting parts.
  LumiSettingMgr& Settings() { return *settings_; }
  // The module objects; each answers for an absent module with its own condition.
  LumiGenerator& Generator() { return *generator_; }
  LumiAnalyzer& Analyzer() { return *analyzer_; }
  LumiDiagnostic& Diagnostic() { return *diagnostic_; }
  // The fetch worker: its thread, the shared result table and the result stream.
  LumiFetch& Fetch() { return *fetch_; }

  // Kind 2 generator, 5 analyzer: writes the run-stop request past the transaction; nonzero
  // stops the module before the transaction's execution and restarts it afterwards.
  ExState SetRunStopRequest(int kind, unsigned long value, ConditionList& conditions);
  ExState ClearRunStopRequests(ConditionList& conditions);

  // The host callback: GPIB address (16 read, 17 write) and the client's status stream (18).
  ExState SetGpibAddress(unsigned long address, ConditionList& conditions);
  ExState GetGpibAddress(unsigned long& address, ConditionList& conditions);
  void* GetClientStream(int client);

  // Brings a changed pattern to both modules' sequencers: each prepares its program (start 1:
  // the first programs after start-up), then the user commands, the detect word, the segment
  // downloads and the programs are written, each step in a transaction of its own.
  ExState UpdateSequencers(int start, ConditionList& conditions);

  // What the system worker asks of the application without reaching into it.
  Dstring HeaderList(ConditionList& conditions);

private:
  void ReportHappening(int happening) override { Report(happening); }

  ExState RegisterTree(int client, const Dstring& handle, ConditionList& conditions);
  ExState StartWorkers(ConditionList& conditions);
  // The pattern workers of generator and analyzer follow each other while tracking; each
  // loads its module's selected pattern.
  ExState PreparePatternWorkers(ConditionList& conditions);
  // The worker of an op code (and pin for 1 to 4), or null with the pin condition added.
  LumiTransActionAware* Route(const LumiTransActionItem& item, bool query,
                              ConditionList& conditions);
  ExState RunQueue(ConditionList& conditions, bool begun);
  ExState StopRequestedModules(std::vector<int>& stopped, ConditionList& conditions);
  ExState RestartRequestedModules(const std::vector<int>& stopped, ConditionList& conditions);
  ExState SynchroniseAnalyzer(ConditionList& conditions);
  // Clears the fetch-restart flag, gives up the calling thread's hold and, when a measurement
  // stop was requested, waits until the modules are idle.
  ExState EndCommand();
  ExState WaitForMeasurementStop();
  int FailWith(int errorHappening);
  int Unsupported(int client, int flag, const DataParcel& suffixValues, const char* token);
  // Admits a command through the client lock; while another client holds the firmware
  // session (SYSTem:INTerface:LOCK) the command waits here without the lock's hold.
  int Admit(int client, int flag, const Dstring& handle);
  ExState CallHost(unsigned long code, DataParcel& data, ConditionList& conditions);

  unsigned long applicationValue_ = 0;
  std::unique_ptr<KESS_DBInterface> database_;
  // Before the workers, which may still name it as they go.
  std::unique_ptr<LumiSettingMgr> settings_;
  bool transactionFlag_ = false;
  LumiFirmwareAccess access_;
  std::unique_ptr<LumiClientTable> clients_;
  std::unique_ptr<LumiTransActionQueue> queue_;
  std::unique_ptr<LumiInterfaceLock> interfaceLock_;
  std::unique_ptr<LumiTransActionAware> unavailable_;
  std::unique_ptr<LumiStatus> status_;
  std::unique_ptr<LumiSystem> system_;
  // Declared before the modules, which unregister from it as they go.
  std::unique_ptr<LumiFetch> fetch_;
  std::unique_ptr<LumiGenerator> generator_;
  std::unique_ptr<LumiAnalyzer> analyzer_;
  std::unique_ptr<LumiDiagnostic> diagnostic_;
  std::unique_ptr<LumiMassMemory> massMemory_;
  std::unique_ptr<LumiTest> test_;
  LumiTransActionAware* workers_[kSlotCount] = {};
  VyrHostCallback callback_ = nullptr;
  bool fetchRestart_ = false;
  int currentClient_ = 0;
  bool generatorPresent_ = false;
  bool analyzerPresent_ = false;
};
