// sweepparameters.cpp - the parameter rules and block items that the sweep measurements share
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "basetypes/conditionlist.h"
#include "measurements/ports/measwalk.h"
#include "measurements/ports/portlist.h"
#include "measurements/sweep/sweepmeasurement.h"

namespace {

constexpr double kMaxBits = 1e18;
constexpr double kMaxUnitIntervalStep = 0.25;
constexpr double kMinTimeStep = 1e-13;
constexpr double kMaxTimeStep = 4.8e-8;
constexpr int kElectrical = 0;
constexpr int kOptical = 1;
constexpr double kWidestThresholdRange = 5.001;

// The limits of a threshold rule on one kind of port.
struct Limits {
  double low, high;
};

struct ThresholdRuleRow {
  const char* token;
  Limits electrical, optical;
};

const ThresholdRuleRow kThresholdRules[] = {
    {"MEAS_THRESHOLD_RESOLUTION_VALUE", {0.0001, 1.0}, {1e-7, 1.0}},
    {"MEAS_THRESHOLD_HIGH_OUT_OF_RANGE", {-5.0, 5.0}, {0.0, 10.0}},
    {"MEAS_THRESHOLD_LOW_OUT_OF_RANGE", {-5.0, 5.0}, {0.0, 10.0}},
};

// A level as the refusal shows it: volts on electrical ports, watts (and dBm above 0) on
// optical ones.
Dstring LevelText(double value, bool optical) {
  char text[64];
  if (!optical)
    std::snprintf(text, sizeof text, "%gV", value);
  else if (value > 0.0)
    std::snprintf(text, sizeof text, "%gW/%gdBm", value, 10.0 * std::log10(value * 1000.0));
  else
    std::snprintf(text, sizeof text, "%gW", value);
  return Dstring(text);
}

}  // namespace

void SweepMeasurement::AppendBlockHead(DataParcel& block, unsigned long code,
                                       unsigned long options) const {
  block.append(DataItem(code));
  block.append(DataItem(options));
  block.append(DataItem(comparedBits_));
  block.append(DataItem(comparedBits_));
  block.append(DataItem(errorBitsMode_ == 1 ? errorBits_ : comparedBits_));
}

void SweepMeasurement::AppendBlockTail(DataParcel& block, double delayStep, double low,
                                       double high, double resolution) const {
  for (const double value : {delayStep, low, high, resolution, -0.75, 0.75, 0.0, 0.0})
    block.append(DataItem(static_cast<float>(value)));
}

ExState SweepMeasurement::CheckPortsForSweep(bool sweepDelays, bool frontEnds,
                                             ConditionList& conditions) {
  const Dstring& system = AnalyzerSystem();
  ExState worst = CheckPortFrequencies(system, DataPorts(), 0, conditions);
  if (worst < 2 && sweepDelays)
    worst = std::max(worst, CheckSweepDelays(system, DataPorts(), conditions));
  if (worst < 2 && frontEnds)
    worst = std::max(worst, CheckFrontEndModeForEye(system, DataPorts(), conditions));
  return worst;
}

ExState SweepMeasurement::CheckThresholdSpan(bool anyPort, ConditionList& conditions) const {
  if (!(thresholdHigh_ > thresholdLow_))
    return ReportCondition(conditions, "MEAS_LOW_HIGH_THRESHOLD_VALUE", thresholdHigh_,
                           thresholdLow_);
  if ((anyPort || UsedPortKind() == kElectrical) &&
      thresholdHigh_ - thresholdLow_ > kWidestThresholdRange)
    return ReportCondition(conditions, "MEAS_AMPL_BIG_THRESHOLD_VALUE", thresholdHigh_,
                           thresholdLow_);
  return 0;
}

ExState SweepMeasurement::CheckTimeStep(ConditionList& conditions) const {
  if (timingResolutionType_ == 1 && bitPeriod_ * timingResolution_ < kMinTimeStep)
    return ReportCondition(conditions, "MEAS_UINTV_SMALL_TIM_RESOLUTION_VALUE",
                           timingResolution_);
  return 0;
}

ExState SweepMeasurement::TryThresholdRange(ConditionList& conditions) {
  return TryThresholds(AnalyzerSystem(), DataPorts(), thresholdHigh_, thresholdLow_, false,
                       conditions);
}

ExState SweepMeasurement::SetThresholdDefaults(double opticalFactor, double steps,
                                               ConditionList& conditions) {
  double threshold = 0.0;
  bool found = false;
  const ExState state =
      ReadFirstThreshold(AnalyzerSystem(), DataPorts(), true, threshold, found, conditions);
  found = found && state < 2;
  switch (UsedPortKind()) {
    case kElectrical:
      thresholdLow_ = found ? threshold - 0.5 : -0.5;
      thresholdHigh_ = found ? threshold + 0.5 : 0.5;
      break;
    case kOptical:
      found = found && threshold > 0.0;
      thresholdLow_ = found ? threshold / opticalFactor : 0.0;
      thresholdHigh_ = found ? threshold * opticalFactor : 0.001;
      break;
    default:
      return 2;
  }
  thresholdResolution_ = (thresholdHigh_ - thresholdLow_) / steps;
  return state;
}

double SweepMeasurement::LastRecordValue(const DataParcel& records, unsigned long values,
                                         unsigned long index) {
  const unsigned long last = records.length() - std::min(records.length(), values);
  return NumberIn(records, last + index);
}

double SweepMeasurement::DelayStepInUnitIntervals() const {
  if (timingResolutionType_ == 1) return timingResolution_;
  return bitPeriod_ != 0.0 ? timingResolution_ / bitPeriod_ : 0.0;
}

ExState SweepMeasurement::SetSweepUsedPorts(DataParcel& arguments, ConditionList& conditions,
                                            bool bothAllowed) {
  const ExState state = SetUsedPorts(static_cast<unsigned>(SuffixAt(arguments, 0)), true, true,
                                     bothAllowed, conditions);
  if (state < 2) MarkParametersChanged();
  return state;
}

ExState SweepMeasurement::SetBitCount(double& member, DataParcel& arguments, const char* token,
                                      ConditionList& conditions) {
  const double value = NumberIn(arguments, 0);
  if (!(value >= 1.0 && value <= kMaxBits))
    return ReportCondition(conditions, token, value);
  member = value;
  MarkParametersChanged();
  return 0;
}

ExState SweepMeasurement::SetTimingResolution(DataParcel& arguments, ConditionList& conditions) {
  const double value = NumberIn(arguments, 0);
  if (!(value > 0.0))
    return ReportCondition(conditions, "MEAS_NEGATIVE_TIM_RESOLUTION_VALUE", value);
  if (timingResolutionType_ == 1 && value > kMaxUnitIntervalStep)
    return ReportCondition(conditions, "MEAS_UPPER_LIMIT_TIM_RESOLUTION_VALUE", value);
  if (timingResolutionType_ != 1 && (value < kMinTimeStep || value > kMaxTimeStep))
    return ReportCondition(conditions, "MEAS_LIMIT_TIM_RESOLUTION_VALUE", value);
  timingResolution_ = value;
  MarkParametersChanged();
  return 0;
}

ExState SweepMeasurement::SetThreshold(double& member, ThresholdRule rule, DataParcel& arguments,
                                       ConditionList&conditions) {
  const int used = UsedPortKind();
  if (used != kElectrical && used != kOptical) return 2;
  const bool optical = used == kOptical;
  const ThresholdRuleRow& row = kThresholdRules[rule];
  const Limits& limits = optical ? row.optical : row.electrical;
  const double value = NumberIn(arguments, 0);
  if (!(value >= limits.low && value <= limits.high))
    return ReportCondition(conditions, row.token, LevelText(value, optical),
                           LevelText(limits.low, optical), LevelText(limits.high, optical));
  member = value;
  MarkParametersChanged();
  return 0;
}

ExState SweepMeasurement::StoreUnchecked(unsigned& member, DataParcel& arguments) {
  member = static_cast<unsigned>(SuffixAt(arguments, 0));
  MarkParametersChanged();
  return 0;
}

bool SweepMeasurement::AnswerSharedQuery(int subCode, DataParcel& answer) const {
  switch (subCode) {
    case 1: AnswerWord(answer, static_cast<unsigned>(UsedPortKind())); return true;
    case 3: AnswerNumber(answer, comparedBits_); return true;
    case 5: AnswerNumber(answer, errorBits_); return true;
    default: return false;
  }
}
