// measurementcycle.cpp - one fetch cycle of the accumulation: momentary values and the period
#include <algorithm>
#include <iterator>

#include "basetypes/conditionlist.h"
#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "basetypes/mutexhold.h"
#include "basetypes/osthread.h"
#include "hwengine/exportednames.h"
#include "rigmodel/lumiapplication.h"
#include "rigmodel/lumifirmwareaccess.h"
#include "serialtester/fetch/fetch.h"
#include "serialtester/fetch/measurement.h"
#include "serialtester/frame/system.h"

namespace {

constexpr const char* kCyclePort = "ED Data In";
constexpr double kCycleNA = LumiResultTable::kNotAvailable;
constexpr int kOwnRow = LumiResultTable::kCurrent, kSharedRow = LumiResultTable::kMomentary;
constexpr unsigned long kGateManual = 0, kGateSingle = 1;
constexpr unsigned long kGateByTime = 0, kGateByErrors = 1, kGateByBits = 2;

// Status record items.
enum : int {
  kRecordClockLossItem = 2, kRecordStateItem = 3, kRecordRecoveryLossItem = 4, kRecordFrequencyItem = 6, kRecordDcItem = 7,
  kRecordErroredSecondsItem = 12, kRecordErrorFreeSecondsItem = 16, kRecordOnesItem = 20, kRecordZerosItem = 21,
  kRecordErroredOnesItem = 22, kRecordErroredZerosItem = 23, kRecordTotalBurstsItem = 24, kRecordBadBurstsItem = 25,
  kRecordBurstStateItem = 26, kRecordBurstSum1Item = 27, kRecordBurstSum2Item = 28, kRecordBurstCountItem = 29,
  kRecordTemperatureItem = 30
};

// Happenings.
enum : int {
  kHappeningDataLost = 100, kHappeningNoDataLoss = 101, kHappeningAnalyzerStateTwo = 110, kHappeningAnalyzerStateOther = 111,
  kHappeningAboveSync = 112, kHappeningNotAboveSync = 113, kHappeningTemperatureHandled = 114, kHappeningClockLost = 120,
  kHappeningClockPresent = 121, kHappeningPeriodStarted = 132, kHappeningPeriodStopped = 133, kHappeningPeriodStoppedToo = 136,
  kHappeningPeriodStartedToo = 137, kHappeningRatioNonZero = 138, kHappeningRatioZero = 139
};

constexpr double kBurstTooLong = 1, kNoUniqueWord = 1000;

double CycleClamped(double value) { return value < 0 ? 0 : value; }
// A not-available entry counts as 0 where a sum goes on.
double CycleContinued(double value) { return LumiResultTable::IsNotAvailable(value) ? 0 : value; }
double CycleRatioOf(double part, double whole) { return whole > 0 ? part / whole : kCycleNA; }

}  // namespace

bool LumiMeasurement::ResetCycle() const {
  return current_.item[kRecordOnesItem] + current_.item[kRecordZerosItem] <
         previous_.item[kRecordOnesItem] + previous_.item[kRecordZerosItem];
}

double LumiMeasurement::Delta(int item) const {
  return ResetCycle() ? current_.item[item] : current_.item[item] - previous_.item[item];
}

double LumiMeasurement::ClampedDelta(int item) const { return CycleClamped(Delta(item)); }

ExState LumiMeasurement::Step(LumiResultTable& shared, ConditionList& conditions) {
  MutexHold session(FirmwareAccess().SessionMutex());
  MutexHold hold(mutex_);
  DataParcel record;
  ExState worst = std::max(ReadStatusRecord(record, conditions), 0);
  bool alignmentRunning = false;
  if (worst < 2) {
    status_ = record;
    current_.Take(record);
    worst = std::max(worst, UpdateMomentaryValues(shared, conditions));
    worst = std::max(worst, RunCycleSteps(alignmentRunning, conditions));
    if (alignmentRunning) {
      periodRunning_ = true;
      // The counts of an alignment are never added.
      previous_ = current_;
    } else if (restart_ != 0 && GateOn()) {
      if (alignmentWasRunning_) {
        // The period starts one cycle after the alignment ended; the restart stays pending.
        alignmentWasRunning_ = false;
        return worst;
      }
      if (StartAccumulation(shared, conditions) < 2) {
        Application()->Report(kHappeningPeriodStarted);
        periodRunning_ = true;
        Application()->Report(kHappeningPeriodStartedToo);
      } else {
        worst = 2;
      }
      restart_ = 0;
    } else if (restart_ != 0) {
      FinishG821(shared);
      if (settings_.loggingState == 1) worst = std::max(worst, WriteLogLine(shared, true, conditions));
      Application()->Report(kHappeningPeriodStopped);
      periodRunning_ = false;
      Application()->Report(kHappeningPeriodStoppedToo);
      restart_ = 0;
      FollowCounters();
    } else if (GateOn()) {
      worst = std::max(worst, UpdateAccumulation(shared, conditions));
      worst = std::max(worst, CheckGateEnd(conditions));
      if (restart_ != 0 && settings_.mode != kGateManual) FinishG821(shared);
      if (settings_.loggingState == 1) worst = std::max(worst, WriteLogLine(shared, false, conditions));
    } else {
      periodRunning_ = false;
      FollowCounters();
    }
  }
  alignmentWasRunning_ = alignmentRunning;
  unsigned long low = 0;
  worst = std::max(worst, FirmwareAccess().GetPropertyUInt(prNameR234x_LUMI_SYS_FREQUENCY_LOW,
                                                           kCyclePort, low, conditions));
  shared.SetValue(kSharedRow, 4, static_cast<double>(low), true);
  const bool openEnded = GateOn() && settings_.mode != kGateSingle;
  endsByItself_ = alignmentRunning || (periodRunning_ && !openEnded);
  stopRequested_ = false;
  return worst;
}

// Outside a period the next cycle's momentary values are its own counts, not those since the
// last period.
void LumiMeasurement::FollowCounters() {
  std::copy(std::begin(current_.item), std::end(current_.item), std::begin(previous_.item));
}

ExState LumiMeasurement::RunCycleSteps(bool& alignmentRunning, ConditionList& conditions) {
  LumiCycleStep::Context context{status_, clockLoss_, dataLoss_, alignmentRunning, restart_};
  ExState worst = 0;
  if (steps_[kAlignmentStep] != nullptr)
    worst = std::max(worst, steps_[kAlignmentStep]->CycleStep(context, conditions));
  if (steps_[kLocationStep] != nullptr)
    worst = std::max(worst, steps_[kLocationStep]->CycleStep(context, conditions));
  return worst;
}

ExState LumiMeasurement::UpdateMomentaryValues(LumiResultTable& shared, ConditionList& conditions) {
  LumiApplication& application = *Application();
  dataLoss_ = false;
  const double bits = Delta(kRecordOnesItem) + Delta(kRecordZerosItem);
  const double errors = Delta(kRecordErroredOnesItem) + Delta(kRecordErroredZerosItem);
  double ratio = kCycleNA;
  ExState worst = 0;
  if (bits > 0) {
    ratio = CycleClamped(errors / bits);
    application.System().UpdateBer(ratio);
    autoResync_ = false;
    if (ratio > settings_.syncThreshold) {
      worst = Resynchronise(ratio, conditions);
      application.Report(kHappeningAboveSync);
      syncLoss_ = true;
      g821_.NoteSyncLoss();
    } else {
      application.Report(kHappeningNotAboveSync);
      syncLoss_ = false;
    }
  }
  shared.Lock();
  shared.SetValue(kSharedRow, 1, ratio, false);
  if (!LumiResultTable::IsNotAvailable(ratio)) application.Report(ratio == 0 ? kHappeningRatioZero : kHappeningRatioNonZero);
  shared.SetValue(kSharedRow, 19, bits, false);
  shared.SetValue(kSharedRow, 20, errors, false);
  const double ones = ClampedDelta(kRecordOnesItem), zeros = ClampedDelta(kRecordZerosItem);
  const double erroredOnes = ClampedDelta(kRecordErroredOnesItem);
  const double erroredZeros = ClampedDelta(kRecordErroredZerosItem);
  shared.SetValue(kSharedRow, 21, erroredZeros, false);
  shared.SetValue(kSharedRow, 22, CycleRatioOf(erroredZeros, bits), false);
  shared.SetValue(kSharedRow, 18, erroredOnes, false);
  shared.SetValue(kSharedRow, 23, CycleRatioOf(erroredOnes, bits), false);
  shared.SetValue(kSharedRow, 29, current_.item[kRecordFrequencyItem], false);
  shared.SetValue(kSharedRow, 33, syncLoss_ ? 1 : 0, false);
  if (ones != erroredOnes && zeros != erroredZeros)
    dataLoss_ = false;
  else if (ones == erroredOnes && zeros == erroredZeros && ones != 0 && zeros != 0)
    dataLoss_ = false;
  else if (ones == 0 && erroredZeros == 0)
    dataLoss_ = false;
  else
    dataLoss_ = zeros != 0 || erroredOnes != 0;
  application.Report(dataLoss_ ? kHappeningDataLost : kHappeningNoDataLoss);
  shared.SetValue(kSharedRow, 31, dataLoss_ ? 1 : 0, false);
  shared.SetValue(kSharedRow, 8, static_cast<double>(settings_.gateState), false);
  shared.SetValue(kSharedRow, 27, current_.item[kRecordStateItem], false);
  application.Report(current_.item[kRecordStateItem] == 2 ? kHappeningAnalyzerStateTwo : kHappeningAnalyzerStateOther);
  shared.SetValue(kSharedRow, 28, current_.item[kRecordDcItem], false);
  TemperatureStateHandler(shared);
  clockLoss_ = current_.item[kRecordRecoveryLossItem] != 0 || current_.item[kRecordClockLossItem] != 0;
  shared.SetValue(kSharedRow, 32, clockLoss_ ? 1 : 0, false);
  application.Report(clockLoss_ ? kHappeningClockLost : kHappeningClockPresent);
  worst = std::max(worst, TrackFrequency(shared, conditions));
  if (dataLoss_ || clockLoss_) shared.SetValue(kSharedRow, 1, kCycleNA, false);
  shared.Unlock();
  return worst;
}

// A ratio above the sync threshold resynchronises once; the next such cycle only re-arms it.
ExState LumiMeasurement::Resynchronise(double, ConditionList& conditions) {
  if (skipNextResync_) {
    skipNextResync_ = false;
    return 0;
  }
  LumiFirmwareAccess& access = FirmwareAccess();
  const ExState read = access.GetPropertyUInt(prNameS2349_LUMI_SYNC_STATE, kCyclePort, syncState_,
                                              conditions);
  if (read >= 2 || syncState_ == 0 || settings_.burst != 0) return std::max(read, 0);
  const ExState set = access.SetPropertyItemCommitted(prNameS2349_LUMI_SYNC_EVENT, kCyclePort,
                                                      DataItem(1ul), conditions);
  autoResync_ = true;
  skipNextResync_ = true;
  return std::max(read, set);
}

// While the analyzer recovers its clock or does not run, it stays stopped until its frequency
// is known and stable.
ExState LumiMeasurement::TrackFrequency(LumiResultTable& shared, ConditionList& conditions) {
  LumiFirmwareAccess& access = FirmwareAccess();
  const bool recovering = current_.item[kRecordRecoveryLossItem] != 0;
  if (!recovering && access.RunState(LumiFirmwareAccess::kAnalyzer) == LumiFirmwareAccess::kRunning)
    return 0;
  ExState worst = access.StopModule(LumiFirmwareAccess::kAnalyzer, conditions);
  const double frequency = current_.item[kRecordFrequencyItem];
  bool keepStopped = true;
  if (recovering) {
    unsigned long mode = 1;
    ConditionList scratch;
    const ExState read = access.GetPropertyUInt(prNameS2349_LUMI_CDR_MODE, kCyclePort, mode, conditions);
    if (read < 2 && mode == 0 &&
        access.SetPropertyItemCommitted(prNameR23XX_SYS_FREQUENCY, kCyclePort, DataItem(frequency),
                                        scratch) >= 2) {
      double minimum = 0;
      worst = std::max(worst, access.GetPropertyDouble(prName_MinPeriod, kCyclePort, minimum, conditions));
      if (minimum > 0)
        worst = std::max(worst, access.SetPropertyItemCommitted(prNameR23XX_SYS_FREQUENCY, kCyclePort,
                                                                DataItem(1.0 / minimum), conditions));
    }
  } else {
    ConditionList scratch;
    const ExState test = access.SetPropertyItemBypass(prNameR234x_LUMI_SYS_FREQUENCY_TEST, kCyclePort,
                                                      DataItem(frequency), scratch);
    const bool stable = lastFrequency_ != 0 && lastFrequency_ * 0.999 <= frequency &&
                        frequency <= lastFrequency_ * 1.001;
    keepStopped = test >= 2 || !stable;
  }
  worst = std::max(worst, access.StartModule(LumiFirmwareAccess::kAnalyzer, conditions, frequency,
                                             keepStopped));
  if (keepStopped) shared.SetValue(kSharedRow, 32, 1, false);
  lastFrequency_ = frequency;
  return worst;
}

ExState LumiMeasurement::StartAccumulation(LumiResultTable& shared, ConditionList& conditions) {
  current_.onesTotal = current_.zerosTotal = 0;
  progressCounter_ = 0;
  current_.startTick = current_.tick = Now();
  previous_ = current_;
  if (burstTooLongSeen_)
    own_.SetValue(kOwnRow, 4, kBurstTooLong, false);
  else if (ambiguousWordSeen_)
    own_.SetValue(kOwnRow, 4, kNoUniqueWord, false);
  burstTooLongSeen_ = ambiguousWordSeen_ = false;
  own_.BeginPeriod();
  burstSum1_ = burstSum2_ = kCycleNA;
  elapsedMs_ = 0;
  g821Final_ = false;
  g821_.Reset(current_.item[kRecordOnesItem] + current_.item[kRecordZerosItem],
              current_.item[kRecordErroredOnesItem] + current_.item[kRecordErroredZerosItem], current_.startTick);
  ExState state = 0;
  if (settings_.loggingState == 1) {
    const double limit = settings_.manner == kGateByErrors ? settings_.errorLimit
                         : settings_.manner == kGateByBits ? settings_.bitLimit
                                                           : settings_.timeLimit;
    state = log_.Start(settings_.logFile, settings_.logThreshold, settings_.mode, settings_.manner,
                       limit, conditions);
  }
  shared.Publish(own_);
  return state;
}

void LumiMeasurement::UpdateProgress(double value, double limit) {
  double progress = 0;
  if (settings_.mode == kGateManual) {
    progressCounter_ = (progressCounter_ + 1) % 100;
    progress = static_cast<double>(progressCounter_);
  } else if (limit > 0) {
    progress = std::min(100.0, value / limit * 100);
  }
  own_.SetValue(kOwnRow, 29, value, false);
  own_.SetValue(kOwnRow, 31, limit, false);
  own_.SetValue(kOwnRow, 3, progress, false);
}

ExState LumiMeasurement::UpdateAccumulation(LumiResultTable& shared, ConditionList& conditions) {
  current_.tick = Now();
  const double dBits = Delta(kRecordOnesItem) + Delta(kRecordZerosItem);
  const double dErrors = Delta(kRecordErroredOnesItem) + Delta(kRecordErroredZerosItem);
  const auto entry = [&](int index) { return CycleContinued(own_.GetValue(kOwnRow, index)); };
  const auto set = [&](int index, double value) { own_.SetValue(kOwnRow, index, value, false); };

  const double bits = CycleClamped(entry(19) + dBits);
  set(19, bits);
  const double errors = CycleClamped(entry(20) + dErrors);
  set(20, errors);
  set(1, CycleRatioOf(errors, bits));
  current_.zerosTotal = CycleClamped(Delta(kRecordZerosItem) + previous_.zerosTotal);
  set(21, CycleClamped(entry(21) + Delta(kRecordErroredZerosItem)));
  set(22, CycleRatioOf(entry(21), bits));
  current_.onesTotal = CycleClamped(Delta(kRecordOnesItem) + previous_.onesTotal);
  set(18, CycleClamped(entry(18) + Delta(kRecordErroredOnesItem)));
  set(23, CycleRatioOf(entry(18), bits));
  for (int offset = 0; offset < 4; ++offset) {
    const bool burst = settings_.burst != 0;
    set(8 + offset, burst ? kCycleNA : CycleClamped(entry(8 + offset) + Delta(kRecordErrorFreeSecondsItem + offset)));
    set(12 + offset, burst ? kCycleNA : CycleClamped(entry(12 + offset) + Delta(kRecordErroredSecondsItem + offset)));
  }
  const unsigned long elapsedMs = PortableTimeDiff(current_.startTick, current_.tick);
  elapsedMs_ = elapsedMs;
  const double seconds = static_cast<double>(elapsedMs / 1000);
  shared.SetValue(kSharedRow, 2, seconds, true);
  set(2, seconds);
  set(30, static_cast<double>(settings_.manner));
  if (settings_.manner == kGateByBits) UpdateProgress(bits, settings_.bitLimit);
  else if (settings_.manner == kGateByErrors) UpdateProgress(errors, settings_.errorLimit);
  else UpdateProgress(seconds, settings_.timeLimit);
  const ExState state = UpdateBursts(conditions);
  ClassifySecond();
  previous_ = current_;
  shared.Publish(own_);
  return state;
}

ExState LumiMeasurement::UpdateBursts(ConditionList& conditions) {
  double total = kCycleNA, bad = kCycleNA, state = kCycleNA, ratio = kCycleNA, sum1 = 0, sum2 = 0;
  ExState result = 0;
  if (settings_.burst != 0) {
    total = CycleClamped(CycleContinued(own_.GetValue(kOwnRow, 6)) + Delta(kRecordTotalBurstsItem));
    bad = CycleClamped(CycleContinued(own_.GetValue(kOwnRow, 7)) + Delta(kRecordBadBurstsItem));
    unsigned long occurrences = 0;
    result = std::max(ReadDetectWordOccurrences(occurrences, conditions), 0);
    state = current_.item[kRecordBurstStateItem];
    if (state == kBurstTooLong) burstTooLongSeen_ = true;
    if (occurrences > 1) ambiguousWordSeen_ = true;
    if (state == 0 && occurrences > 1) state = kNoUniqueWord;
    sum1 = CycleClamped(CycleContinued(burstSum1_) + Delta(kRecordBurstSum1Item));
    sum2 = CycleClamped(CycleContinued(burstSum2_) + Delta(kRecordBurstSum2Item));
    const double denominator = current_.item[kRecordBurstCountItem] * total + sum2 + sum1;
    ratio = denominator != 0 ? sum2 / denominator : 0;
  }
  own_.SetValue(kOwnRow, 6, total, false);
  own_.SetValue(kOwnRow, 7, bad, false);
  own_.SetValue(kOwnRow, 4, state, false);
  own_.SetValue(kOwnRow, 5, ratio, false);
  burstSum1_ = sum1;
  burstSum2_ = sum2;
  return result;
}

ExState LumiMeasurement::CheckGateEnd(ConditionList& conditions) {
  if (settings_.mode == kGateManual) return 0;
  bool ended = false;
  if (settings_.manner == kGateByTime)
    ended = static_cast<double>(elapsedMs_) / 1000 >= settings_.timeLimit;
  else if (settings_.manner == kGateByErrors)
    ended = settings_.errorLimit <= own_.GetValue(kOwnRow, 20);
  else
    ended = settings_.bitLimit <= own_.GetValue(kOwnRow, 19);
  if (!ended) return 0;
  ExState state = 0;
  if (settings_.mode == kGateSingle) {
    state = FirmwareAccess().SetPropertyItemCommitted(prNameS2349_LUMI_GATE_STATE, kCyclePort,
                                                      DataItem(0ul), conditions);
    if (state < 2) settings_.gateState = 0;
  }
  restart_ = 1;
  Application()->Fetch().Wake();
  return std::max(state, 0);
}

void LumiMeasurement::TemperatureStateHandler(LumiResultTable& shared) {
  if (overheat_.Handle(shared, static_cast<long>(current_.item[kRecordTemperatureItem])))
    Application()->Report(kHappeningTemperatureHandled);
}

// A reset cycle counts its counters' values themselves (Delta).
void LumiMeasurement::ClassifySecond() {
  g821_.Classify(Delta(kRecordOnesItem) + Delta(kRecordZerosItem),
                 Delta(kRecordErroredOnesItem) + Delta(kRecordErroredZerosItem),
                 current_.item[kRecordOnesItem] + current_.item[kRecordZerosItem],
                 current_.item[kRecordErroredOnesItem] + current_.item[kRecordErroredZerosItem],
                 current_.tick);
}

void LumiMeasurement::FinishG821(LumiResultTable& shared) {
  const double elapsed = shared.GetValue(kSharedRow, 2);
  if (!(elapsed > 0) || g821Final_) return;
  const double available = static_cast<double>(g821_.Available());
  const auto percent = [](double part, double whole) { return whole > 0 ? part / whole * 100 : 0; };
  own_.SetValue(kOwnRow, 24, available / elapsed * 100, false);
  own_.SetValue(kOwnRow, 25, static_cast<double>(g821_.Unavailable()) / elapsed * 100, false);
  own_.SetValue(kOwnRow, 28, percent(static_cast<double>(g821_.Errored()), available), false);
  own_.SetValue(kOwnRow, 26, percent(static_cast<double>(g821_.SeverelyErrored()), available), false);
  const double minutes = static_cast<double>((g821_.Available() + 59) / 60);
  own_.SetValue(kOwnRow, 27, percent(static_cast<double>(g821_.DegradedMinutes()), minutes), false);
  own_.SetValue(kOwnRow, 17, settings_.burst != 0 ? kCycleNA : static_cast<double>(g821_.SyncLosses()), false);
  g821Final_ = true;
  shared.Publish(own_);
}

ExState LumiMeasurement::WriteLogLine(LumiResultTable& shared, bool final, ConditionList& conditions) {
  AccumulationLog::Cycle cycle;
  cycle.autoResync = autoResync_;
  cycle.dcComponent = current_.item[kRecordDcItem];
  cycle.startTick = current_.startTick;
  cycle.tick = current_.tick;
  return log_.WriteLine(shared, final, cycle, conditions);
}
