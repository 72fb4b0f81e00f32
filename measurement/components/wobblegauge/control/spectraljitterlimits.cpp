// spectraljitterlimits.cpp - the spectral-jitter control's frequency ranges and pass/fail limits:
// each change made on a copy, checked, then stored at once so that observers hear of it once
#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

namespace id = sjdispid;

namespace {

// The limit index of a value limit (the bit error ratio's bounds).
void CheckValueLimit(PassFailValueEnums which) {
  if (which < 0 || which > PFV_NoisePowerMax) throw NqzSPECJIT::kPassFailValueInvalid;
  if (which != PFV_BitErrorRateMin && which != PFV_BitErrorRateMax) throw NqzSPECJIT::kPowerLimitNotHere;
}

// The limit index of a power limit (a range's, the total's or the noise's maximum).
void CheckPowerLimit(PassFailValueEnums which) {
  if (which < 0 || which > PFV_NoisePowerMax) throw NqzSPECJIT::kPassFailValueInvalid;
  if (which == PFV_BitErrorRateMin || which == PFV_BitErrorRateMax) throw NqzSPECJIT::kRangeLimitNotHere;
}

}  // namespace

HRESULT CqzMeasureSpectralJitter::ChangeRanges(DISPID dispid,
                                               const std::function<void(CqzSPECJITFreqRangeAttributes&)>& change) {
  return Guarded([&] {
    auto& subject = model_->GetAttributes().GetFreqRanges();
    CqzSPECJITFreqRangeAttributes ranges = subject.Value();
    change(ranges);
    return Change(dispid, Kind::kView, [&] { subject.SetValue(ranges); });
  });
}

HRESULT CqzMeasureSpectralJitter::SetFreqRangeEnable(SHORT index, VARIANT_BOOL enable) {
  return ChangeRanges(id::kSetFreqRangeEnable,
                      [&](CqzSPECJITFreqRangeAttributes& ranges) { ranges.SetRangeEnabled(index, enable != 0); });
}

HRESULT CqzMeasureSpectralJitter::GetFreqRangeEnable(SHORT index, VARIANT_BOOL* enable) {
  return Read(enable, [&] { *enable = AsVariantBool(model_->GetAttributes().GetFreqRanges().Value().GetRangeEnabled(index)); });
}

HRESULT CqzMeasureSpectralJitter::SetFreqRange(SHORT index, FreqRangeTypeEnums type, FreqRangePowerEnums power,
                                               double first, double second) {
  return ChangeRanges(id::kSetFreqRange, [&](CqzSPECJITFreqRangeAttributes& ranges) {
    Check(type, FRT_MinMax, NqzSPECJIT::kRangeTypeInvalid);
    Check(power, FRP_PeakPower, NqzSPECJIT::kRangePowerTypeInvalid);
    ranges.SetRangeType(index, type);
    ranges.SetRangePowerType(index, power);
    if (type == FRT_MinMax)
      ranges.SetRangeMinMax(index, first, second);
    else
      ranges.SetRangeMidBandwidth(index, first, second);
  });
}

HRESULT CqzMeasureSpectralJitter::GetFreqRange(SHORT index, FreqRangeTypeEnums* type, FreqRangePowerEnums* power,
                                               double* first, double* second) {
  if (power == nullptr || first == nullptr || second == nullptr) return E_POINTER;
  return Read(type, [&] {
    const CqzSPECJITFreqRangeAttributes& ranges = model_->GetAttributes().GetFreqRanges().Value();
    *type = FreqRangeTypeEnums(ranges.GetRangeType(index));
    *power = FreqRangePowerEnums(ranges.GetRangePowerType(index));
    if (*type == FRT_MinMax)
      ranges.GetRangeMinMax(index, *first, *second);
    else
      ranges.GetRangeMidBandwidth(index, *first, *second);
  });
}

HRESULT CqzMeasureSpectralJitter::ChangeLimits(DISPID dispid, const std::function<void(Limits&)>& change) {
  return Guarded([&] {
    auto& subject = model_->GetAttributes().GetPassFailAnalysis();
    Limits limits = subject.Value();
    change(limits);
    return Change(dispid, Kind::kPlain, [&] { subject.SetValue(limits); });
  });
}

HRESULT CqzMeasureSpectralJitter::SetPassFailUse(PassFailUseEnums use, VARIANT_BOOL flag) {
  return ChangeLimits(id::kSetPassFailUse, [&](Limits& limits) {
    Check(use, PFE_FreqRange, NqzSPECJIT::kPassFailUseInvalid);
    limits.SetUse(use, flag != VARIANT_FALSE ? -1 : 0);
  });
}

HRESULT CqzMeasureSpectralJitter::GetPassFailUse(PassFailUseEnums use, VARIANT_BOOL* flag) {
  return Read(flag, [&] {
    Check(use, PFE_FreqRange, NqzSPECJIT::kPassFailUseInvalid);
    std::int16_t value = 0;
    model_->GetAttributes().GetPassFailAnalysis().Value().GetUse(use, &value);
    *flag = AsVariantBool(value != 0);
  });
}

HRESULT CqzMeasureSpectralJitter::SetPassFailValue(PassFailValueEnums which, double value) {
  return ChangeLimits(id::kSetPassFailValue, [&](Limits& limits) {
    CheckValueLimit(which);
    if (which == PFV_BitErrorRateMin)
      limits.SetBERMinimum(value);
    else
      limits.SetBERMaximum(value);
  });
}

HRESULT CqzMeasureSpectralJitter::GetPassFailValue(PassFailValueEnums which, double* value) {
  return Read(value, [&] {
    CheckValueLimit(which);
    const Limits& limits = model_->GetAttributes().GetPassFailAnalysis().Value();
    *value = which == PFV_BitErrorRateMin ? limits.GetBERMinimum() : limits.GetBERMaximum();
  });
}

HRESULT CqzMeasureSpectralJitter::SetPassFailValuePower(PassFailValueEnums which, PowerUnitsEnums units,
                                                        double value) {
  return ChangeLimits(id::kSetPassFailValuePower, [&](Limits& limits) {
    CheckPowerLimit(which);
    Check(units, PowerDB, NqzSPECJIT::kPowerUnitsInvalid);
    if (which == PFV_TotalPowerMax)
      limits.SetTotalPowerMaximum(value, units);
    else if (which == PFV_NoisePowerMax)
      limits.SetNoisePowerMaximum(value, units);
    else
      limits.SetFreqRangeMaximum(which, value, units);
  });
}

HRESULT CqzMeasureSpectralJitter::GetPassFailValuePower(PassFailValueEnums which, PowerUnitsEnums* units,
                                                        double* value) {
  if (units == nullptr) return E_POINTER;
  return Read(value, [&] {
    CheckPowerLimit(which);
    const Limits& limits = model_->GetAttributes().GetPassFailAnalysis().Value();
    if (which == PFV_TotalPowerMax)
      limits.GetTotalPowerMaximum(*value, *units);
    else if (which == PFV_NoisePowerMax)
      limits.GetNoisePowerMaximum(*value, *units);
    else
      limits.GetFreqRangeMaximum(which, *value, *units);
  });
}
