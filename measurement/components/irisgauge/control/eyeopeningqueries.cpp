// eyeopeningqueries.cpp - the eye-opening control's results: the analysis figures and verdicts of
// ports, terminals and the measurement, and one measured point
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

VARIANT_BOOL Flag(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

HRESULT CqzMeasureEyeOpening::GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                                     double* value) {
  if (valid == nullptr || value == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isValid = false;
    const HRESULT result = model_->GetDataMgr().GetPortCalculatedValue(portId, term, isValid, *value);
    *valid = Flag(isValid);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                                     VARIANT_BOOL* valid, double* value) {
  if (valid == nullptr || value == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isValid = false;
    const HRESULT result = model_->GetDataMgr().GetTermCalculatedValue(portId, termId, term, isValid, *value);
    *valid = Flag(isValid);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                               VARIANT_BOOL* pass) {
  if (valid == nullptr || pass == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isValid = false;
    bool isPass = false;
    const HRESULT result = model_->GetDataMgr().GetPortPassValue(portId, term, isValid, isPass);
    *valid = Flag(isValid);
    *pass = Flag(isPass);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                               VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  if (valid == nullptr || pass == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isValid = false;
    bool isPass = false;
    const HRESULT result = model_->GetDataMgr().GetTermPassValue(portId, termId, term, isValid, isPass);
    *valid = Flag(isValid);
    *pass = Flag(isPass);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) {
  if (pass == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isPass = false;
    const HRESULT result = model_->GetDataMgr().GetMeasPassValue(term, isPass);
    *pass = Flag(isPass);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetEYEDataPoint(SHORT portId, SHORT termId, LONG index, double* delay,
                                              double* threshold, double* comparedBits, double* erroneousBits,
                                              double* erroneousZeros, double* erroneousOnes,
                                              VARIANT_BOOL* extrapolated) {
  if (delay == nullptr || threshold == nullptr || comparedBits == nullptr || erroneousBits == nullptr ||
      erroneousZeros == nullptr || erroneousOnes == nullptr || extrapolated == nullptr)
    return E_POINTER;
  return Guarded([&] {
    bool isExtrapolated = false;
    const HRESULT result = model_->GetMeasMgr().GetEYEDataPoint(portId, termId, index, *delay, *threshold,
                                                               *comparedBits, *erroneousBits, *erroneousZeros,
                                                               *erroneousOnes, isExtrapolated);
    *extrapolated = Flag(isExtrapolated);
    return result;
  });
}
