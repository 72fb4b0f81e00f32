// dutpassfail.cpp - the output timing checks: switches, timing limits and the verdicts of a port
// or terminal
#include <algorithm>
#include <cmath>

#include "qzframework/qzMeasSetupBase.h"
#include "skewgauge/qzDUTDataAnalysis.h"
#include "skewgauge/qzDUTPassFail.h"
#include "skewgauge/qzDUTPassFailTav4.h"

namespace {

using Results = CqzDUTDataPassFailAnalysisResults;

// An enum parameter can carry any integer cast to it, so both ends are tested before the value is
// used as an array index.
bool IsUse(PassFailUseEnums which) { return which >= 0 && which < PFE_Count; }
bool IsValue(PassFailValueEnums which) { return which >= 0 && which < PFV_Count; }

// A context whose unit interval is the period, for a limit's value in seconds.
CqzDUTDataFormatter::ConversionContext PeriodContext(double period) {
  CqzDUTDataFormatter::ConversionContext context;
  context.unitInterval = period;
  return context;
}

}  // namespace

CqzDUTDataPassFailAnalysisResults::CqzDUTDataPassFailAnalysisResults(bool dut, bool clock, bool jitter) {
  // Verdicts that belong to none of the three groups below, such as kTerminals or kRandomJitter,
  // start as passed whatever the arguments are.
  verdicts_.fill(true);
  for (Verdict verdict : {kSampleDelay, kPhaseMargin, kSkew}) verdicts_[verdict] = dut;
  for (Verdict verdict : {kClockToDataOutMin, kClockToDataOutMax}) verdicts_[verdict] = clock;
  for (Verdict verdict : {kTotalJitterRMS, kTotalJitterPtoP, kJitterMean}) verdicts_[verdict] = jitter;
}

bool CqzDUTDataPassFailAnalysisResults::AllPassed() const {
  return std::all_of(verdicts_.begin(), verdicts_.end(), [](bool passed) { return passed; });
}

CqzDUTDataPassFailAnalysisResults& CqzDUTDataPassFailAnalysisResults::Combine(
    const CqzDUTDataPassFailAnalysisResults& other) {
  // A verdict stays passed only if both sides passed it, so a failure once combined in cannot be
  // undone by a later object.
  for (int i = 0; i < kVerdictCount; ++i) verdicts_[i] = verdicts_[i] && other.verdicts_[i];
  return *this;
}

CqzDUTDataPassFailAnalysis::CqzDUTDataPassFailAnalysis(const CqzDUTDataPassFailAnalysisTav4& legacy) {
  // Both loops stop before the random jitter enumerators, which the older record does not have.
  // The later switches and limits keep the values they are constructed with.
  for (int use = 0; use < PFE_RandomJitterRMS; ++use) use_[use] = legacy.GetUse(PassFailUseEnums(use));
  for (int value = 0; value < PFV_RandomJitterRMSMax; ++value) limits_[value] = legacy.GetLimit(PassFailValueEnums(value));
}

double CqzDUTDataPassFailAnalysis::Limit(PassFailValueEnums which, double period) const {
  return limits_[which].GetValueSeconds(PeriodContext(period));
}

bool CqzDUTDataPassFailAnalysis::InRange(double x, PassFailValueEnums low, PassFailValueEnums high,
                                         double period) const {
  // Both limits belong to the range. A NaN fails either comparison and so counts as out of range.
  return x >= Limit(low, period) && x <= Limit(high, period);
}

void CqzDUTDataPassFailAnalysis::Evaluate(CqzDUTDataPassFailAnalysisResults& results,
                                          const IqzDUTDataAnalysis& object, bool, double period) const {
  const bool dut = Use(PFE_DUTOutputPassFail);
  const bool clock = object.IsClockReferenceValid();
  const bool jitter = Use(PFE_JitterPassFail);
  // A group that is on starts as failed and has to be passed by its checks below; a group that is
  // off starts as passed and is then skipped. The clock group has no group switch: it depends on
  // whether the object has a valid clock reference.
  results = Results(!dut, !clock, !jitter);
  // An object that takes no part or has no values yet gets default results in place of the presets
  // above, and none of its measured values is read.
  if (!object.IsPartOfCalculation() || !object.IsCalculable()) {
    results = Results();
    return;
  }
  // A check that is switched off passes; so does one whose value the object cannot give.
  const auto check = [&](Results::Verdict verdict, PassFailUseEnums use, auto passes) {
    // The short circuit matters: with the switch off the lambda is not called, so the object is
    // not asked for the value.
    results.Set(verdict, !Use(use) || passes());
  };
  if (dut) {
    // True asks for the delay as displayed. A port in relative delay mode answers 0, so limits of
    // -0.1 ns and 0.1 ns pass while 0.1 ns to 0.3 ns fail.
    check(Results::kSampleDelay, PFE_SampleDelay,
          [&] { return InRange(object.GetSampleDelay(true), PFV_SampleDelayMin, PFV_SampleDelayMax, period); });
    check(Results::kPhaseMargin, PFE_PhaseMargin,
          [&] { return object.GetPhaseMargin() >= Limit(PFV_PhaseMarginMin, period); });
    // The limit applies to the size of the skew: -0.3 ns against a limit of 0.2 ns fails just as
    // 0.3 ns does.
    check(Results::kSkew, PFE_Skew, [&] { return std::fabs(object.GetSkew()) <= Limit(PFV_SkewMax, period); });
  }
  if (clock) {
    // The measured minimum is held against the maximum limit and the measured maximum against the
    // minimum limit.
    check(Results::kClockToDataOutMin, PFE_ClockToDataOut,
          [&] { return object.GetClockToDataOutMin() <= Limit(PFV_ClockToDataOutMax, period); });
    check(Results::kClockToDataOutMax, PFE_ClockToDataOut,
          [&] { return object.GetClockToDataOutMax() >= Limit(PFV_ClockToDataOutMin, period); });
  }
  if (!jitter) return;
  // Judged before the port branch, because ports and terminals both have a peak to peak jitter.
  check(Results::kTotalJitterPtoP, PFE_TotalJitterPtoP,
        [&] { return object.GetJitterPtoP() <= Limit(PFV_TotalJitterPtoPMax, period); });
  if (object.IsPort()) {
    // A port is not judged on these values; its terminals are, and their outcome reaches the port
    // through kTerminals. The verdicts have to be set here because the preset left the RMS and
    // mean ones failed.
    for (Results::Verdict verdict : {Results::kTotalJitterRMS, Results::kJitterMean, Results::kRandomJitter,
                                     Results::kDeterministicJitter, Results::kEstTotalJitter})
      results.Set(verdict, true);
    return;
  }
  check(Results::kTotalJitterRMS, PFE_TotalJitterRMS,
        [&] { return object.GetJitterRMS() <= Limit(PFV_TotalJitterRMSMax, period); });
  check(Results::kJitterMean, PFE_JitterMean,
        [&] { return InRange(object.GetJitterMean(true), PFV_JitterMeanMin, PFV_JitterMeanMax, period); });
  // Without a valid Q factor the three checks below pass without reading their values, even when
  // their switches are on.
  const bool q = object.IsQFactorValid();
  check(Results::kRandomJitter, PFE_RandomJitterRMS,
        [&] { return !q || object.GetRandomJitter() <= Limit(PFV_RandomJitterRMSMax, period); });
  check(Results::kDeterministicJitter, PFE_DeterministicJitter,
        [&] { return !q || object.GetDeterministicJitter() <= Limit(PFV_DeterministicJitterMax, period); });
  check(Results::kEstTotalJitter, PFE_EstTotalJitter,
        [&] { return !q || object.GetEstTotalJitter() <= Limit(PFV_EstTotalJitterMax, period); });
}

bool CqzDUTDataPassFailAnalysis::IsEqual(const CqzDUTDataPassFailAnalysis& other) const {
  return use_ == other.use_ && limits_ == other.limits_;
}

HRESULT CqzDUTDataPassFailAnalysis::SetPassFailUse(PassFailUseEnums which, bool on) {
  if (!IsUse(which)) return E_INVALIDARG;
  use_[which] = on;
  return S_OK;
}

HRESULT CqzDUTDataPassFailAnalysis::GetPassFailUse(PassFailUseEnums which, bool& on) const {
  // On a bad enumerator the output argument is left untouched; the same holds for the timing
  // getter below.
  if (!IsUse(which)) return E_INVALIDARG;
  on = use_[which];
  return S_OK;
}

HRESULT CqzDUTDataPassFailAnalysis::SetPassFailValueTiming(PassFailValueEnums which, TimingUnitEnums unit,
                                                           double value, const Context& context) {
  if (!IsValue(which) || (unit != UnitInterval && unit != Seconds)) return E_INVALIDARG;
  // The limit is built completely before it replaces the stored one, so a refused call changes
  // nothing. The unit is kept with it and decides how the getter reports the value later.
  CqzDUTDataFormatter limit(0, 0, unit);
  limit.SetValueInUnit(value, context);
  limits_[which] = limit;
  return S_OK;
}

HRESULT CqzDUTDataPassFailAnalysis::GetPassFailValueTiming(PassFailValueEnums which, TimingUnitEnums& unit,
                                                           double& value, const Context& context) const {
  if (!IsValue(which)) return E_INVALIDARG;
  const CqzDUTDataFormatter& limit = limits_[which];
  // A stored unit other than the unit interval is reported as seconds.
  unit = limit.GetUnitKind() == UnitInterval ? UnitInterval : Seconds;
  value = limit.GetValueSeconds(context);
  // The value arrives in seconds and is turned back into a fraction of the unit interval: 0.5 ns
  // at a unit interval of 2 ns gives 0.25. The context's unit interval must therefore not be zero.
  if (unit == UnitInterval) value /= context.unitInterval;
  return S_OK;
}
