// berqueries.cpp - the bit-error-ratio control's results: values and verdicts of ports,
// terminals and the measurement, the resets, and the stored intervals of a terminal
#include "errgauge/qzMeasureBerControl.h"

void CqzMeasureBer::CheckAnalysisTerm(std::int32_t term, std::int32_t last) {
  CheckRange(term, last, "AnalysisField", bercode::kInvalidAnalysisTerm,
             bercode::Message(bercode::kInvalidAnalysisTerm));
}

HRESULT CqzMeasureBer::GetMeasCalculatedValue(MeasAnalysisFieldEnums term, VARIANT_BOOL* valid, double* value) {
  if (value == nullptr || valid == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckAnalysisTerm(term, MeasNbrIntervals);
    bool isValid = *valid != VARIANT_FALSE;
    const HRESULT result = model_->GetDataMgr().GetMeasCalculatedValue(term, isValid, *value);
    *valid = AsVariantBool(isValid);
    return result;
  });
}

HRESULT CqzMeasureBer::ResetPortCalculations(SHORT portId) {
  return Guarded([&] { return model_->GetDataMgr().ResetPortCalculations(portId); });
}

HRESULT CqzMeasureBer::ResetTermCalculations(SHORT portId, SHORT termId) {
  return Guarded([&] { return model_->GetDataMgr().ResetTermCalculations(portId, termId); });
}

HRESULT CqzMeasureBer::ResetMeasCalculations() {
  return Guarded([&] {
    model_->GetDataMgr().ResetMeasCalculations(true);
    return S_OK;
  });
}

HRESULT CqzMeasureBer::GetBERDataPoint(SHORT portId, SHORT termId, LONG index, VARIANT_BOOL* resyncDone,
                                       LONG* intervalNr, double* elapsedTime, double* comparedBits,
                                       double* erroneousBits, double* erroneousZeros, double* erroneousOnes) {
  if (resyncDone == nullptr || intervalNr == nullptr || elapsedTime == nullptr || comparedBits == nullptr ||
      erroneousBits == nullptr || erroneousZeros == nullptr || erroneousOnes == nullptr)
    return E_POINTER;
  return Guarded([&] {
    bool resync = false;
    std::int32_t interval = 0;
    const HRESULT result = model_->GetMeasMgr().GetBERDataPoint(portId, termId, index, resync, interval, *elapsedTime,
                                                                *comparedBits, *erroneousBits, *erroneousZeros,
                                                                *erroneousOnes);
    if (SUCCEEDED(result)) {
      *resyncDone = AsVariantBool(resync);
      *intervalNr = interval;
    }
    return result;
  });
}
