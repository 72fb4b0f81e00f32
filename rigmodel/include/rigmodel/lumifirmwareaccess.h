// lumifirmwareaccess.h - the serial tester's firmware session and its module run control
#pragma once

#include "basetypes/dstring.h"
#include "basetypes/exstate.h"
#include "basetypes/mutex.h"

class ConditionList;
class DataItem;
class DataParcel;
class DstringList;
class FirmwareInterface;
class KESS_DBInterface;
class STSetting;
enum FwIoMode : int;
enum McLikeOpcodes : int;

// Receives the happenings of the module restarts (122 generator, 120 analyzer).
class LumiHappeningSink {
public:
  virtual ~LumiHappeningSink() = default;
  virtual void ReportHappening(int happening) = 0;
};

// The serial tester's one door to the firmware core: its session, the recursive mutex that
// serialises the session's use, and the run state of generator and analyzer. A transaction
// holds the mutex from BeginTransaction to EndTransaction or AbortTransaction.
//   LumiFirmwareAccess access(&firmware, &sink);
//   access.AllocateSystem(&database, conditions);
//   access.StopModule(LumiFirmwareAccess::kGenerator, conditions);
//   ... change settings ...
//   access.RestartModule(LumiFirmwareAccess::kGenerator, conditions);
class LumiFirmwareAccess {
public:
  static constexpr const char* kSystemName = "S275XA";
  static constexpr int kGenerator = 2;
  static constexpr int kAnalyzer = 5;
  static constexpr int kNotStarted = 0, kStopped = 1, kRunning = 2;

  LumiFirmwareAccess(FirmwareInterface* firmware, LumiHappeningSink* happenings);
  LumiFirmwareAccess(const LumiFirmwareAccess&) = delete;
  LumiFirmwareAccess& operator=(const LumiFirmwareAccess&) = delete;

  ExState BeginTransaction(ConditionList& conditions);
  ExState CheckTransaction(ConditionList& conditions);
  ExState AbortTransaction(ConditionList& conditions);
  ExState EndTransaction(ConditionList& conditions, int mode = 0);

  // Mode 0 reads the current value, 1 the open transaction's new value, others nothing.
  ExState GetProperty(const Dstring& name, const Dstring& signal, DataParcel& value,
                      ConditionList& conditions, int mode = 0);
  ExState GetPropertyItem(const Dstring& name, const Dstring& signal, DataItem& item,
                          ConditionList& conditions, int mode = 0);
  ExState GetPropertyUInt(const Dstring& name, const Dstring& signal, unsigned long& value,
                          ConditionList& conditions, int mode = 0);
  ExState GetPropertyFloat(const Dstring& name, const Dstring& signal, float& value,
                           ConditionList& conditions, int mode = 0);
  ExState GetPropertyDouble(const Dstring& name, const Dstring& signal, double& value,
                            ConditionList& conditions, int mode = 0);
  ExState GetPropertyString(const Dstring& name, const Dstring& signal, Dstring& value,
                            ConditionList& conditions, int mode = 0);
  // Inside the caller's open transaction.
  ExState SetProperty(const Dstring& name, const Dstring& signal, const DataParcel& value,
                      ConditionList& conditions);
  ExState SetPropertyItem(const Dstring& name, const Dstring& signal, const DataItem& item,
                          ConditionList& conditions);
  // In a transaction of their own.
  ExState SetPropertyCommitted(const Dstring& name, const Dstring& signal,
                               const DataParcel& value, ConditionList& conditions, int mode = 0);
  ExState SetPropertyItemCommitted(const Dstring& name, const Dstring& signal,
                                   const DataItem& item, ConditionList& conditions,
                                   int mode = 0);
  // Written at once, past any transaction; a negative state counts as 0.
  ExState SetPropertyBypass(const Dstring& name, const Dstring& signal, const DataParcel& value,
                            ConditionList& conditions);
  ExState SetPropertyItemBypass(const Dstring& name, const Dstring& signal,
                                const DataItem& item, ConditionList& conditions);

  ExState SetIoMode(FwIoMode mode, ConditionList& conditions);
  ExState GetIoMode(FwIoMode& mode, ConditionList& conditions);
  ExState SetTimeOutEnabled(unsigned long enabled, ConditionList& conditions);
  ExState GetTimeOutEnabled(unsigned long& enabled, ConditionList& conditions);
  ExState SetGoAgainLoopDelay(float seconds, ConditionList& conditions);
  ExState GetGoAgainLoopDelay(float& seconds, ConditionList& conditions);
  ExState SetErrorCheckFlag(int flag, ConditionList& conditions);
  ExState GetErrorCheckFlag(int& flag, ConditionList& conditions);

  ExState ListSignals(DstringList& names, ConditionList& conditions);
  ExState ListModules(DstringList& names, ConditionList& conditions);
  ExState ListModuleInfo(const Dstring& module, DstringList& info, ConditionList& conditions);
  ExState ListModulePins(const Dstring& module, DstringList& names, ConditionList& conditions);

  ExState McFunctions(McLikeOpcodes opcode, const DataParcel& in, ConditionList& conditions);
  ExState McFunctions(McLikeOpcodes opcode, const DataParcel& in, DataParcel& out,
                      ConditionList& conditions);
  ExState GetPPNSecrets(DataParcel& out, DataParcel& second, ConditionList& conditions);
  ExState StoreSetting(STSetting* setting, ConditionList& conditions);
  ExState RecallSetting(STSetting* setting, ConditionList& conditions);
  ExState ResetSystem(ConditionList& conditions);

  // Kind 2 generator, 5 analyzer: its run state, 0 for an absent module or other kinds.
  int RunState(int kind) const;
  int StopDepth(int kind) const;
  ExState StopModule(int kind, ConditionList& conditions);
  // A negative frequency checks the clock against the data frequency; 0 or more sets it.
  ExState StartModule(int kind, ConditionList& conditions, double frequency, bool& failed);
  ExState RestartModule(int kind, ConditionList& conditions);
  ExState ModulePresence(int kind, int& result, ConditionList& conditions);

  // Opens the session, allocates and connects "S275XA", then resets it hard; a failed start
  // frees the system and closes the session.
  ExState AllocateSystem(KESS_DBInterface* database, ConditionList& conditions);
  // The allocation without the hard reset.
  ExState ConnectSystem(KESS_DBInterface* database, ConditionList& conditions);
  ExState DefineConnectorNames(ConditionList& conditions);
  // Gives the system back and closes the session (a start that failed after the allocation).
  void CloseSession(ConditionList& conditions);
  ExState HardReset(ConditionList& conditions);

  // The user name of a firmware signal, nullptr for a signal without one.
  static const char* UserNameOf(const Dstring& signal);
  // The data connector's user name of a module kind: "PG Data Out" (2) or "ED Data In" (5).
  static const char* UserPortOf(int kind);
  // Whether a clock runs within 0.1 % of the data frequency.
  static bool ClockMatches(double clock, double data);

  int AnalyzerStopFlag() const { return analyzerStopFlag_; }
  void SetAnalyzerStopFlag(int flag) { analyzerStopFlag_ = flag; }
  bool SystemAllocated() const { return systemAllocated_ != 0; }
  const Dstring& MasterSignal() const { return masterSignal_; }
  unsigned short Session() const { return session_; }
  // The lock of the session, for work that must not interleave with a transaction.
  Mutex& SessionMutex() { return mutex_; }

private:
  struct Module;
  // The state given, with the session's conditions appended when it is nonzero.
  ExState Collect(ExState state, ConditionList& conditions);
  ExState CommitOne(const Dstring& name, const Dstring& signal, const DataParcel& value,
                    ConditionList& conditions, int mode);
  ExState StoreOrRecall(bool store, STSetting* setting, ConditionList& conditions);
  ExState StartProcedure(const Module& module, ConditionList& conditions, double frequency,
                         bool& failed);
  bool Present(int kind);

  LumiHappeningSink* happenings_;
  int generatorRunState_ = kNotStarted;
  int analyzerRunState_ = kNotStarted;
  int generatorStopDepth_ = 0;
  int analyzerStopDepth_ = 0;
  FirmwareInterface* firmware_;
  unsigned short session_ = 0;
  unsigned char systemAllocated_ = 0;
  Dstring masterSignal_;
  Mutex mutex_;
  int analyzerStopFlag_ = 0;
};
