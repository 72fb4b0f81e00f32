// sweepsettings.cpp - the set and query of the settings that the sweep kinds share
#include "measurements/sweep/sweepmeasurement.h"

namespace {

using SweepSubCode = SweepMeasurement::SweepSubCode;

const SweepSubCode* FindSetting(std::span<const SweepSubCode> settings, int subCode) {
  for (const SweepSubCode& row : settings)
    if (row.subCode == subCode) return &row;
  return nullptr;
}

}  // namespace

std::optional<ExState> SweepMeasurement::SetSharedSetting(std::span<const SweepSubCode> settings,
                                                          int subCode, DataParcel& arguments,
                                                          ConditionList& conditions) {
  const SweepSubCode* row = FindSetting(settings, subCode);
  if (row == nullptr) return std::nullopt;
  switch (row->setting) {
    case SweepSetting::kComparedBits:
      return SetBitCount(comparedBits_, arguments, "MEAS_MAX_COMPARED_BITS_VALUE", conditions);
    case SweepSetting::kErrorBits:
      return SetBitCount(errorBits_, arguments, "MEAS_MAX_ERROR_BITS_VALUE", conditions);
    case SweepSetting::kErrorBitsMode: return StoreUnchecked(errorBitsMode_, arguments);
    case SweepSetting::kTimingResolution: return SetTimingResolution(arguments, conditions);
    case SweepSetting::kTimingResolutionType:
      return StoreUnchecked(timingResolutionType_, arguments);
    case SweepSetting::kFixedTimingStep: return StoreUnchecked(fixedTimingStep_, arguments);
    case SweepSetting::kThresholdResolution:
      return SetThreshold(thresholdResolution_, RESOLUTION, arguments, conditions);
    case SweepSetting::kThresholdHigh:
      return SetThreshold(thresholdHigh_, HIGH, arguments, conditions);
    case SweepSetting::kThresholdLow:
      return SetThreshold(thresholdLow_, LOW, arguments, conditions);
    case SweepSetting::kFixedThresholdStep: return StoreUnchecked(fixedThresholdStep_, arguments);
  }
  return std::nullopt;
}

bool SweepMeasurement::AnswerSharedSetting(std::span<const SweepSubCode> settings, int subCode,
                                           DataParcel& answer) const {
  const SweepSubCode* row = FindSetting(settings, subCode - 1);
  if (row == nullptr) return false;
  switch (row->setting) {
    case SweepSetting::kComparedBits: AnswerNumber(answer, comparedBits_); return true;
    case SweepSetting::kErrorBits: AnswerNumber(answer, errorBits_); return true;
    case SweepSetting::kErrorBitsMode: AnswerWord(answer, errorBitsMode_); return true;
    case SweepSetting::kTimingResolution: AnswerNumber(answer, timingResolution_); return true;
    case SweepSetting::kTimingResolutionType: AnswerWord(answer, timingResolutionType_); return true;
    case SweepSetting::kFixedTimingStep: AnswerWord(answer, fixedTimingStep_); return true;
    case SweepSetting::kThresholdResolution:
      AnswerNumber(answer, thresholdResolution_);
      return true;
    case SweepSetting::kThresholdHigh: AnswerNumber(answer, thresholdHigh_); return true;
    case SweepSetting::kThresholdLow: AnswerNumber(answer, thresholdLow_); return true;
    case SweepSetting::kFixedThresholdStep: AnswerWord(answer, fixedThresholdStep_); return true;
  }
  return false;
}
