// eyeopeningqueries.cpp - the eye-opening control's results: the analysis figures and verdicts of
// ports, terminals and the measurement, and one measured point
#include "irisgauge/qzMeasureEyeOpeningControl.h"

void CqzMeasureEyeOpening::CheckResultTerm(std::int32_t term) { CheckRange(term, AllAnalysis, "AnalysisTerm"); }

HRESULT CqzMeasureEyeOpening::GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                               VARIANT_BOOL* pass) {
  VARIANT_BOOL unasked = VARIANT_FALSE;
  return CqzMeasResultQueries::GetPortPassValue(portId, term, valid, pass != nullptr ? pass : &unasked);
}

HRESULT CqzMeasureEyeOpening::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                               VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  VARIANT_BOOL unasked = VARIANT_FALSE;
  return CqzMeasResultQueries::GetTermPassValue(portId, termId, term, valid, pass != nullptr ? pass : &unasked);
}

HRESULT CqzMeasureEyeOpening::GetEYEDataPoint(SHORT portId, SHORT termId, LONG index, double* delay,
                                              double* threshold, double* comparedBits, double* erroneousBits,
                                              double* erroneousZeros, double* erroneousOnes,
                                              VARIANT_BOOL* extrapolated) {
  return MeasuredPoint({delay, threshold, comparedBits, erroneousBits, erroneousZeros, erroneousOnes}, extrapolated,
                       QzPointFlag::kAlways, [&](bool& isExtrapolated) {
                         return model_->GetMeasMgr().GetEYEDataPoint(portId, termId, index, *delay, *threshold,
                                                                     *comparedBits, *erroneousBits, *erroneousZeros,
                                                                     *erroneousOnes, isExtrapolated);
                       });
}
