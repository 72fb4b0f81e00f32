// fetch.h - the serial tester's fetch worker: result queries and the periodic fetch thread
#pragma once

#include <atomic>
#include <memory>

#include "basetypes/conditionlist.h"
#include "basetypes/eventobj.h"
#include "basetypes/mutex.h"
#include "rigmodel/lumitransaction.h"
#include "serialtester/fetch/tickclock.h"
#include "serialtester/modules/resulttable.h"

class LumiModule;
class LumiSocketList;

// Runs every period: the registered modules poll into the shared result table, the table goes
// to the result stream's connections, and a pending idle wait reports operation complete once
// the modules are idle. It also answers FETCh and PFETch and carries out FETCh:MEASured and
// FETCh:SOCKet.
//   LumiFetch fetch(&application);
//   fetch.StartThread(conditions);
//   fetch.Wake();  // after a transaction: poll at once
//
// Lock order, the same on every thread: the firmware access mutex, then the fetch mutex, then
// the socket list's, the measurement's and the result table's. A cycle therefore takes the
// firmware access mutex first, and no path holding the fetch mutex calls the firmware.
class LumiFetch : public LumiTransActionAware {
public:
  static constexpr unsigned long kDefaultPeriod = 200;
  // A wait shorter than this is lengthened by one period.
  static constexpr unsigned long kShortestWait = 10;
  static constexpr unsigned long kMaxPollConditions = 50;

  explicit LumiFetch(LumiApplication* application);
  // Stops the thread and waits until it has ended.
  ~LumiFetch() override;

  ExState StartThread(ConditionList& conditions);
  // Ends the current wait early so that the next cycle follows at once.
  void Wake() { wake_.Set(); }

  void RegisterGenerator(LumiModule* module);
  void RegisterAnalyzer(LumiModule* module);
  // Forget module when it is the registered one (module destructors).
  void UnregisterGenerator(LumiModule* module);
  void UnregisterAnalyzer(LumiModule* module);
  // Operation complete is reported once every registered module is idle.
  void RequestIdleWait() { idleWait_ = true; }
  // Whether cycles come: the thread runs and the loop is enabled.
  bool Cycling() const { return threadRunning_ && loopEnabled_ && !stop_; }

  ExState Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) override;
  ExState Check(LumiTransActionItem& item, ConditionList& conditions) override;
  ExState Execute(LumiTransActionItem& item, ConditionList& conditions) override;

  // One cycle (polls, round counter, broadcast, idle test, schedule); the thread calls it each
  // period while the loop is enabled.
  void RunCycle();

  LumiResultTable& Table() { return table_; }
  LumiSocketList& Sockets() { return *sockets_; }
  void SetTickClock(LumiTickClock clock) { clock_ = clock; }
  LumiTickClock TickClock() const { return clock_; }
  unsigned long Period() const { return period_; }
  unsigned long NextWait() const { return nextWait_; }

private:
  static void ThreadMain(void* self);
  void Run();
  ExState IdleTest(bool& idle);
  ExState QueryTemperature(int subCode, const DataParcel& parameters, DataParcel& answer);
  ExState SetTemperature(int subCode, const DataParcel& parameters);
  ExState QueryLoop(int subCode, DataParcel& answer);
  ExState CountersTotal(DataParcel& answer, ConditionList& conditions);

  std::atomic<bool> stop_{false};
  std::atomic<bool> loopEnabled_{true};
  std::atomic<bool> idleWait_{false};
  std::atomic<bool> threadRunning_{false};
  std::atomic<unsigned long> period_{kDefaultPeriod};
  unsigned long duration_ = 0;
  std::atomic<unsigned long> nextWait_{kDefaultPeriod};
  unsigned long endTick_ = 0, startTick_ = 0, phase_ = 0;
  unsigned char bios_ = 0;
  EventObj wake_;
  EventObj done_;
  LumiResultTable table_;
  std::unique_ptr<LumiSocketList> sockets_;
  Mutex mutex_;
  LumiModule* analyzer_ = nullptr;
  LumiModule* generator_ = nullptr;
  ConditionList pollConditions_;
  unsigned long pollCounter_ = 0;
  LumiTickClock clock_;
};
