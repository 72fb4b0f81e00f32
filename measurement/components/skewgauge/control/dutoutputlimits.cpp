// dutoutputlimits.cpp - the output timing control's pass/fail switches and timing limits, each
// changed under one edit lock of the limits so that their observers hear of it once
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace id = dutdispid;

// PFE_Count is the number of terms, so PFE_Count - 1 is the highest one accepted. Nothing is
// returned, so callers run the check inside Guarded or Read, where a refusal can leave as an
// exception.
void CqzMeasureDUTOutput::CheckPassFailUseTerm(PassFailUseEnums term) {
  CheckRange(term, PFE_Count - 1, "PassFailUse", dutcode::kInvalidPassFailUse,
             dutcode::Message(dutcode::kInvalidPassFailUse));
}

// The same check for limit values, with its own code and text so that a caller can tell which kind
// of term was refused.
void CqzMeasureDUTOutput::CheckPassFailValueTerm(PassFailValueEnums term) {
  CheckRange(term, PFV_Count - 1, "PassFailValue", dutcode::kInvalidPassFailValue,
             dutcode::Message(dutcode::kInvalidPassFailValue));
}

// The one way by which the setters here change the limits. The DISPID names the property or method
// reported as changed, and Kind::kSetup files it as a change of setup.
HRESULT CqzMeasureDUTOutput::ChangeLimits(DISPID dispid, const std::function<HRESULT(Limits&)>& change) {
  return ChangeLocked(dispid, Kind::kSetup, model_->GetDUTAttributes().GetPassFailAnalysis(), [&](Limits& limits) {
    const HRESULT result = change(limits);
    // The function handed to ChangeLocked returns nothing, so a failed change can leave it only as
    // a thrown HRESULT.
    if (FAILED(result)) throw result;
  });
}

// With ifChanged, writing the value already held ends in S_OK without an edit. Writing
// VARIANT_TRUE to the jitter switch while it is on stops here, whereas the same write to the skew
// switch goes on to ChangeLimits.
HRESULT CqzMeasureDUTOutput::SetUse(DISPID dispid, PassFailUseEnums term, VARIANT_BOOL use, bool ifChanged) {
  return Guarded([&] {
    // Whatever is not VARIANT_FALSE counts as on, so 1 works as well as VARIANT_TRUE, which is -1.
    const bool on = use != VARIANT_FALSE;
    bool held = false;
    model_->GetDUTAttributes().GetPassFailAnalysis().Value().GetPassFailUse(term, held);
    if (ifChanged && held == on) return S_OK;
    return ChangeLimits(dispid, [&](Limits& limits) { return limits.SetPassFailUse(term, on); });
  });
}

HRESULT CqzMeasureDUTOutput::GetUse(PassFailUseEnums term, VARIANT_BOOL* use) {
  return Read(use, [&] {
    bool on = false;
    const HRESULT result = model_->GetDUTAttributes().GetPassFailAnalysis().Value().GetPassFailUse(term, on);
    // Thrown before the assignment, so a refused term does not pass for a switch that is off.
    if (FAILED(result)) throw result;
    *use = AsVariantBool(on);
  });
}

// Callers give value before units, while the limits take units before value; the order is swapped
// in the call below.
HRESULT CqzMeasureDUTOutput::SetLimit(DISPID dispid, PassFailValueEnums term, double value, TimingUnitEnums units) {
  return Guarded([&] {
    // Seconds is the last unit accepted. The check comes before the edit begins, so a bad unit
    // changes nothing.
    CheckRange(units, Seconds, "TimingUnits");
    // Fetched before the edit and captured by reference, which holds because the change runs while
    // this method is still active.
    const CqzDUTDataFormatter::ConversionContext context = model_->GetDUTAttributes().GetContext();
    return ChangeLimits(dispid,
                        [&](Limits& limits) { return limits.SetPassFailValueTiming(term, units, value, context); });
  });
}

HRESULT CqzMeasureDUTOutput::GetLimit(PassFailValueEnums term, double* value, TimingUnitEnums* units) {
  // Read is given only the value pointer, so the units pointer has to be checked here, before it
  // is dereferenced below.
  if (units == nullptr) return E_POINTER;
  return Read(value, [&] {
    const HRESULT result = model_->GetDUTAttributes().GetPassFailAnalysis().Value().GetPassFailValueTiming(
        term, *units, *value, model_->GetDUTAttributes().GetContext());
    if (FAILED(result)) throw result;
  });
}

HRESULT CqzMeasureDUTOutput::get_UseDUTOutputPassFail(VARIANT_BOOL* use) { return GetUse(PFE_DUTOutputPassFail, use); }
// True asks SetUse to skip a write that changes nothing. The jitter and clock-to-data-out switches
// do the same.
HRESULT CqzMeasureDUTOutput::put_UseDUTOutputPassFail(VARIANT_BOOL use) {
  return SetUse(id::kUseDUTOutputPassFail, PFE_DUTOutputPassFail, use, true);
}
HRESULT CqzMeasureDUTOutput::get_UseJitterPassFail(VARIANT_BOOL* use) { return GetUse(PFE_JitterPassFail, use); }
HRESULT CqzMeasureDUTOutput::put_UseJitterPassFail(VARIANT_BOOL use) {
  return SetUse(id::kUseJitterPassFail, PFE_JitterPassFail, use, true);
}
HRESULT CqzMeasureDUTOutput::get_UseClockToDataOut(VARIANT_BOOL* use) { return GetUse(PFE_ClockToDataOut, use); }
HRESULT CqzMeasureDUTOutput::put_UseClockToDataOut(VARIANT_BOOL use) {
  return SetUse(id::kUseClockToDataOut, PFE_ClockToDataOut, use, true);
}
HRESULT CqzMeasureDUTOutput::get_UseSampleDelay(VARIANT_BOOL* use) { return GetUse(PFE_SampleDelay, use); }
// From here down to the mean value switch the last argument is false, so a write that repeats the
// held value is still carried out as an edit.
HRESULT CqzMeasureDUTOutput::put_UseSampleDelay(VARIANT_BOOL use) {
  return SetUse(id::kUseSampleDelay, PFE_SampleDelay, use, false);
}
HRESULT CqzMeasureDUTOutput::get_UseMaxSkew(VARIANT_BOOL* use) { return GetUse(PFE_Skew, use); }
HRESULT CqzMeasureDUTOutput::put_UseMaxSkew(VARIANT_BOOL use) { return SetUse(id::kUseMaxSkew, PFE_Skew, use, false); }
HRESULT CqzMeasureDUTOutput::get_UseMinPhaseMargin(VARIANT_BOOL* use) { return GetUse(PFE_PhaseMargin, use); }
HRESULT CqzMeasureDUTOutput::put_UseMinPhaseMargin(VARIANT_BOOL use) {
  return SetUse(id::kUseMinPhaseMargin, PFE_PhaseMargin, use, false);
}
HRESULT CqzMeasureDUTOutput::get_UseMaxJitterRMS(VARIANT_BOOL* use) { return GetUse(PFE_TotalJitterRMS, use); }
HRESULT CqzMeasureDUTOutput::put_UseMaxJitterRMS(VARIANT_BOOL use) {
  return SetUse(id::kUseMaxJitterRMS, PFE_TotalJitterRMS, use, false);
}
HRESULT CqzMeasureDUTOutput::get_UseMaxJitterPtoP(VARIANT_BOOL* use) { return GetUse(PFE_TotalJitterPtoP, use); }
HRESULT CqzMeasureDUTOutput::put_UseMaxJitterPtoP(VARIANT_BOOL use) {
  return SetUse(id::kUseMaxJitterPtoP, PFE_TotalJitterPtoP, use, false);
}
HRESULT CqzMeasureDUTOutput::get_UseMeanValue(VARIANT_BOOL* use) { return GetUse(PFE_JitterMean, use); }
// One switch governs the mean value, though it has both a minimum and a maximum limit.
HRESULT CqzMeasureDUTOutput::put_UseMeanValue(VARIANT_BOOL use) {
  return SetUse(id::kUseMeanValue, PFE_JitterMean, use, false);
}

// The named limits pass a fixed term and their own DISPID to SetLimit, so only the units need
// checking. Clock to data out, sample delay and mean value have a minimum and a maximum; skew and
// the two jitter limits have a maximum only, and phase margin a minimum only.
HRESULT CqzMeasureDUTOutput::SetMinClockToDataOut(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMinClockToDataOut, PFV_ClockToDataOutMin, value, units);
}
// The getters fail with E_POINTER when units is null; GetPassFailValueTiming is the one to use
// when the units are not wanted.
HRESULT CqzMeasureDUTOutput::GetMinClockToDataOut(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_ClockToDataOutMin, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxClockToDataOut(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxClockToDataOut, PFV_ClockToDataOutMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxClockToDataOut(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_ClockToDataOutMax, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxSampleDelay(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxSampleDelay, PFV_SampleDelayMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxSampleDelay(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_SampleDelayMax, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMinSampleDelay(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMinSampleDelay, PFV_SampleDelayMin, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMinSampleDelay(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_SampleDelayMin, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxSkew(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxSkew, PFV_SkewMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxSkew(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_SkewMax, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMinPhaseMargin(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMinPhaseMargin, PFV_PhaseMarginMin, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMinPhaseMargin(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_PhaseMarginMin, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxJitterRMS(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxJitterRMS, PFV_TotalJitterRMSMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxJitterRMS(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_TotalJitterRMSMax, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxJitterPtoP(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxJitterPtoP, PFV_TotalJitterPtoPMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxJitterPtoP(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_TotalJitterPtoPMax, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMinMeanValue(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMinMeanValue, PFV_JitterMeanMin, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMinMeanValue(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_JitterMeanMin, value, units);
}
HRESULT CqzMeasureDUTOutput::SetMaxMeanValue(double value, TimingUnitEnums units) {
  return SetLimit(id::kSetMaxMeanValue, PFV_JitterMeanMax, value, units);
}
HRESULT CqzMeasureDUTOutput::GetMaxMeanValue(double* value, TimingUnitEnums* units) {
  return GetLimit(PFV_JitterMeanMax, value, units);
}

// Reaches any switch by its term. The held value is not compared, so setting the jitter switch to
// what it already is counts as an edit here, though put_UseJitterPassFail would skip it. The
// change is reported under this method's DISPID, not the property's.
HRESULT CqzMeasureDUTOutput::SetPassFailUse(PassFailUseEnums term, VARIANT_BOOL use) {
  return Guarded([&] {
    // The term comes from the caller, unlike in the named properties, and is checked before the
    // edit starts.
    CheckPassFailUseTerm(term);
    return ChangeLimits(id::kSetPassFailUse,
                        [&](Limits& limits) { return limits.SetPassFailUse(term, use != VARIANT_FALSE); });
  });
}

HRESULT CqzMeasureDUTOutput::GetPassFailUse(PassFailUseEnums term, VARIANT_BOOL* use) {
  return Read(use, [&] {
    // Checked first, so an invalid term gets its own failure code and not the answer off.
    CheckPassFailUseTerm(term);
    bool on = false;
    model_->GetDUTAttributes().GetPassFailAnalysis().Value().GetPassFailUse(term, on);
    *use = AsVariantBool(on);
  });
}

// The units reach the limits unchecked; they refuse what they cannot keep.
HRESULT CqzMeasureDUTOutput::SetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums units, double value) {
  return Guarded([&] {
    // Only the term is checked before the edit; a refusal by the limits comes back through
    // ChangeLimits as a thrown result.
    CheckPassFailValueTerm(term);
    const CqzDUTDataFormatter::ConversionContext context = model_->GetDUTAttributes().GetContext();
    return ChangeLimits(id::kSetPassFailValueTiming,
                        [&](Limits& limits) { return limits.SetPassFailValueTiming(term, units, value, context); });
  });
}

// The units out may be null: only the value is required.
HRESULT CqzMeasureDUTOutput::GetPassFailValueTiming(PassFailValueEnums term, TimingUnitEnums* units, double* value) {
  return Read(value, [&] {
    CheckPassFailValueTerm(term);
    // The limits need somewhere to put the units even when the caller passed null, so they go to a
    // local first.
    TimingUnitEnums read = UnitInterval;
    const HRESULT result = model_->GetDUTAttributes().GetPassFailAnalysis().Value().GetPassFailValueTiming(
        term, read, *value, model_->GetDUTAttributes().GetContext());
    // Leaves before the units are handed over, so the caller's units keep their value on failure.
    if (FAILED(result)) throw result;
    if (units != nullptr) *units = read;
  });
}
