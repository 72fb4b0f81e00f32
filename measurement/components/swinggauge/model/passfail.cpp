// passfail.cpp - the pass/fail switches and limits, their accessors and the verdict they give
#include "swinggauge/qzOLEVPassFail.h"

#include <cmath>

#include "qzframework/qzMeasSetupBase.h"

namespace {

using Results = CqzOLEVDataPassFailAnalysisResults;

// Indexed by the enum value, so the names must follow the enum's order. An added enumerator
// without a name would leave a null pointer here, from which ValueName cannot build a string.
constexpr const char* kValueNames[PFV_Count] = {
    "PFV_OneLevelMin",        "PFV_OneLevelMax",        "PFV_ZeroLevelMin",           "PFV_ZeroLevelMax",
    "PFV_MeanLevelMin",       "PFV_MeanLevelMax",       "PFV_OpticalModeAmpMin",      "PFV_OpticalModeAmpMax",
    "PFV_ThresholdMarginMin", "PFV_ExtinctionRatioMin", "PFV_PeakPeakNoise",          "PFV_SignalNoiseRatioRMSMin",
    "PFV_SignalNoiseRatioPPMin", "PFV_QFactorMin",      "PFV_QOptimumThresholdMin",   "PFV_QOptimumThresholdMax",
    "PFV_QResidualBERMax"};

// Called when a limit is used through the accessor of the other family. ValueName gives an empty
// name for a value out of range, so the message can be built in that case too.
[[noreturn]] void ThrowInvalid(PassFailValueEnums which, const char* accessor) {
  throw CqzOLEVPassFailError(CqzOLEVDataPassFailAnalysis::ValueName(which) + " is invalid when used in " + accessor);
}

}  // namespace

// Each argument fills a whole group of flags, which needs the enumerators of a group to be
// consecutive. The terminals' flag starts as passed because only a port sets it afterwards.
CqzOLEVDataPassFailAnalysisResults::CqzOLEVDataPassFailAnalysisResults(bool levels, bool signalNoise, bool qFactor) {
  flags_[kTerminals] = true;
  for (int flag = kOneLevel; flag <= kExtinctionRatio; ++flag) flags_[flag] = levels;
  for (int flag = kPeakPeakNoise; flag <= kSignalNoiseRatioPP; ++flag) flags_[flag] = signalNoise;
  for (int flag = kQFactor; flag <= kQResidualBer; ++flag) flags_[flag] = qFactor;
}

// Flags are joined by logical and, so a flag that has failed in either set stays failed whatever
// is combined later.
CqzOLEVDataPassFailAnalysisResults& CqzOLEVDataPassFailAnalysisResults::Combine(
    const CqzOLEVDataPassFailAnalysisResults& other) {
  for (int flag = 0; flag < kFlagCount; ++flag) flags_[flag] = flags_[flag] && other.flags_[flag];
  return *this;
}

bool CqzOLEVDataPassFailAnalysisResults::AllPassed() const {
  for (bool flag : flags_)
    if (!flag) return false;
  return true;
}

// An unknown term and a failed one both return false, so callers must look at found before using
// the result. AT_AllAnalysis joins all the flags, including the terminals' one.
bool CqzOLEVDataPassFailAnalysisResults::ForAnalysisValue(AnalysisFieldEnums term, bool& found) const {
  found = true;
  switch (term) {
    case AT_OneLevel: return flags_[kOneLevel];
    case AT_ZeroLevel: return flags_[kZeroLevel];
    case AT_MeanLevel: return flags_[kMeanLevel];
    case AT_OpticalModAmp: return flags_[kOpticalModAmp];
    case AT_ThresholdMargin: return flags_[kThresholdMargin];
    case AT_ExtinctionRatio: return flags_[kExtinctionRatio];
    case AT_PeakPeakNoise: return flags_[kPeakPeakNoise];
    case AT_SignalNoiseRatioRMS: return flags_[kSignalNoiseRatioRMS];
    case AT_SignalNoiseRatioPP: return flags_[kSignalNoiseRatioPP];
    case AT_QFactor: return flags_[kQFactor];
    case AT_QOptimumThreshold: return flags_[kQOptimumThreshold];
    case AT_QResidualBer: return flags_[kQResidualBer];
    case AT_AllAnalysis: return AllPassed();
    default: found = false; return false;
  }
}

// Each limit starts at 0, in volts or as a linear ratio according to its family, so that it has a
// unit of the right kind before anyone sets it.
CqzOLEVDataPassFailAnalysis::CqzOLEVDataPassFailAnalysis() {
  for (int which = 0; which < PFV_Count; ++which) {
    const auto value = static_cast<PassFailValueEnums>(which);
    limits_[which] = CqzOLEVDataFormatter(0, IsLevelLimit(value) ? CqzOLEVDataFormatter::kVolts
                                                                 : CqzOLEVDataFormatter::kRatioLinear);
  }
}

std::string CqzOLEVDataPassFailAnalysis::ValueName(PassFailValueEnums which) {
  return which >= 0 && which < PFV_Count ? kValueNames[which] : "";
}

// The range test relies on the enum keeping the level limits together, from the one level minimum
// to the threshold margin. The other three are named singly because they lie among the ratio
// limits.
bool CqzOLEVDataPassFailAnalysis::IsLevelLimit(PassFailValueEnums which) {
  return (which >= PFV_OneLevelMin && which <= PFV_ThresholdMarginMin) || which == PFV_PeakPeakNoiseMax ||
         which == PFV_QOptimumThresholdMin || which == PFV_QOptimumThresholdMax;
}

// Shares no limit with IsLevelLimit. A new limit must be added to one of the two tests, otherwise
// both pairs of accessors will reject it.
bool CqzOLEVDataPassFailAnalysis::IsRatioLimit(PassFailValueEnums which) {
  return which == PFV_ExtinctionRatioMin || which == PFV_SignalNoiseRatioRMSMin ||
         which == PFV_SignalNoiseRatioPPMin || which == PFV_QFactorMin || which == PFV_QResidualBERMax;
}

// A switch out of range is reported by result and changes nothing, unlike the limit accessors,
// which throw.
HRESULT CqzOLEVDataPassFailAnalysis::SetPassFailUse(PassFailUseEnums which, bool on) {
  if (which < 0 || which >= PFE_Count) return E_INVALIDARG;
  use_[which] = on;
  return S_OK;
}

HRESULT CqzOLEVDataPassFailAnalysis::GetPassFailUse(PassFailUseEnums which, bool& on) const {
  if (which < 0 || which >= PFE_Count) return E_INVALIDARG;
  on = use_[which];
  return S_OK;
}

void CqzOLEVDataPassFailAnalysis::SetPassFailValueThreshold(PassFailValueEnums which, ThresholdUnitEnums unit,
                                                            double value) {
  // Also guards the array access below, because a value outside the enum's range belongs to
  // neither family.
  if (!IsLevelLimit(which)) ThrowInvalid(which, "SetPassFailValueThreshold");
  limits_[which].SetValue(value, unit);
}

CqzOLEVDataFormatter CqzOLEVDataPassFailAnalysis::GetPassFailValueThreshold(PassFailValueEnums which) const {
  if (!IsLevelLimit(which)) ThrowInvalid(which, "GetPassFailValueThreshold");
  return limits_[which];
}

void CqzOLEVDataPassFailAnalysis::SetPassFailValueRatio(PassFailValueEnums which, RatioUnitsEnums unit, double value) {
  if (!IsRatioLimit(which)) ThrowInvalid(which, "SetPassFailValueRatio");
  limits_[which].SetValue(value, unit);
}

CqzOLEVDataFormatter CqzOLEVDataPassFailAnalysis::GetPassFailValueRatio(PassFailValueEnums which) const {
  if (!IsRatioLimit(which)) ThrowInvalid(which, "GetPassFailValueRatio");
  return limits_[which];
}

// Ratio limits are passed over, as a threshold unit has no meaning for them.
void CqzOLEVDataPassFailAnalysis::SetThresholdUnits(ThresholdUnitEnums unit) {
  for (int which = 0; which < PFV_Count; ++which)
    if (IsLevelLimit(static_cast<PassFailValueEnums>(which))) limits_[which].SetThresholdUnits(unit);
}

bool CqzOLEVDataPassFailAnalysis::operator==(const CqzOLEVDataPassFailAnalysis& other) const {
  return use_ == other.use_ && limits_ == other.limits_;
}

// Both ends are included: with limits 0.2 and 0.8, a value of 0.8 passes and 0.81 fails. If the
// minimum is above the maximum, nothing passes. The limits are converted by Comparable, so the
// value must be in that same unit.
bool CqzOLEVDataPassFailAnalysis::WithinRange(PassFailValueEnums min, PassFailValueEnums max, double value) const {
  return Limit(min).Comparable() <= value && value <= Limit(max).Comparable();
}

CqzOLEVDataPassFailAnalysisResults CqzOLEVDataPassFailAnalysis::Evaluate(const CqzOLEVAnalysisFigures& object) const {
  // A group that is switched off starts with its flags passed and is not touched again below. A
  // group in use starts as failed, and each of its flags has to be set.
  Results results(!Use(PFE_LevelPassFail), !Use(PFE_SignalNoisePassFail), !Use(PFE_QFactorPassFail));
  // Such an object has no usable figures, so it gets the default result set and no limit is
  // compared.
  if (!object.partOfCalculation || !object.calculable) return Results();
  const bool port = object.port;
  if (Use(PFE_LevelPassFail)) {
    // Each check follows this pattern: a switch that is off counts as passed, and the limits are
    // compared only when it is on.
    results.Set(Results::kOneLevel,
                !Use(PFE_OneLevel) || WithinRange(PFV_OneLevelMin, PFV_OneLevelMax, object.oneLevel));
    results.Set(Results::kZeroLevel,
                !Use(PFE_ZeroLevel) || WithinRange(PFV_ZeroLevelMin, PFV_ZeroLevelMax, object.zeroLevel));
    results.Set(Results::kMeanLevel,
                !Use(PFE_MeanLevel) || WithinRange(PFV_MeanLevelMin, PFV_MeanLevelMax, object.meanLevel));
    results.Set(Results::kOpticalModAmp,
                !Use(PFE_OpticalModeAmp) ||
                    WithinRange(PFV_OpticalModeAmpMin, PFV_OpticalModeAmpMax, object.opticalModAmp));
    // The size of the margin counts, not its sign: with a minimum of 0.1, a margin of -0.15
    // passes. The levels above are compared with their sign.
    results.Set(Results::kThresholdMargin, !Use(PFE_ThresholdMargin) ||
                                               std::fabs(object.thresholdMargin) >=
                                                   Limit(PFV_ThresholdMarginMin).Comparable());
    // Passed for a port without a comparison, because a port combines only levels and window edges
    // from its terminals. The noise and Q checks treat ports the same way.
    results.Set(Results::kExtinctionRatio,
                port || !Use(PFE_ExtinctionRatio) ||
                    std::fabs(object.extinctionRatio) >= Limit(PFV_ExtinctionRatioMin).Comparable());
  }
  if (Use(PFE_SignalNoisePassFail)) {
    // This limit is a maximum, so the comparison runs the other way: a limit of 0.05 passes noise
    // of 0.04 and fails 0.06.
    results.Set(Results::kPeakPeakNoise,
                port || !Use(PFE_PeakPeakNoise) ||
                    Limit(PFV_PeakPeakNoiseMax).Comparable() >= std::fabs(object.peakPeakNoise));
    results.Set(Results::kSignalNoiseRatioRMS,
                port || !Use(PFE_SignalNoiseRatioRMS) ||
                    std::fabs(object.signalNoiseRatioRMS) >= Limit(PFV_SignalNoiseRatioRMSMin).Comparable());
    results.Set(Results::kSignalNoiseRatioPP,
                port || !Use(PFE_SignalNoiseRatioPP) ||
                    std::fabs(object.signalNoiseRatioPP) >= Limit(PFV_SignalNoiseRatioPPMin).Comparable());
  }
  // An invalid Q fit passes these three flags and so does not fail the terminal. PassValue in the
  // data manager reports that case by clearing valid, and callers have to look there to tell it
  // from a real pass.
  if (Use(PFE_QFactorPassFail)) {
    // The Q factor and residual BER limits are compared as stored, without a dB conversion.
    const bool skip = port || !object.qFactorValid;
    results.Set(Results::kQFactor,
                skip || !Use(PFE_QFactor) || std::fabs(object.qFactor) >= Limit(PFV_QFactorMin).GetValue());
    // This one is a level limit, so it is converted through WithinRange, unlike the two Q limits
    // beside it.
    results.Set(Results::kQOptimumThreshold,
                skip || !Use(PFE_QOptimumThreshold) ||
                    WithinRange(PFV_QOptimumThresholdMin, PFV_QOptimumThresholdMax, object.qOptimumThreshold));
    // A maximum again: with a limit of 1e-12, a residual BER of 1e-13 passes and 1e-11 fails.
    results.Set(Results::kQResidualBer, skip || !Use(PFE_QResidualBER) ||
                                            Limit(PFV_QResidualBERMax).GetValue() >=
                                                std::fabs(object.residualBER));
  }
  return results;
}
