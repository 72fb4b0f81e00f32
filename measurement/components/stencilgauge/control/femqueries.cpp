// femqueries.cpp - the fast eye-mask control's results: the ratio and verdicts of a mask point
// (or of all) for ports, terminals and the measurement, and the stored points of a terminal
#include <cstdio>

#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

void CqzMeasureFastEyeMask::CheckResultTerm(std::int32_t field) {
  const HRESULT checked = model_->GetDataMgr().CheckIndex(field);
  if (FAILED(checked)) throw checked;
}

HRESULT CqzMeasureFastEyeMask::GetPortCalculatedValue(SHORT, AnalysisFieldEnums, VARIANT_BOOL* valid, double*) {
  if (valid == nullptr) return E_POINTER;
  *valid = VARIANT_FALSE;
  return S_OK;
}

HRESULT CqzMeasureFastEyeMask::GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums field,
                                                      VARIANT_BOOL* valid, double* value) {
  // All points together have no single ratio.
  return Calculated(field, valid, value, [&](bool& isValid) {
    *value = 0.0;
    if (field != AllAnalysis)
      return model_->GetDataMgr().GetTermCalculatedValue(portId, termId, field, isValid, *value);
    isValid = false;
    return S_OK;
  });
}

HRESULT CqzMeasureFastEyeMask::GetPortPassValue(SHORT portId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                                VARIANT_BOOL* pass) {
  if (field == AllAnalysis || valid == nullptr || pass == nullptr)
    return CqzMeasResultQueries::GetPortPassValue(portId, field, valid, pass);
  *valid = VARIANT_FALSE;
  *pass = VARIANT_FALSE;
  return S_OK;
}

HRESULT CqzMeasureFastEyeMask::GetFEMDataPoint(SHORT portId, SHORT termId, LONG index, double* delay,
                                               double* threshold, double* comparedBits, double* erroneousBits,
                                               double* erroneousZeros, double* erroneousOnes,
                                               VARIANT_BOOL* extrapolated) {
  return MeasuredPoint({delay, threshold, comparedBits, erroneousBits, erroneousZeros, erroneousOnes}, extrapolated,
                       QzPointFlag::kOnSuccess, [&](bool& isExtrapolated) {
                         std::uint8_t flag = 0;
                         const HRESULT result = model_->GetMeasMgr().GetFEMDataPoint(
                             portId, termId, index, *delay, *threshold, *comparedBits, *erroneousBits,
                             *erroneousZeros, *erroneousOnes, flag);
                         isExtrapolated = flag != 0;
                         return result;
                       });
}
