// outputlevellimits.cpp - the output level control's pass/fail switches and limits, changed under
// the lock of the limits so that their observers hear of each change once
#include "swinggauge/qzMeasureOutputLevelControl.h"

// Changes and reads the pass/fail switches and limits held in the model's attributes. A setter
// checks its term and then goes through ChangeLimits, which edits the limits under their lock; a
// getter goes through ReadLimits, which shows them as const. The threshold and ratio limits share
// one pair of templates that take the accessors as member pointers. On both paths a
// CqzOLEVPassFailError becomes E_INVALIDARG, with its text left in the model as the last error.
void CqzMeasureOutputLevel::CheckUseTerm(PassFailUseEnums term) {
  // The limit passed is the highest term accepted, hence the count less one.
  CheckRange(term, PFE_Count - 1, "PassFailUse", olevcode::kInvalidPassFailUse,
             olevcode::Message(olevcode::kInvalidPassFailUse));
}

void CqzMeasureOutputLevel::CheckValueTerm(PassFailValueEnums term) {
  CheckRange(term, PFV_Count - 1, "PassFailValue", olevcode::kInvalidPassFailValue,
             olevcode::Message(olevcode::kInvalidPassFailValue));
}

// Runs the change on the limits inside ChangeLocked. It has no Guarded of its own, so callers wrap
// it in theirs. The callback returns nothing, which leaves a throw as its way to report a refusal.
HRESULT CqzMeasureOutputLevel::ChangeLimits(DISPID dispid, const std::function<void(Limits&)>& change) {
  return ChangeLocked(dispid, Kind::kPlain, model_->GetAttributes().GetPassFailAnalysis(), [&](Limits& limits) {
    try {
      change(limits);
    } catch (const CqzOLEVPassFailError& refused) {
      // The text is stored first, because the HRESULT thrown next carries only the code.
      model_->SetLastError(E_INVALIDARG, refused.what());
      throw HRESULT(E_INVALIDARG);
    }
  });
}

// The callbacks write through the caller's pointer without testing it, so they depend on Read to
// deal with a null out before it runs them.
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
    // Checked before ChangeLimits, so that a bad term is turned away before the lock is involved.
    CheckUseTerm(term);
    // Any value but VARIANT_FALSE switches the term on, so a caller's 1 counts just as
    // VARIANT_TRUE, which is -1.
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

// Units is deduced from both the units argument and the member pointer, so a threshold setter
// cannot be paired with ratio units.
template <class Units>
HRESULT CqzMeasureOutputLevel::SetValueLimit(DISPID dispid, PassFailValueEnums term, Units units, double value,
                                             void (Limits::*set)(PassFailValueEnums, Units, double)) {
  return Guarded([&] {
    CheckValueTerm(term);
    return ChangeLimits(dispid, [&](Limits& limits) { (limits.*set)(term, units, value); });
  });
}

template <class Units>
HRESULT CqzMeasureOutputLevel::GetValueLimit(PassFailValueEnums term, Units* units, double* value,
                                             CqzOLEVDataFormatter (Limits::*get)(PassFailValueEnums) const,
                                             Units (CqzOLEVDataFormatter::*unitsOf)() const) {
  return ReadLimits(value, [&](const Limits& limits) {
    CheckValueTerm(term);
    // The value and the units are both taken from this one formatter, so they describe the same
    // limit.
    const CqzOLEVDataFormatter limit = (limits.*get)(term);
    *value = limit.GetValue();
    // The units are optional: with a null pointer the caller gets the value alone. Only value is
    // handed to ReadLimits as the required output.
    if (units != nullptr) *units = (limit.*unitsOf)();
  });
}

HRESULT CqzMeasureOutputLevel::SetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums units,
                                                         double value) {
  return SetValueLimit(olevdispid::kSetPassFailValueThreshold, term, units, value, &Limits::SetPassFailValueThreshold);
}

HRESULT CqzMeasureOutputLevel::GetPassFailValueThreshold(PassFailValueEnums term, ThresholdUnitEnums* units,
                                                         double* value) {
  return GetValueLimit(term, units, value, &Limits::GetPassFailValueThreshold,
                       &CqzOLEVDataFormatter::GetThresholdUnits);
}

HRESULT CqzMeasureOutputLevel::SetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums units, double value) {
  return SetValueLimit(olevdispid::kSetPassFailValueRatio, term, units, value, &Limits::SetPassFailValueRatio);
}

HRESULT CqzMeasureOutputLevel::GetPassFailValueRatio(PassFailValueEnums term, RatioUnitsEnums* units,
                                                     double* value) {
  return GetValueLimit(term, units, value, &Limits::GetPassFailValueRatio, &CqzOLEVDataFormatter::GetRatioUnits);
}
