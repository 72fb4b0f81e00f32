// eyeopeningqueries.cpp - the eye-opening control's results: the analysis figures and verdicts of
// ports, terminals and the measurement, and one measured point
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

VARIANT_BOOL Flag(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

HRESULT CqzMeasureEyeOpening::Query(AnalysisFieldEnums term, const void* out,
                                    const std::function<HRESULT(bool& valid, bool& pass)>& ask, VARIANT_BOOL* valid,
                                    VARIANT_BOOL* pass) {
  if (out == nullptr || (valid == nullptr && pass == nullptr)) return E_POINTER;
  return Guarded([&] {
    CheckRange(term, AllAnalysis, "AnalysisTerm");
    bool isValid = false;
    bool isPass = false;
    const HRESULT result = ask(isValid, isPass);
    if (valid != nullptr) *valid = Flag(isValid);
    if (pass != nullptr) *pass = Flag(isPass);
    return result;
  });
}

HRESULT CqzMeasureEyeOpening::GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                                     double* value) {
  return Query(
      term, value,
      [&](bool& isValid, bool&) { return model_->GetDataMgr().GetPortCalculatedValue(portId, term, isValid, *value); },
      valid, nullptr);
}

HRESULT CqzMeasureEyeOpening::GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                                     VARIANT_BOOL* valid, double* value) {
  return Query(
      term, value,
      [&](bool& isValid, bool&) {
        return model_->GetDataMgr().GetTermCalculatedValue(portId, termId, term, isValid, *value);
      },
      valid, nullptr);
}

HRESULT CqzMeasureEyeOpening::GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                               VARIANT_BOOL* pass) {
  return Query(
      term, valid,
      [&](bool& isValid, bool& isPass) { return model_->GetDataMgr().GetPortPassValue(portId, term, isValid, isPass); },
      valid, pass);
}

HRESULT CqzMeasureEyeOpening::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                               VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  return Query(
      term, valid,
      [&](bool& isValid, bool& isPass) {
        return model_->GetDataMgr().GetTermPassValue(portId, termId, term, isValid, isPass);
      },
      valid, pass);
}

HRESULT CqzMeasureEyeOpening::GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) {
  return Query(
      term, pass, [&](bool&, bool& isPass) { return model_->GetDataMgr().GetMeasPassValue(term, isPass); }, nullptr,
      pass);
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
