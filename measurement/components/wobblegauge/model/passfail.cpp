// passfail.cpp - pass/fail limits, their record and the verdicts they give
#include "wobblegauge/qzSPECJITPassFail.h"

#include <cmath>

#include "qzframework/persist/qzStreamFields.h"
#include "wobblegauge/qzSPECJITTaggedItem.h"

namespace {

// A switched-off check passes; a NaN value fails a switched-on one.
bool WithinMagnitude(bool used, double value, const CqzSPECJITDataFormatter& limit) {
  // The sign of the value does not count: with a limit of 0.5 both 0.4 and -0.4 pass, and 0.5
  // itself still passes. A decibel limit is turned linear first, so the value must be linear.
  return !used || std::fabs(value) <= CqzSPECJITDataPassFailAnalysis::LimitValue(limit);
}

}  // namespace

// All true is the neutral start for Combine: records combined into a reset one leave a check true
// only if it passed in each of them.
void CqzSPECJITDataPassFailAnalysisResults::Reset() {
  overallPass = berPass = totalPowerPass = noisePowerPass = true;
  for (bool& pass : freqRangePass) pass = true;
}

bool CqzSPECJITDataPassFailAnalysisResults::AllPass() const {
  bool all = overallPass && berPass && totalPowerPass && noisePowerPass;
  for (bool pass : freqRangePass) all = all && pass;
  return all;
}

void CqzSPECJITDataPassFailAnalysisResults::Combine(const CqzSPECJITDataPassFailAnalysisResults& other) {
  overallPass = overallPass && other.overallPass;
  berPass = berPass && other.berPass;
  totalPowerPass = totalPowerPass && other.totalPowerPass;
  noisePowerPass = noisePowerPass && other.noisePowerPass;
  for (int i = 0; i < NqzSPECJIT::kRangeCount; ++i) freqRangePass[i] = freqRangePass[i] && other.freqRangePass[i];
}

bool CqzSPECJITDataPassFailAnalysisResults::IsEqual(const CqzSPECJITDataPassFailAnalysisResults& other) const {
  bool equal = overallPass == other.overallPass && berPass == other.berPass &&
               totalPowerPass == other.totalPowerPass && noisePowerPass == other.noisePowerPass;
  for (int i = 0; i < NqzSPECJIT::kRangeCount; ++i) equal = equal && freqRangePass[i] == other.freqRangePass[i];
  return equal;
}

// The maxima start as linear 0.0, so a check switched on before its limit is set passes only a
// power of exactly zero.
CqzSPECJITDataPassFailAnalysis::CqzSPECJITDataPassFailAnalysis()
    : totalPowerMaximum_(0.0, CqzSPECJITDataFormatter::LinearPower),
      noisePowerMaximum_(0.0, CqzSPECJITDataFormatter::LinearPower) {
  for (CqzSPECJITDataFormatter& limit : freqRangeMaximum_) limit.SetValueOfKind(0.0, CqzSPECJITDataFormatter::LinearPower);
}

double CqzSPECJITDataPassFailAnalysis::LimitValue(const CqzSPECJITDataFormatter& limit) {
  // Ten decibels are a factor of ten in power: -20 dB gives 10^(-2) = 0.01, 3 dB about 2. The
  // linear form can be compared with the figures directly.
  return limit.IsDecibel() ? std::pow(10.0, limit.GetValue() / 10.0) : limit.GetValue();
}

// overallPass is not judged here; a port sets its own from its terminals' AllPass in
// OnUpdatePassFailTerminal.
CqzSPECJITDataPassFailAnalysisResults CqzSPECJITDataPassFailAnalysis::Evaluate(
    const CqzSPECJITAnalysisFigures& figures) const {
  CqzSPECJITDataPassFailAnalysisResults results;
  // Ports, terminals outside the calculation and terminals without calculable figures are held to
  // no limit: they get the record as constructed, whatever checks are on.
  if (!figures.partOfCalculation || !figures.calculable || figures.isPort) return results;
  // Both ends belong to the allowed range, so a rate equal to the maximum passes; a NaN rate fails
  // both comparisons and with them a switched-on check.
  results.berPass = !useBER_ || (berMinimum_ <= figures.ber && figures.ber <= berMaximum_);
  results.totalPowerPass = WithinMagnitude(useTotalPower_, figures.relativeTotalPower, totalPowerMaximum_);
  results.noisePowerPass = WithinMagnitude(useNoisePower_, figures.noisePower, noisePowerMaximum_);
  for (int i = 0; i < NqzSPECJIT::kRangeCount; ++i)
    results.freqRangePass[i] = WithinMagnitude(useFreqRange_[i], figures.freqRangeValue[i], freqRangeMaximum_[i]);
  return results;
}

// Limits of switched-off checks count too: two settings that would give the same verdicts are
// still unequal when an unused maximum differs.
bool CqzSPECJITDataPassFailAnalysis::IsEqual(const CqzSPECJITDataPassFailAnalysis& other) const {
  bool equal = useBER_ == other.useBER_ && berMinimum_ == other.berMinimum_ && berMaximum_ == other.berMaximum_ &&
               useTotalPower_ == other.useTotalPower_ && totalPowerMaximum_ == other.totalPowerMaximum_ &&
               useNoisePower_ == other.useNoisePower_ && noisePowerMaximum_ == other.noisePowerMaximum_;
  for (int i = 0; i < NqzSPECJIT::kRangeCount; ++i)
    equal = equal && useFreqRange_[i] == other.useFreqRange_[i] && freqRangeMaximum_[i] == other.freqRangeMaximum_[i];
  return equal;
}

bool* CqzSPECJITDataPassFailAnalysis::UseFlag(std::int32_t index) {
  // The enum value serves as the array index itself, which relies on PFE_FreqRange1 to
  // PFE_FreqRange8 being 0 to 7.
  if (index >= PFE_FreqRange1 && index <= PFE_FreqRange8) return &useFreqRange_[index];
  switch (index) {
    case PFE_BitErrorRate: return &useBER_;
    case PFE_TotalPower: return &useTotalPower_;
    case PFE_NoisePower: return &useNoisePower_;
    default: return nullptr;
  }
}

// A nonzero flag of either sign switches the check on: 1 and -1 do the same, and GetUse gives back
// -1 for both.
HRESULT CqzSPECJITDataPassFailAnalysis::SetUse(std::int32_t index, std::int16_t flag) {
  bool* use = UseFlag(index);
  if (use == nullptr) return E_INVALIDARG;
  *use = flag != 0;
  return S_OK;
}

HRESULT CqzSPECJITDataPassFailAnalysis::GetUse(std::int32_t index, std::int16_t* flag) const {
  // The cast lets the const getter share UseFlag's index mapping; the result is held as a pointer
  // to const and only read.
  const bool* use = const_cast<CqzSPECJITDataPassFailAnalysis*>(this)->UseFlag(index);
  if (use == nullptr) return E_INVALIDARG;
  if (flag == nullptr) return E_POINTER;
  *flag = *use ? -1 : 0;
  return S_OK;
}

HRESULT CqzSPECJITDataPassFailAnalysis::SetFreqRangeMaximum(std::int32_t range, double value, std::int32_t unit) {
  if (range < 0 || range >= NqzSPECJIT::kRangeCount) return E_INVALIDARG;
  freqRangeMaximum_[range].SetPowerValue(value, unit);
  return S_OK;
}

HRESULT CqzSPECJITDataPassFailAnalysis::GetFreqRangeMaximum(std::int32_t range, double& value,
                                                            PowerUnitsEnums& unit) const {
  if (range < 0 || range >= NqzSPECJIT::kRangeCount) return E_INVALIDARG;
  freqRangeMaximum_[range].GetPowerValue(value, unit);
  return S_OK;
}

// The order of the writes is the record's format and has to match PersistLoad step by step; after
// a failed write the remaining fields are left out.
HRESULT CqzSPECJITDataPassFailAnalysis::PersistSave(IStream* stream) {
  HRESULT result = NqzPersist::WriteBool(stream, useBER_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, berMinimum_);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, berMaximum_);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, useTotalPower_);
  if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, totalPowerMaximum_, NqzSPECJIT::kFormatterName);
  if (SUCCEEDED(result)) result = NqzPersist::WriteBool(stream, useNoisePower_);
  if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, noisePowerMaximum_, NqzSPECJIT::kFormatterName);
  if (SUCCEEDED(result)) result = NqzPersist::Write(stream, static_cast<std::int32_t>(NqzSPECJIT::kRangeCount));
  for (int i = 0; i < NqzSPECJIT::kRangeCount && SUCCEEDED(result); ++i) {
    result = NqzPersist::WriteBool(stream, useFreqRange_[i]);
    if (SUCCEEDED(result)) result = NqzSPECJIT::SaveTagged(stream, freqRangeMaximum_[i], NqzSPECJIT::kFormatterName);
  }
  return result;
}

// A stored range count above eight is refused as corrupt: the record holds eight ranges.
HRESULT CqzSPECJITDataPassFailAnalysis::PersistLoad(IStream* stream) {
  // Exceptions from the reads end here as E_FAIL, so callers need to check only the HRESULT.
  // Fields go straight into the members, so after a failure those read before it hold the new
  // values and those not reached the old ones.
  try {
    HRESULT result = NqzPersist::ReadBool(stream, useBER_);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, berMinimum_);
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, berMaximum_);
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, useTotalPower_);
    if (SUCCEEDED(result)) result = NqzSPECJIT::LoadTagged(stream, totalPowerMaximum_, NqzSPECJIT::kFormatterName);
    if (SUCCEEDED(result)) result = NqzPersist::ReadBool(stream, useNoisePower_);
    if (SUCCEEDED(result)) result = NqzSPECJIT::LoadTagged(stream, noisePowerMaximum_, NqzSPECJIT::kFormatterName);
    std::int32_t count = 0;
    if (SUCCEEDED(result)) result = NqzPersist::Read(stream, count);
    if (SUCCEEDED(result) && (count < 0 || count > NqzSPECJIT::kRangeCount)) result = NqzPersist::kDocfileCorrupt;
    // A record with fewer ranges loads too: a count of 5 fills ranges 0 to 4 and leaves 5 to 7
    // unchanged.
    for (std::int32_t i = 0; i < count && SUCCEEDED(result); ++i) {
      result = NqzPersist::ReadBool(stream, useFreqRange_[i]);
      if (SUCCEEDED(result)) result = NqzSPECJIT::LoadTagged(stream, freqRangeMaximum_[i], NqzSPECJIT::kFormatterName);
    }
    return result;
  } catch (...) {
    return E_FAIL;
  }
}
