// measurement.cpp - the accumulation's SENSe commands, settings cache and life cycle
#include "serialtester/fetch/measurement.h"

#include <algorithm>
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/conditionlistloader.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/firmware/itemnumber.h"

namespace {

constexpr const char* kSensePort = "ED Data In";
constexpr int kDurationSub = 94, kSyncSub = 99;
constexpr double kSyncOnce = 2;

// The SENSe subs of the gate, logging and synchronisation group and their properties.
struct SenseRow {
  int subCode;
  const char* property;
  bool refusedWhileGateOn;
};
constexpr SenseRow kSenseRows[] = {
    {88, prNameS2349_LUMI_GATE_BURST, false},      {89, prNameS2349_LUMI_GATE_MANNER, true},
    {90, prNameS2349_LUMI_GATE_MODE, true},        {91, prNameS2349_LUMI_GATE_PER_BITS, true},
    {92, prNameS2349_LUMI_GATE_PER_ERRORS, true},  {93, prNameS2349_LUMI_GATE_PER_TIME, true},
    {95, prNameS2349_LUMI_GATE_STATE, false},      {96, prNameS2349_LUMI_LOGG_STATE, true},
    {97, prNameS2349_LUMI_LOGG_FILENAME, true},    {98, prNameS2349_LUMI_LOGG_THRESHOLD, true},
    {99, prNameS2349_LUMI_SYNC_STATE, false},      {100, prNameS2349_LUMI_SYNC_THRESHOLD, false},
};

const SenseRow* FindRow(int subCode) {
  const auto row = std::find_if(std::begin(kSenseRows), std::end(kSenseRows),
                                [subCode](const SenseRow& r) { return r.subCode == subCode; });
  return row != std::end(kSenseRows) ? row : nullptr;
}

// A changed gate, period limit or gate state starts a new period.
bool RestartsPeriod(int subCode) { return (subCode >= 89 && subCode <= 93) || subCode == 95; }

}  // namespace

LumiMeasurement::LumiMeasurement(LumiApplication* application)
    : LumiTransActionAware(application),
      lastFrequency_(LumiResultTable::kNotAvailable),
      log_(application->FirmwareAccess()),
      clock_(PortableGetTickCount) {
  own_.Reset();
}

LumiMeasurement::~LumiMeasurement() = default;

ExState LumiMeasurement::Query(LumiTransActionItem& item, DataParcel& answer,
                               ConditionList& conditions) {
  if (item.subCode == kDurationSub) {
    answer.append(DataItem(elapsedMs_.load()));
    return 0;
  }
  const SenseRow* row = FindRow(item.subCode);
  if (row == nullptr) return 0;
  DataItem value;
  const ExState state = FirmwareAccess().GetPropertyItem(row->property, kSensePort, value, conditions);
  if (state < 2) answer.append(value);
  return state;
}

ExState LumiMeasurement::Check(LumiTransActionItem& item, ConditionList& conditions) {
  const SenseRow* row = FindRow(item.subCode);
  if (row == nullptr || item.parameters.length() == 0) return 0;
  if (row->refusedWhileGateOn && GateOn())
    return ReportCondition(conditions, "LUMI_APP_WORKER__NOT_ALLOWED_WHILE_ACCU_PERIOD_IS_RUNNING");
  item.parameters[0].SetTag("");
  if (item.subCode == kSyncSub && LumiItemNumber(item.parameters[0]) == kSyncOnce)
    return SyncOnce(conditions);
  return FirmwareAccess().SetProperty(row->property, kSensePort, item.parameters, conditions);
}

// Stops and restarts the analyzer and raises the sync event, leaving the stored state alone.
ExState LumiMeasurement::SyncOnce(ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  ExState worst = access.StopModule(LumiFirmwareAccess::kAnalyzer, conditions);
  worst = std::max(worst, access.RestartModule(LumiFirmwareAccess::kAnalyzer, conditions));
  worst = std::max(worst, access.SetPropertyItem(prNameS2349_LUMI_SYNC_EVENT, kSensePort,
                                                 DataItem(1ul), conditions));
  Application()->Fetch().Wake();
  return worst;
}

ExState LumiMeasurement::Refresh(LumiTransActionItem&, ConditionList& conditions) {
  return ReloadSettings(1, conditions);
}

ExState LumiMeasurement::Execute(LumiTransActionItem& item, ConditionList&) {
  if (!RestartsPeriod(item.subCode)) return 0;
  {
    MutexHold hold(mutex_);
    restart_ = 1;
  }
  Application()->Fetch().Wake();
  return 0;
}

ExState LumiMeasurement::Recall(STSetting*, ConditionList& conditions) { return Restart(conditions); }

ExState LumiMeasurement::Reset(ConditionList& conditions) { return Restart(conditions); }

ExState LumiMeasurement::Initialise(ConditionList& conditions) { return Restart(conditions); }

ExState LumiMeasurement::Restart(ConditionList& conditions) {
  MutexHold session(FirmwareAccess().SessionMutex());
  const ExState state = ReloadSettings(0, conditions);
  MutexHold hold(mutex_);
  restart_ = 1;
  alignmentWasRunning_ = false;
  return state;
}

ExState LumiMeasurement::ReloadSettings(int mode, ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  Settings& s = settings_;
  ExState worst = 0;
  const auto take = [&](ExState state) { worst = std::max(worst, state); };
  take(access.GetPropertyUInt(prNameS2349_LUMI_GATE_BURST, kSensePort, s.burst, conditions, mode));
  take(access.GetPropertyUInt(prNameS2349_LUMI_GATE_MANNER, kSensePort, s.manner, conditions, mode));
  take(access.GetPropertyUInt(prNameS2349_LUMI_GATE_MODE, kSensePort, s.mode, conditions, mode));
  take(access.GetPropertyFloat(prNameS2349_LUMI_GATE_PER_BITS, kSensePort, s.bitLimit, conditions, mode));
  take(access.GetPropertyFloat(prNameS2349_LUMI_GATE_PER_ERRORS, kSensePort, s.errorLimit, conditions,
                               mode));
  take(access.GetPropertyFloat(prNameS2349_LUMI_GATE_PER_TIME, kSensePort, s.timeLimit, conditions, mode));
  take(access.GetPropertyUInt(prNameS2349_LUMI_GATE_STATE, kSensePort, s.gateState, conditions, mode));
  take(access.GetPropertyUInt(prNameS2349_LUMI_LOGG_STATE, kSensePort, s.loggingState, conditions, mode));
  take(access.GetPropertyString(prNameS2349_LUMI_LOGG_FILENAME, kSensePort, s.logFile, conditions, mode));
  take(access.GetPropertyDouble(prNameS2349_LUMI_LOGG_THRESHOLD, kSensePort, s.logThreshold, conditions,
                                mode));
  take(access.GetPropertyFloat(prNameS2349_LUMI_SYNC_THRESHOLD, kSensePort, s.syncThreshold, conditions,
                               mode));
  return std::max(worst, 0);
}

// Without the measurement mutex: the flags it reads are atomic.
ExState LumiMeasurement::IsBusy(bool& busy, ConditionList& conditions) {
  if (stopRequested_) {
    busy = true;
    return 0;
  }
  unsigned long ready = 0;
  const ExState state = FirmwareAccess().GetPropertyUInt(prName_ModReady, kSensePort, ready, conditions);
  busy = ready != 1 || periodRunning_ || locationRunning_;
  return state;
}

void LumiMeasurement::RequestStop() {
  MutexHold hold(mutex_);
  stopRequested_ = true;
}

void LumiMeasurement::PlugCycleStep(int slot, LumiCycleStep* step) {
  if (slot == kAlignmentStep || slot == kLocationStep) steps_[slot] = step;
}

ExState LumiMeasurement::ReadStatusRecord(DataParcel& record, ConditionList& conditions) {
  return FirmwareAccess().GetProperty(prNameS234x_LUMI_QUERY, kSensePort, record, conditions);
}

ExState LumiMeasurement::ReadDetectWordOccurrences(unsigned long& occurrences,
                                                   ConditionList& conditions) {
  return FirmwareAccess().GetPropertyUInt(prNameS2349_LUMI_SYNC_DETECTWORD_OCCURRENCES, kSensePort,
                                          occurrences, conditions);
}
