// outputlevellimits.cpp - the output level control's pass/fail switches and limits, changed under
// the lock of the limits so that their observers hear of each change once
#include "swinggauge/qzMeasureOutputLevelControl.h"

void CqzMeasureOutputLevel::CheckUseTerm(PassFailUseEnums term) {
  CheckRange(term, PFE_Count - 1, "PassFailUse", olevcode::kInvalidPassFailUse,
             olevcode::Message(olevcode::kInvalidPassFailUse));
}

void CqzMeasureOutputLevel::CheckValueTerm(PassFailValueEnums term) {
  CheckRange(term, PFV_Count - 1, "PassFailValue", olevcode::kInvalidPassFailValue,
             olevcode::Message(olevcode::kInvalidPassFailValue));
}

HRESULT CqzMeasureOutputLevel::ChangeLimits(DISPID dispid, const std::function<void(Limits&)>& change) {
  return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(), [&](Limits& limits) {
    try {
      change(limits);
    } catch (const CqzOLEVPassFailError& refused) {
      model_->SetLastError(E_INVALIDARG, refused.what());
      throw HRESULT(E_INVALIDARG);
    }
  });
}

HRESULT CqzMeasureOutputLevel::ReadLimits(const void* out, const std::function<void(const Limits&)>& read) {
  return Read(out, [&] {
    try {
      read(model_->GetAttributes().GetPassFailAnalysis().Value());
    } catch (const CqzOLEVPassFailError& refused) {
      model_->SetLastError(E_INVALIDARG, refused.what());
      throw HRESULT(E_INVALIDARG);
    }
  });
}

HRESULT CqzMeasureOutputLevel::SetPassFailUse(PassFailUseEnums term, VARIANT_BOOL use) {
  return Guarded([&] {
    CheckUseTerm(term);
    return ChangeLimits(olevdispid::kSetPassFailUse,
                        [&](Limits& limits) { limits.SetPassFailUse(term, use != VARIANT_FALSE); });
  });
}

HRESULT CqzMeasureOutputLevel::GetPassFailUse(PassFailUseEnums term, VARIANT_BOOL* use) {
  return ReadLimits(use, [&](const Limits& limits) {
    CheckUseTerm(term);
    bool on = false;
    limits.GetPassFailUse(term, on);
    *use = on ? VARIANT_TRUE : VARIANT_FALSE;
  });
}

HRESULT CqzMeasureOutputLevel::SetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums units,
                                                         double value) {
  return Guarded([&] {
    CheckValueTerm(term);
    return ChangeLimits(olevdispid::kSetPassFailValueThreshold,
                        [&](Limits& limits) { limits.SetPassFailValueThreshold(term, units, value); });
  });
}

HRESULT CqzMeasureOutputLevel::GetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums* units,
                                                         double* value) {
  return ReadLimits(value, [&](const Limits& limits) {
    CheckValueTerm(term);
    const CqzOLEVDataFormatter limit = limits.GetPassFailValueThreshold(term);
    *value = limit.GetValue();
    if (units != nullptr) *units = limit.GetThresholdUnits();
  });
}

HRESULT CqzMeasureOutputLevel::SetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums units, double value) {
  return Guarded([&] {
    CheckValueTerm(term);
    return ChangeLimits(olevdispid::kSetPassFailValueRatio,
                        [&](Limits& limits) { limits.SetPassFailValueRatio(term, units, value); });
  });
}

HRESULT CqzMeasureOutputLevel::GetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums* units,
                                                     double* value) {
  return ReadLimits(value, [&](const Limits& limits) {
    CheckValueTerm(term);
    const CqzOLEVDataFormatter limit = limits.GetPassFailValueRatio(term);
    *value = limit.GetValue();
    if (units != nullptr) *units = limit.GetRatioUnits();
  });
}
