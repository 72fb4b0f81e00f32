// eyeopeninglimits.cpp - the eye-opening control's pass/fail switches and limits, each changed
// under one lock of the limits so that their observers hear of it once
#include "irisgauge/qzMeasureEyeOpeningControl.h"

HRESULT CqzMeasureEyeOpening::SetLimitFlag(DISPID dispid, bool Limits::*flag, VARIANT_BOOL value) {
  return Guarded([&] {
    return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(),
                        [&](Limits& limits) { limits.*flag = value != VARIANT_FALSE; });
  });
}

HRESULT CqzMeasureEyeOpening::GetLimitFlag(bool Limits::*flag, VARIANT_BOOL* value) {
  return GetFlag(value, [&] { return model_->GetAttributes().GetPassFailAnalysis().Value().*flag; });
}

HRESULT CqzMeasureEyeOpening::SetTimeLimit(DISPID dispid, CqzValueFormat Limits::*limit, double value,
                                           TimingUnitEnums units) {
  return Guarded([&] {
    CheckRange(units, Seconds, "TimingUnits");
    return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(), [&](Limits& limits) {
      (limits.*limit).SetAbsoluteDisplayValue(value, units, model_->GetConversionContext());
    });
  });
}

HRESULT CqzMeasureEyeOpening::GetTimeLimit(CqzValueFormat Limits::*limit, double* value, TimingUnitEnums* units) {
  return Read(value, [&] {
    std::int32_t type = 0;
    (model_->GetAttributes().GetPassFailAnalysis().Value().*limit)
        .GetDisplayValue(*value, type, model_->GetConversionContext());
    if (units != nullptr) *units = type == UnitInterval ? UnitInterval : Seconds;
  });
}

HRESULT CqzMeasureEyeOpening::SetThresholdLimit(DISPID dispid, CqzValueFormat Limits::*limit, double value,
                                                ThresholdUnitEnums units) {
  return Guarded([&] {
    return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(), [&](Limits& limits) {
      (limits.*limit).SetExternalDisplayValue(value, units, model_->GetConversionContext());
    });
  });
}

HRESULT CqzMeasureEyeOpening::GetThresholdLimit(CqzValueFormat Limits::*limit, double* value,
                                                ThresholdUnitEnums* units) {
  return Read(value, [&] {
    std::int32_t type = 0;
    (model_->GetAttributes().GetPassFailAnalysis().Value().*limit).GetStoredValue(*value, type);
    if (units != nullptr) *units = ThresholdUnitEnums(type);
  });
}

HRESULT CqzMeasureEyeOpening::get_UseEyeOpeningPassFail(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useEyeOpeningPassFail, use);
}
HRESULT CqzMeasureEyeOpening::put_UseEyeOpeningPassFail(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseEyeOpeningPassFail, &Limits::useEyeOpeningPassFail, use);
}
HRESULT CqzMeasureEyeOpening::get_UseMinTimeEyeOpening(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useMinTimeEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::put_UseMinTimeEyeOpening(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseMinTimeEyeOpening, &Limits::useMinTimeEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::get_UseMinVoltsEyeOpening(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useMinThresholdEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::put_UseMinVoltsEyeOpening(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseMinVoltsEyeOpening, &Limits::useMinThresholdEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::get_UseMinThresholdEyeOpening(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useMinThresholdEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::put_UseMinThresholdEyeOpening(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseMinThresholdEyeOpening, &Limits::useMinThresholdEyeOpening, use);
}
HRESULT CqzMeasureEyeOpening::get_UseSampleVoltage(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useSampleThreshold, use);
}
HRESULT CqzMeasureEyeOpening::put_UseSampleVoltage(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseSampleVoltage, &Limits::useSampleThreshold, use);
}
HRESULT CqzMeasureEyeOpening::get_UseSampleThreshold(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useSampleThreshold, use);
}
HRESULT CqzMeasureEyeOpening::put_UseSampleThreshold(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseSampleThreshold, &Limits::useSampleThreshold, use);
}
HRESULT CqzMeasureEyeOpening::get_UseSampleDelay(VARIANT_BOOL* use) {
  return GetLimitFlag(&Limits::useSampleDelay, use);
}
HRESULT CqzMeasureEyeOpening::put_UseSampleDelay(VARIANT_BOOL use) {
  return SetLimitFlag(eyedispid::kUseSampleDelay, &Limits::useSampleDelay, use);
}

HRESULT CqzMeasureEyeOpening::SetMinTimeEyeOpening(double value, TimingUnitEnums units) {
  return SetTimeLimit(eyedispid::kSetMinTimeEyeOpening, &Limits::minTimeEyeOpening, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMinTimeEyeOpening(double* value, TimingUnitEnums* units) {
  return GetTimeLimit(&Limits::minTimeEyeOpening, value, units);
}
HRESULT CqzMeasureEyeOpening::SetMinSampleDelay(double value, TimingUnitEnums units) {
  return SetTimeLimit(eyedispid::kSetMinSampleDelay, &Limits::minSampleDelay, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMinSampleDelay(double* value, TimingUnitEnums* units) {
  return GetTimeLimit(&Limits::minSampleDelay, value, units);
}
HRESULT CqzMeasureEyeOpening::SetMaxSampleDelay(double value, TimingUnitEnums units) {
  return SetTimeLimit(eyedispid::kSetMaxSampleDelay, &Limits::maxSampleDelay, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMaxSampleDelay(double* value, TimingUnitEnums* units) {
  return GetTimeLimit(&Limits::maxSampleDelay, value, units);
}

HRESULT CqzMeasureEyeOpening::get_MinVoltsEyeOpening(double* value) {
  return GetThresholdLimit(&Limits::minThresholdEyeOpening, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_MinVoltsEyeOpening(double value) {
  return SetThresholdLimit(eyedispid::kMinVoltsEyeOpening, &Limits::minThresholdEyeOpening, value, Volts);
}
HRESULT CqzMeasureEyeOpening::get_MinSampleVoltage(double* value) {
  return GetThresholdLimit(&Limits::minSampleThreshold, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_MinSampleVoltage(double value) {
  return SetThresholdLimit(eyedispid::kMinSampleVoltage, &Limits::minSampleThreshold, value, Volts);
}
HRESULT CqzMeasureEyeOpening::get_MaxSampleVoltage(double* value) {
  return GetThresholdLimit(&Limits::maxSampleThreshold, value, nullptr);
}
HRESULT CqzMeasureEyeOpening::put_MaxSampleVoltage(double value) {
  return SetThresholdLimit(eyedispid::kMaxSampleVoltage, &Limits::maxSampleThreshold, value, Volts);
}
HRESULT CqzMeasureEyeOpening::SetMinSampleThreshold(double value, ThresholdUnitEnums units) {
  return SetThresholdLimit(eyedispid::kSetMinSampleThreshold, &Limits::minSampleThreshold, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMinSampleThreshold(double* value, ThresholdUnitEnums* units) {
  return GetThresholdLimit(&Limits::minSampleThreshold, value, units);
}
HRESULT CqzMeasureEyeOpening::SetMaxSampleThreshold(double value, ThresholdUnitEnums units) {
  return SetThresholdLimit(eyedispid::kSetMaxSampleThreshold, &Limits::maxSampleThreshold, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMaxSampleThreshold(double* value, ThresholdUnitEnums* units) {
  return GetThresholdLimit(&Limits::maxSampleThreshold, value, units);
}
HRESULT CqzMeasureEyeOpening::SetMinThresholdEyeOpening(double value, ThresholdUnitEnums units) {
  return SetThresholdLimit(eyedispid::kSetMinThresholdEyeOpening, &Limits::minThresholdEyeOpening, value, units);
}
HRESULT CqzMeasureEyeOpening::GetMinThresholdEyeOpening(double* value, ThresholdUnitEnums* units) {
  return GetThresholdLimit(&Limits::minThresholdEyeOpening, value, units);
}
