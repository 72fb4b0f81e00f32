// dctracking.cpp - the tracking threshold of clock recovery kept inside the analyzer's input window, and the measured DC level
#include "drivers/serialanalyzer/dctracking.h"

#include "basetypes/dataitem.h"
#include "basetypes/dataparcel.h"
#include "drivers/common/conditionreport.h"
#include "drivers/shared/driverhelpers.h"

namespace {

constexpr float kTrackingWindowSlack = 5e-5f;  // V
constexpr float kLowestTrackedThreshold = -2.01f;
constexpr float kHighestTrackedThreshold = 3.01f;
constexpr float kMeasureRequest = 9990.0f;
// Where a threshold left outside the window goes: this far above its lower limit.
constexpr float kAboveLowerLimit = 1.0f;
constexpr unsigned long kDcLevelItem = 7;

Measured Tracking(float volts) { return {volts, "V", 3}; }

bool InsideWindow(float value, float low, float high) {
  return value > low - kTrackingWindowSlack && value < high + kTrackingWindowSlack;
}

}  // namespace

ExState ReadLumiDcLevel(Property* status, float& level, ConditionList& conditions) {
  level = 0.0f;
  if (status == nullptr) return 0;
  DataParcel items;
  const ExState read = status->GetCurrentValue(items, conditions);
  if (items.length() > kDcLevelItem) level = static_cast<float>(ClockNumber(items[kDcLevelItem]));
  return read;
}

ExState PropHdlrLumiCdrDcTracking::Link(ConditionList&) {
  FindPropertiesAtPin(*this, {{"S2349_LUMI_SENS1_FREQ_CDR", &clockRecovery_},
                              {"LUMI_CDR_DC_TRACKING_STATE", &state_},
                              {"LUMI_CDR_DC_TRACKING_THRESHOLD", &threshold_},
                              {"LUMI_CDR_DC_TRACKING_MEASURE", &measure_},
                              {"LUMI_INPUT_RANGE_LOW", &low_},
                              {"KESS_INP_RANGE", &high_},
                              {"S234x_LUMI_QUERY", &status_}});
  if (state_ != nullptr)
    for (Property* other : {clockRecovery_, threshold_, measure_, low_, high_})
      if (other != nullptr) AnchorPropertyPair(state_, other);
  SetCheckMode(kCheckAlways);
  return 0;
}

ExState PropHdlrLumiCdrDcTracking::Validate(ConditionList& conditions) {
  if (state_ == nullptr || threshold_ == nullptr) return 0;
  const float threshold = NewFloat(threshold_);
  if (threshold <= kLowestTrackedThreshold || threshold >= kHighestTrackedThreshold)
    return Report(conditions, 2, "LUMI_PPN__CDR_DC_THRESHOLD_ABSOLUTE_LIMITS", Tracking(threshold),
                  Tracking(kLowestTrackedThreshold), Tracking(kHighestTrackedThreshold));
  if (NewWhole(state_) != 0 || NewWhole(clockRecovery_) == 0) return 0;
  return CheckAgainstWindow(threshold, static_cast<float>(NewNumber(low_)),
                            static_cast<float>(NewNumber(high_)), conditions);
}

ExState PropHdlrLumiCdrDcTracking::CheckAgainstWindow(float threshold, float low, float high,
                                                      ConditionList& conditions) {
  if (measure_ != nullptr && NewNumber(measure_) > kMeasureRequest) {
    float level = 0.0f;
    ReadLumiDcLevel(status_, level, conditions);
    if (!InsideWindow(level, low, high)) {
      OverWriteItem(threshold_, threshold_->CurrentValue());
      return Report(conditions, 2, "LUMI_PPN__CDR_DC_THRESHOLD_INPUT_RANGE_MEASURED",
                    Tracking(level), Tracking(low), Tracking(high));
    }
    OverWriteItem(threshold_, DataItem(level));
    OverWriteItem(measure_, DataItem(level));
    return 0;
  }
  const bool inside = InsideWindow(threshold, low, high);
  const bool recoverySwitchedOn = CurrentWhole(clockRecovery_) == 0 && NewWhole(clockRecovery_) == 1;
  const bool trackedBefore = CurrentWhole(state_) != 0;
  const bool windowMoved =
      NewNumber(low_) != CurrentNumber(low_) || NewNumber(high_) != CurrentNumber(high_);
  if (!inside && (recoverySwitchedOn || trackedBefore || windowMoved)) {
    OverWriteItem(threshold_, DataItem(low + kAboveLowerLimit));
    return 0;
  }
  if (inside || threshold == static_cast<float>(CurrentNumber(threshold_))) return 0;
  return Report(conditions, 2, "LUMI_PPN__CDR_DC_THRESHOLD_INPUT_RANGE", Tracking(threshold),
                Tracking(low), Tracking(high));
}

ExState PropertyLumiCdrDcTrackingMeasure::Link(ConditionList& conditions) {
  Pin* pin = nullptr;
  if (const ExState bound = GetPin(pin, conditions); bound >= 2) return bound;
  status_ = FindPropertyAtPin("S234x_LUMI_QUERY");
  return 0;
}

ExState PropertyLumiCdrDcTrackingMeasure::GetCurrentValue(DataParcel& value,
                                                          ConditionList& conditions) {
  float level = 0.0f;
  const ExState read = ReadLumiDcLevel(status_, level, conditions);
  value[0] = DataItem(level);  // the first item, made when the parcel is empty
  return read;
}
