// outputlevelqueries.cpp - the output level control's results: the analysis values and verdicts
// of ports, terminals and the measurement, and the BER, derivative and Q points of a terminal
#include "swinggauge/qzMeasureOutputLevelControl.h"

// Answers queries for results by passing them to the model: verdicts and point counts come from
// the data manager, points and arrays of points from the measurement manager. Output pointers are
// tested before they are dereferenced, since the managers mostly take references, and the work
// then runs inside Guarded or MeasuredPoint. The BER, derivative and Q results have parallel sets
// of methods, and their three counts share PointCount.
void CqzMeasureOutputLevel::CheckResultTerm(std::int32_t term) {
  // AT_AllAnalysis is itself accepted, as the highest term.
  CheckRange(term, AT_AllAnalysis, "AnalysisField", olevcode::kInvalidAnalysisTerm,
             olevcode::Message(olevcode::kInvalidAnalysisTerm));
}

HRESULT CqzMeasureOutputLevel::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                                VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  // Both pointers are read as well as written below, so they are tested before anything else.
  if (valid == nullptr || pass == nullptr) return E_POINTER;
  return Guarded([&] {
    CheckResultTerm(term);
    // The flags start from what the caller passed in, not from false, so the data manager sees the
    // caller's values; a caller should set both before the call.
    bool isValid = *valid != VARIANT_FALSE;
    bool isPass = *pass != VARIANT_FALSE;
    const HRESULT result = model_->GetDataMgr().GetTermPassValue(portId, termId, term, isValid, isPass);
    // On failure the caller's flags keep the values they came with.
    if (SUCCEEDED(result)) {
      *valid = AsVariantBool(isValid);
      *pass = AsVariantBool(isPass);
    }
    // Returned as it came, so a success code other than S_OK also reaches the caller.
    return result;
  });
}

HRESULT CqzMeasureOutputLevel::GetBERDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold,
                                               double* comparedBits, double* erroneousBits, double* erroneousZeros,
                                               double* erroneousOnes, VARIANT_BOOL* extrapolated) {
  // The list gives MeasuredPoint every number pointer to test. The lambda dereferences them, so a
  // new output must be added to the list as well as to the call.
  return MeasuredPoint({threshold, comparedBits, erroneousBits, erroneousZeros, erroneousOnes}, extrapolated,
                       QzPointFlag::kHandedIn, [&](bool& isExtrapolated) {
                         return model_->GetMeasMgr().GetBERDataPoint(portId, termId, index, *threshold,
                                                                     *comparedBits, *erroneousBits, *erroneousZeros,
                                                                     *erroneousOnes, isExtrapolated);
                       });
}

HRESULT CqzMeasureOutputLevel::GetDerivativeBERDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold,
                                                         double* erroneousBits, double* erroneousZeros,
                                                         double* erroneousOnes, VARIANT_BOOL* extrapolated) {
  // A derivative point has no compared bits, so four numbers are listed here instead of five.
  return MeasuredPoint({threshold, erroneousBits, erroneousZeros, erroneousOnes}, extrapolated,
                       QzPointFlag::kHandedIn, [&](bool& isExtrapolated) {
                         return model_->GetMeasMgr().GetDerivativeBERDataPoint(
                             portId, termId, index, *threshold, *erroneousBits, *erroneousZeros, *erroneousOnes,
                             isExtrapolated);
                       });
}

HRESULT CqzMeasureOutputLevel::GetQFactorDataPoint(SHORT portId, SHORT termId, LONG index, double* threshold,
                                                   double* q) {
  // A Q point carries no extrapolated flag, so this method does without MeasuredPoint and tests
  // its two pointers itself.
  if (threshold == nullptr || q == nullptr) return E_POINTER;
  return Guarded([&] { return model_->GetMeasMgr().GetQFactorDataPoint(portId, termId, index, *threshold, *q); });
}

HRESULT CqzMeasureOutputLevel::GetBERDataArray(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                               VARIANT* data) {
  // The returned count is passed on by reference and must not be null by then, while data travels
  // on as a pointer.
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Guarded([&] { return model_->GetMeasMgr().GetBERDataArray(portId, termId, first, count, *returned, data); });
}

HRESULT CqzMeasureOutputLevel::GetDerivativeBERDataArray(SHORT portId, SHORT termId, LONG first, LONG count,
                                                         LONG* returned, VARIANT* data) {
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Guarded(
      [&] { return model_->GetMeasMgr().GetDerivativeBERDataArray(portId, termId, first, count, *returned, data); });
}

HRESULT CqzMeasureOutputLevel::GetQFactorDataArray(SHORT portId, SHORT termId, LONG first, LONG count,
                                                   LONG* returned, VARIANT* data) {
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Guarded(
      [&] { return model_->GetMeasMgr().GetQFactorDataArray(portId, termId, first, count, *returned, data); });
}

// Finds the terminal and lets the callback pick which of its lists to count. The callback takes a
// reference, so it runs only once the terminal is known to exist. An empty list is a success with
// a count of 0; an unknown terminal is a failure.
HRESULT CqzMeasureOutputLevel::PointCount(SHORT portId, SHORT termId, LONG* count,
                                          const std::function<std::size_t(const CqzOLEVDataTerminal&)>& size) {
  if (count == nullptr) return E_POINTER;
  return Guarded([&] {
    const CqzOLEVDataTerminal* terminal = model_->GetDataMgr().GetTerminal(portId, termId);
    if (terminal == nullptr) {
      // For port 3 and terminal 1 the text reads "Invalid terminal: PortId = 3  TermId = 1". The
      // caller's count is left untouched.
      model_->SetLastError(E_FAIL, "Invalid terminal: PortId = " + std::to_string(portId) +
                                       "  TermId = " + std::to_string(termId));
      return E_FAIL;
    }
    *count = LONG(size(*terminal));
    return S_OK;
  });
}

// This count is of the measured points only. The derivative and Q lists are separate and may
// differ in length, so an index should be bounded by the count of its own list.
HRESULT CqzMeasureOutputLevel::GetBERDataPointCount(SHORT portId, SHORT termId, LONG* count) {
  return PointCount(portId, termId, count,
                    [](const CqzOLEVDataTerminal& terminal) { return terminal.GetAnalysis().Points().size(); });
}
HRESULT CqzMeasureOutputLevel::GetDerivativeBERDataPointCount(SHORT portId, SHORT termId, LONG* count) {
  return PointCount(portId, termId, count,
                    [](const CqzOLEVDataTerminal& terminal) { return terminal.GetAnalysis().Derivative().size(); });
}
HRESULT CqzMeasureOutputLevel::GetQFactorDataPointCount(SHORT portId, SHORT termId, LONG* count) {
  return PointCount(portId, termId, count,
                    [](const CqzOLEVDataTerminal& terminal) { return terminal.GetAnalysis().MeasuredQ().size(); });
}
