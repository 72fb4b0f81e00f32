// generator.cpp - the serial tester generator's poll: status, delay control, temperature, clock
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/firmware/itemnumber.h"
#include "serialtester/modules/module.h"
#include "serialtester/modules/resulttable.h"

namespace {

// Every firmware property this poll reads or writes is addressed on this output; run state, start
// and stop go by module kind instead.
constexpr const char* kDataOut = "PG Data Out";
constexpr int kRow = LumiResultTable::kMomentary;

// Status record items and momentary-row entries the poll uses.
constexpr unsigned long kStatusItems = 11;
// Indexes into status_, which ReadStatus fills up to kStatusItems entries, so item 10 exists even
// after a short or failed read.
constexpr unsigned long kClockLossA = 2, kClockLossB = 5, kFrequencyItem = 8,
                        kTemperatureItem = 9, kDelayControlItem = 10;
constexpr int kFrequencyLowEntry = 5, kDelayControlEntry = 17, kFrequencyEntry = 30,
              kClockLossEntry = 34;

// Happenings reported to the clients' status registers.
constexpr int kDelayControlOn = 109, kDelayControlOff = 108, kTemperatureChanged = 114,
              kClockLost = 122, kClockPresent = 123;

constexpr unsigned long kExternalClock = 1;

}  // namespace

// Until a first poll has ended, the last frequency is so large that any ordinary one lies below
// 0.999 of it. WatchClock therefore suppresses a first restart on an external clock.
LumiGenerator::LumiGenerator(LumiApplication* application)
    : LumiModule(application), lastFrequency_(9.91e37) {}

// Runs even if InitGenerator never registered this object, so UnregisterGenerator has to cope with
// an unknown generator.
LumiGenerator::~LumiGenerator() { Application()->Fetch().UnregisterGenerator(this); }

// The mapper is given a pointer to delayControl_, the same object WatchDelayControl reads and
// changes. An absent module can still return a state below 2, so the kind is checked as well
// before polling is set up.
ExState LumiGenerator::InitGenerator(ConditionList& conditions) {
  const ExState state = InitModule(LumiFirmwareAccess::kGenerator, &delayControl_, conditions);
  if (state < 2 && ModuleKind() == LumiFirmwareAccess::kGenerator)
    Application()->Fetch().RegisterGenerator(this);
  return state;
}

// Only a ready value of 1 means idle. Since ready starts at 0, a read that leaves it untouched
// reports busy.
ExState LumiGenerator::IsBusy(bool& busy, ConditionList& conditions) {
  unsigned long ready = 0;
  const ExState state = FirmwareAccess().GetPropertyUInt(prName_ModReady, kDataOut, ready,
                                                         conditions);
  busy = ready != 1;
  return state;
}

// The session mutex is taken before the table lock, and both are held for the whole poll.
// ReadStatus must come first because the later steps work on status_. The result is the worst
// state of all steps; a failing step does not stop the ones after it.
ExState LumiGenerator::Poll(LumiResultTable& table, ConditionList& conditions) {
  MutexHold session(FirmwareAccess().SessionMutex());
  table.Lock();
  ExState worst = ReadStatus(table, conditions);
  worst = std::max(worst, WatchDelayControl(table, conditions));
  if (temperature_.Handle(table, static_cast<long>(LumiItemNumber(status_[kTemperatureItem]))))
    Application()->Report(kTemperatureChanged);
  worst = std::max(worst, WatchClock(table, conditions));
  unsigned long low = 0;
  worst = std::max(worst, FirmwareAccess().GetPropertyUInt(prNameR234x_LUMI_SYS_FREQUENCY_LOW,
                                                           kDataOut, low, conditions));
  table.SetValue(kRow, kFrequencyLowEntry, static_cast<double>(low), false);
  // Stored only after WatchClock, which compares the new frequency with that of the previous poll.
  lastFrequency_ = LumiItemNumber(status_[kFrequencyItem]);
  table.Unlock();
  return worst;
}

ExState LumiGenerator::ReadStatusRecord(DataParcel& record, ConditionList& conditions) {
  return FirmwareAccess().GetProperty(prNameS234x_LUMI_QUERY, kDataOut, record, conditions);
}

ExState LumiGenerator::ReadStatus(LumiResultTable& table, ConditionList& conditions) {
  DataParcel read;
  const ExState state = ReadStatusRecord(read, conditions);
  // Rebuilt on each poll, with 0 for items the record lacks. After a failed read all eleven are 0,
  // so no clock loss is seen and the frequency counts as 0, while the table keeps its earlier
  // frequency.
  status_ = DataParcel();
  for (unsigned long index = 0; index < kStatusItems; ++index)
    status_.append(DataItem(state < 2 && read.length() > index ? read[index] : DataItem(0L)));
  if (state < 2) table.SetValue(kRow, kFrequencyEntry, LumiItemNumber(status_[kFrequencyItem]), false);
  return state;
}

// The table entry is the memory between polls. Input 1 moves it to 1 and reports once, input 0
// takes a 1 back to 0 but leaves a 2 standing, and input 2 sets it to 2.
ExState LumiGenerator::WatchDelayControl(LumiResultTable& table, ConditionList& conditions) {
  const long input = static_cast<long>(LumiItemNumber(status_[kDelayControlItem]));
  long shown = static_cast<long>(table.GetValue(kRow, kDelayControlEntry));
  ExState state = 0;
  if (input == 1 && shown != 1) {
    Application()->Report(kDelayControlOn);
    shown = 1;
  } else if (input == 0 && shown == 1) {
    shown = 0;
  } else if (input == 2) {
    // There is no test of the earlier entry here, so the report and the write of 0 to the firmware
    // repeat on each poll while the input stays 2.
    shown = 2;
    Application()->Report(kDelayControlOff);
    state = FirmwareAccess().SetPropertyItemCommitted(prName_DelCtrl_STATE, kDataOut,
                                                      DataItem(0UL), conditions);
  }
  // A request of 0 clears a 2 once; acknowledged then blocks this branch, and nothing in this
  // function resets it. It can act in the poll that set the 2, in which case the table receives 0.
  if (delayControl_.request == 0 && !delayControl_.acknowledged && shown == 2) {
    shown = 0;
    Application()->Report(kDelayControlOn);
    delayControl_.acknowledged = true;
  }
  table.SetValue(kRow, kDelayControlEntry, static_cast<double>(shown), false);
  return state;
}

ExState LumiGenerator::WatchClock(LumiResultTable& table, ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool lost = LumiItemNumber(status_[kClockLossA]) != 0 || LumiItemNumber(status_[kClockLossB]) != 0;
  table.SetValue(kRow, kClockLossEntry, lost ? 1.0 : 0.0, false);
  Application()->Report(lost ? kClockLost : kClockPresent);
  const bool running = access.RunState(LumiFirmwareAccess::kGenerator) == LumiFirmwareAccess::kRunning;
  // A present clock and a running module need no action. In every other case the module is
  // stopped, the frequency is settled and the module is started again.
  if (!lost && running) return 0;
  ExState worst = access.StopModule(LumiFirmwareAccess::kGenerator, conditions);
  const double frequency = LumiItemNumber(status_[kFrequencyItem]);
  bool suppress = false;
  unsigned long mode = 0;
  const ExState modeRead = access.GetPropertyUInt(prNameS2346_LUMI_CLOCK_MODE, kDataOut, mode,
                                                  conditions);
  if (lost) {
    if (modeRead < 2 && mode == kExternalClock) {
      // A refusal of the measured frequency is handled by the fallback below, so its conditions go
      // to a local list and not to the caller.
      ConditionList dropped;
      if (access.SetPropertyItemCommitted(prNameR23XX_SYS_FREQUENCY, kDataOut,
                                          DataItem(frequency), dropped) >= 2) {
        double minimum = 0;
        worst = std::max(worst, access.GetPropertyDouble(prName_MinPeriod, kDataOut, minimum,
                                                         conditions));
        // Guards the division when no minimum period was read. A minimum of 1e-10 gives a
        // frequency of 1e10.
        if (minimum > 0)
          worst = std::max(worst, access.SetPropertyItemCommitted(
                                      prNameR23XX_SYS_FREQUENCY, kDataOut,
                                      DataItem(1.0 / minimum), conditions));
      }
    }
    suppress = true;
  } else if (modeRead < 2 && mode == kExternalClock) {
    ConditionList dropped;
    const ExState test = access.SetPropertyItemBypass(prNameR234x_LUMI_SYS_FREQUENCY_TEST,
                                                      kDataOut, DataItem(frequency), dropped);
    // After a last frequency of 1000, a new one of 1000.5 passes but 1002 suppresses the start, as
    // does a refused test or a last frequency of 0.
    suppress = test >= 2 || lastFrequency_ == 0 || frequency < 0.999 * lastFrequency_ ||
               frequency > 1.001 * lastFrequency_;
  } else {
    // The run state is asked for again because the module has been stopped since; this branch is
    // reached only if it was not running before that.
    suppress = access.RunState(LumiFirmwareAccess::kGenerator) == LumiFirmwareAccess::kRunning;
  }
  worst = std::max(worst, access.StartModule(LumiFirmwareAccess::kGenerator, conditions,
                                             frequency, suppress));
  // Overwrites the 0 written above, so a suppressed start shows as a clock loss even when the
  // clock is present.
  if (suppress) table.SetValue(kRow, kClockLossEntry, 1.0, false);
  return worst;
}
