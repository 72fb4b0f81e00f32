// fetch.cpp - the fetch worker's FETCh and PFETch queries and its FETCh:MEASured commands
#include "serialtester/fetch/fetch.h"

#include <algorithm>

#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/dstring.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "rigmodel/errorqueue.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/fetch/socketlist.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/modules/module.h"

namespace {

constexpr const char* kCounterPort = "ED Data In";
// Temperature states live in the momentary row of the result table, one entry for each target, so
// they can be read and set even while no module is registered.
constexpr int kFetchRow = LumiResultTable::kMomentary;
constexpr int kGeneratorTemperatureEntry = 25, kAnalyzerTemperatureEntry = 24;
// A target the caller leaves out means the analyzer in a query, but both targets in a command.
constexpr unsigned long kGeneratorTarget = 0, kAnalyzerTarget = 1, kBothTargets = 2;

// Query, Check and Execute share these sub codes, and one number can both read and write:
// kLoopAwake answers the period in Query and sets it in Check, while kLoopState is answered in
// Query and set in Execute.
enum : int {
  kBurstState = 136, kPreviousBurstState = 170, kBurstDutyCycle = 137, kPreviousDutyCycle = 171,
  kSocketConnect = 204, kSocketDisconnect = 205, kTemperatureState = 206,
  kTemperatureSource = 207, kTemperatureShutdown = 208, kMeasuredData = 209, kStop = 210,
  kFetchStart = 211, kCountersTotal = 212, kLoopState = 213, kLoopTime = 214, kLoopWait = 215,
  kLoopTicks = 216, kLoopAwake = 217, kLoopBios = 218, kLoopError = 219
};

// The state arrives as a double and is compared exactly: 0, 1 and 1000 have words of their own,
// and a 2, for example, gives the UNKNOWN word.
const char* BurstStateWord(double value) {
  if (value == 0) return "BURST_RESULT_STATE__NO_ERROR";
  if (value == 1) return "BURST_RESULT_STATE__GATE_SIGNAL_TOO_LONG";
  if (value == 1000) return "BURST_RESULT_STATE__NO_UNIQUE_48BITS_FOUND";
  return "BURST_RESULT_STATE__UNKNOWN";
}

// The index counts from 0; a parameter that was not given yields the caller's default instead of
// an error.
unsigned long Parameter(const DataParcel& parameters, unsigned long index, unsigned long otherwise) {
  return parameters.length() > index ? static_cast<unsigned long>(LumiItemNumber(parameters[index]))
                                     : otherwise;
}

// Target 2 satisfies both tests. A target above 2 satisfies neither, so SetTemperature then
// changes nothing.
bool ReachesGenerator(unsigned long target) { return target == kGeneratorTarget || target == kBothTargets; }
bool ReachesAnalyzer(unsigned long target) { return target == kAnalyzerTarget || target == kBothTargets; }

}  // namespace

// The clock is the platform's tick count until SetTickClock replaces it. No thread runs before
// StartThread is called.
LumiFetch::LumiFetch(LumiApplication* application)
    : LumiTransActionAware(application), sockets_(new LumiSocketList), clock_(PortableGetTickCount) {}

// Takes no fetch mutex itself: the helpers that need it lock it, which leaves CountersTotal free
// to call the firmware.
ExState LumiFetch::Query(LumiTransActionItem& item, DataParcel& answer, ConditionList& conditions) {
  const int sub = item.subCode;
  switch (sub) {
    case kBurstState:
    case kPreviousBurstState:
      answer.append(DataItem(Dstring(BurstStateWord(table_.GetFetchValue(sub)))));
      return 0;
    case kBurstDutyCycle:
    case kPreviousDutyCycle:
      // The duty cycles are not looked up in the table; both codes answer the not-available value.
      answer.append(DataItem(static_cast<float>(LumiResultTable::kNotAvailable)));
      return 0;
    case kSocketConnect: {
      Dstring text;
      sockets_->ListConnections(text);
      answer.append(DataItem(text));
      return 0;
    }
    case kTemperatureState:
    case kTemperatureSource:
    case kTemperatureShutdown:
      return QueryTemperature(sub, item.parameters, answer);
    case kMeasuredData: {
      Dstring text;
      table_.FormatText(text);
      answer.append(DataItem(text));
      return 0;
    }
    case kCountersTotal:
      return CountersTotal(answer, conditions);
    case kLoopState:
    case kLoopTime:
    case kLoopWait:
    case kLoopTicks:
    case kLoopAwake:
    case kLoopBios:
    case kLoopError:
      return QueryLoop(sub, answer);
    default:
      // Any sub code without a case above serves directly as the key of the table's fetch value.
      answer.append(DataItem(table_.GetFetchValue(sub)));
      return 0;
  }
}

// Reads the firmware without the fetch mutex, which no firmware call may be made under.
ExState LumiFetch::CountersTotal(DataParcel& answer, ConditionList& conditions) {
  const ExState state = FirmwareAccess().GetProperty(prNameR2322_EXT_ERR_RATE, kCounterPort,
                                                     answer, conditions);
  // A state below 2 does not end the query: a 1 is returned to the caller together with the
  // values.
  if (state >= 2) return state;
  // The first item is dropped below, so an answer of five items leaves four. A shorter one is
  // emptied, so that the caller gets the condition and no partial counters.
  if (answer.length() < 5) {
    answer.length(0);
    return ReportCondition(conditions, "LUMI_BIT_COUNT_VALUES_AVAILABLE");
  }
  answer.remove(0);
  return state;
}

ExState LumiFetch::QueryLoop(int subCode, DataParcel& answer) {
  // RunCycle holds this mutex for its whole length, so the ticks, duration and wait all belong to
  // one finished cycle; the query waits while a cycle is running.
  MutexHold hold(mutex_);
  switch (subCode) {
    case kLoopState: answer.append(DataItem(loopEnabled_ ? 1ul : 0ul)); break;
    case kLoopTime: answer.append(DataItem(duration_)); break;
    case kLoopWait: answer.append(DataItem(nextWait_.load())); break;
    case kLoopAwake: answer.append(DataItem(period_.load())); break;
    case kLoopBios: answer.append(DataItem(static_cast<unsigned long>(bios_))); break;
    case kLoopTicks:
      // Callers tell these values apart by position only, so the order must stay: start, end,
      // duration, next wait, phase.
      for (unsigned long value : {startTick_, endTick_, duration_, nextWait_.load(), phase_})
        answer.append(DataItem(value));
      break;
    default: GetErrorQueueEntry(pollConditions_, answer); break;
  }
  return 0;
}

// One target is read at a time. Target 2 reads the analyzer, and a target above 2 answers zeros.
ExState LumiFetch::QueryTemperature(int subCode, const DataParcel& parameters, DataParcel& answer) {
  const unsigned long target = Parameter(parameters, 0, kAnalyzerTarget);
  MutexHold hold(mutex_);
  unsigned long state = 0, source = 0, shutdown = 0;
  LumiModule* module = target == kGeneratorTarget ? generator_
                       : ReachesAnalyzer(target)  ? analyzer_
                                                  : nullptr;
  if (target <= kBothTargets) {
    const int entry = target == kGeneratorTarget ? kGeneratorTemperatureEntry : kAnalyzerTemperatureEntry;
    state = static_cast<unsigned long>(table_.GetValue(kFetchRow, entry));
    // Without a registered module, or with one that has no overheat record, source and shutdown
    // stay 0 while the state still comes from the table.
    if (LumiOverheat* overheat = module != nullptr ? module->Overheat() : nullptr) {
      source = overheat->fromStatus ? 1 : 0;
      shutdown = overheat->shutdownEnabled ? 1 : 0;
    }
  }
  if (subCode == kTemperatureState) {
    for (unsigned long value : {state, source, shutdown}) answer.append(DataItem(value));
  } else {
    answer.append(DataItem(subCode == kTemperatureSource ? source : shutdown));
  }
  return 0;
}

ExState LumiFetch::SetTemperature(int subCode, const DataParcel& parameters) {
  if (parameters.length() == 0) return 0;
  MutexHold hold(mutex_);
  const unsigned long first = Parameter(parameters, 0, 0);
  const unsigned long target = Parameter(parameters, 1, kBothTargets);
  // With target 2 the body runs twice, generator first; a missing module on one side does not keep
  // the other from being set.
  for (const bool generator : {true, false}) {
    if (generator ? !ReachesGenerator(target) : !ReachesAnalyzer(target)) continue;
    LumiModule* module = generator ? generator_ : analyzer_;
    LumiOverheat* overheat = module != nullptr ? module->Overheat() : nullptr;
    if (subCode == kTemperatureState) {
      // The table entry is written before the overheat test, so the state is stored even when
      // there is no module to notify.
      table_.SetValue(kFetchRow, generator ? kGeneratorTemperatureEntry : kAnalyzerTemperatureEntry,
                      static_cast<double>(first), true);
      if (overheat == nullptr) continue;
      overheat->eventPending = true;
      // The parameters are state, target, source, shutdown. The last two are optional, and leaving
      // them out keeps the present settings.
      if (parameters.length() > 2) overheat->fromStatus = Parameter(parameters, 2, 0) != 0;
      if (parameters.length() > 3) overheat->shutdownEnabled = Parameter(parameters, 3, 0) != 0;
    } else if (overheat != nullptr) {
      (subCode == kTemperatureSource ? overheat->fromStatus : overheat->shutdownEnabled) = first != 0;
    }
  }
  return 0;
}

// Despite its name this carries out the socket, temperature, period and bios commands; switching
// the loop is left to Execute.
ExState LumiFetch::Check(LumiTransActionItem& item, ConditionList& conditions) {
  const DataParcel& parameters = item.parameters;
  switch (item.subCode) {
    case kSocketConnect:
    case kSocketDisconnect: {
      // Connecting and the close pause run without the fetch mutex: a round goes on meanwhile.
      Dstring host;
      if (parameters.length() > 0) parameters[0].GetValue(host);
      const unsigned long port = Parameter(parameters, 1, 0);
      return item.subCode == kSocketConnect ? sockets_->Connect(host, port, conditions)
                                            : sockets_->Disconnect(host, port);
    }
    case kTemperatureState:
    case kTemperatureSource:
    case kTemperatureShutdown:
      return SetTemperature(item.subCode, parameters);
    case kLoopAwake: {
      const unsigned long period = Parameter(parameters, 0, 0);
      // The schedule divides by the period.
      if (period == 0) return ReportCondition(conditions, "LUMI_FETCH__LOOP_PERIOD_ZERO");
      MutexHold hold(mutex_);
      // RunCycle reads the period once, when it schedules, so a wait already running keeps its
      // length. For a cycle ending at tick 1450, a period of 200 gives a wait of 200 - 50 = 150,
      // and a period of 500 gives 500 - 450 = 50.
      period_ = period;
      return 0;
    }
    case kLoopBios: {
      MutexHold hold(mutex_);
      bios_ = Parameter(parameters, 0, 0) != 0 ? 1 : 0;
      return 0;
    }
    default:
      return 0;
  }
}

ExState LumiFetch::Execute(LumiTransActionItem& item, ConditionList&) {
  // Waits for a running cycle to finish, because the fetch thread holds this mutex from its test
  // of loopEnabled_ to the end of the cycle. The fetch mutex is not taken here, which keeps the
  // lock order.
  MutexHold session(FirmwareAccess().SessionMutex());
  if (item.subCode == kStop) loopEnabled_ = false;
  if (item.subCode == kFetchStart) loopEnabled_ = true;
  if (item.subCode == kLoopState) loopEnabled_ = Parameter(item.parameters, 0, 0) != 0;
  return 0;
}
