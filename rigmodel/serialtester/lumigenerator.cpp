// lumigenerator.cpp - the serial tester generator's poll: status, delay control, temperature, clock
#include <algorithm>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/lorvodebug.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "lumiitemnumber.h"
#include "lumimodule.h"
#include "lumiresulttable.h"
#include "portlayer/io_config.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"

namespace {

constexpr const char* kDataOut = "PG Data Out";
constexpr int kRow = LumiResultTable::kMomentary;

// Status record items and momentary-row entries the poll uses.
constexpr unsigned long kStatusItems = 11;
constexpr unsigned long kClockLossA = 2, kClockLossB = 5, kFrequencyItem = 8,
                        kTemperatureItem = 9, kDelayControlItem = 10;
constexpr int kFrequencyLowEntry = 5, kDelayControlEntry = 17, kTemperatureEntry = 25,
              kFrequencyEntry = 30, kClockLossEntry = 34;

// Happenings reported to the clients' status registers.
constexpr int kDelayControlOn = 109, kDelayControlOff = 108, kTemperatureChanged = 114,
              kClockLost = 122, kClockPresent = 123;

// A new temperature state is adopted on the sixth equal poll; an error state powers the host
// off after this many polls.
constexpr unsigned long kTemperatureRepeats = 5, kShutdownCountdown = 30;
constexpr long kLowError = 3, kHighError = 4;
constexpr unsigned long kExternalClock = 1;

long TemperatureCode(double entry) {
  for (long code = 1; code <= kHighError; ++code)
    if (entry == static_cast<double>(code)) return code;
  return 0;
}

// Event type and identifier per temperature state 0 OK, 1 LOWWARN, 2 HIGHWARN, 3 LOWERROR,
// 4 HIGHERROR.
struct TemperatureEvent {
  EventLogTypes type;
  EventLogIdentifyer identifier;
};
constexpr TemperatureEvent kTemperatureEvents[] = {
    {EventLogInformation, EventLogIdentifyer0}, {EventLogWarning, EventLogIdentifyer3},
    {EventLogWarning, EventLogIdentifyer1},     {EventLogError, EventLogIdentifyer4},
    {EventLogError, EventLogIdentifyer2},
};

}  // namespace

LumiGenerator::LumiGenerator(LumiApplication* application)
    : LumiModule(application), lastFrequency_(9.91e37) {}

ExState LumiGenerator::InitGenerator(ConditionList& conditions) {
  return InitModule(LumiFirmwareAccess::kGenerator, &delayControl_, conditions);
}

ExState LumiGenerator::IsBusy(bool& busy, ConditionList& conditions) {
  unsigned long ready = 0;
  const ExState state = FirmwareAccess().GetPropertyUInt(prName_ModReady, kDataOut, ready,
                                                         conditions);
  busy = ready != 1;
  return state;
}

ExState LumiGenerator::Poll(LumiResultTable& table, ConditionList& conditions) {
  MutexHold session(FirmwareAccess().SessionMutex());
  table.Lock();
  ExState worst = ReadStatus(table, conditions);
  worst = std::max(worst, WatchDelayControl(table, conditions));
  TemperatureStateHandler(table);
  worst = std::max(worst, WatchClock(table, conditions));
  unsigned long low = 0;
  worst = std::max(worst, FirmwareAccess().GetPropertyUInt(prNameR234x_LUMI_SYS_FREQUENCY_LOW,
                                                           kDataOut, low, conditions));
  table.SetValue(kRow, kFrequencyLowEntry, static_cast<double>(low), false);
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
  status_ = DataParcel();
  for (unsigned long index = 0; index < kStatusItems; ++index)
    status_.append(DataItem(state < 2 && read.length() > index ? read[index] : DataItem(0L)));
  if (state < 2) table.SetValue(kRow, kFrequencyEntry, LumiItemNumber(status_[kFrequencyItem]), false);
  return state;
}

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
    shown = 2;
    Application()->Report(kDelayControlOff);
    state = FirmwareAccess().SetPropertyItemCommitted(prName_DelCtrl_STATE, kDataOut,
                                                      DataItem(0UL), conditions);
  }
  if (delayControl_.request == 0 && !delayControl_.acknowledged && shown == 2) {
    shown = 0;
    Application()->Report(kDelayControlOn);
    delayControl_.acknowledged = true;
  }
  table.SetValue(kRow, kDelayControlEntry, static_cast<double>(shown), false);
  return state;
}

void LumiGenerator::TemperatureStateHandler(LumiResultTable& table) {
  LorvoDebug trace("LumiGenerator::TemperatureStateHandler ", "Lumivane,OverheatProtection");
  Temperature& t = temperature_;
  const long shown = TemperatureCode(table.GetValue(kRow, kTemperatureEntry));
  const long measured =
      t.fromStatus ? static_cast<long>(LumiItemNumber(status_[kTemperatureItem])) : shown;
  t.repeats = measured == t.lastState ? t.repeats + 1 : 0;
  t.lastState = measured;
  if (t.repeats >= kTemperatureRepeats && measured != shown) {
    table.SetValue(kRow, kTemperatureEntry, static_cast<double>(measured), false);
    t.eventPending = true;
    t.repeats = 0;
  }
  if (t.eventPending && measured >= 0 && measured <= kHighError) {
    const TemperatureEvent& event = kTemperatureEvents[measured];
    LorvoDebug::PutEventIntoApplicationLog(EventLogProductS275x, event.type,
                                           EventLogCategoryFirst, event.identifier);
    if (measured != 0) Application()->Report(kTemperatureChanged);
    if (measured == kLowError || measured == kHighError) {
      IoConfig().Write_Lumivane_TemperatureShutdown(1);
      if (t.shutdownEnabled) t.shutdownPending = true;
    }
  }
  if (t.shutdownPending) {
    unsigned long hardware = 0;
    IoConfig().Read_Lumivane_RunMode(hardware);
    // The request goes through the OS layer's hook, which only logs unless it is enabled.
    if (hardware == 1 && t.countdown >= kShutdownCountdown) PortableOperationSystemShutdown();
    ++t.countdown;
  }
  t.eventPending = false;
}

ExState LumiGenerator::WatchClock(LumiResultTable& table, ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool lost = LumiItemNumber(status_[kClockLossA]) != 0 || LumiItemNumber(status_[kClockLossB]) != 0;
  table.SetValue(kRow, kClockLossEntry, lost ? 1.0 : 0.0, false);
  Application()->Report(lost ? kClockLost : kClockPresent);
  const bool running = access.RunState(LumiFirmwareAccess::kGenerator) == LumiFirmwareAccess::kRunning;
  if (!lost && running) return 0;
  ExState worst = access.StopModule(LumiFirmwareAccess::kGenerator, conditions);
  const double frequency = LumiItemNumber(status_[kFrequencyItem]);
  bool suppress = false;
  unsigned long mode = 0;
  const ExState modeRead = access.GetPropertyUInt(prNameS2346_LUMI_CLOCK_MODE, kDataOut, mode,
                                                  conditions);
  if (lost) {
    if (modeRead < 2 && mode == kExternalClock) {
      ConditionList dropped;
      if (access.SetPropertyItemCommitted(prNameR23XX_SYS_FREQUENCY, kDataOut,
                                          DataItem(frequency), dropped) >= 2) {
        double minimum = 0;
        worst = std::max(worst, access.GetPropertyDouble(prName_MinPeriod, kDataOut, minimum,
                                                         conditions));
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
    suppress = test >= 2 || lastFrequency_ == 0 || frequency < 0.999 * lastFrequency_ ||
               frequency > 1.001 * lastFrequency_;
  } else {
    suppress = access.RunState(LumiFirmwareAccess::kGenerator) == LumiFirmwareAccess::kRunning;
  }
  worst = std::max(worst, access.StartModule(LumiFirmwareAccess::kGenerator, conditions,
                                             frequency, suppress));
  if (suppress) table.SetValue(kRow, kClockLossEntry, 1.0, false);
  return worst;
}
