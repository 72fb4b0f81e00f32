// dutoutputqueries.cpp - the output timing control's clock terminals and results: the calculated
// values and verdicts of ports, terminals and the measurement, measured points and jitter records
#include "skewgauge/qzMeasureDUTOutputControl.h"

// Passes clock binding and result queries on to the model's data and measurement managers and
// brings their answers into COM form. Binding a clock is a change of setup and runs inside Change;
// the queries only read. The managers work with 32-bit numbers and bool, so ids, edges and flags
// go through locals before they reach the caller's variables.
void CqzMeasureDUTOutput::CheckResultTerm(std::int32_t term) {
  CheckRange(term, AT_EstTotalJitter, "AnalysisTerm", dutcode::kInvalidAnalysisTerm,
             dutcode::Message(dutcode::kInvalidAnalysisTerm));
}

// The data manager refuses an unknown port or terminal; EdgeNone unbinds the port's clock.
HRESULT CqzMeasureDUTOutput::SetClockTerminal(SHORT dataPortId, SHORT clockPortId, SHORT clockTermId,
                                              ClockEdgeEnums edge) {
  return Guarded([&] {
    // Edges are accepted from EdgeNone to EdgeBoth. The test stands outside Change, so a bad edge
    // never starts a change.
    if (edge < EdgeNone || edge > EdgeBoth) throw HRESULT(E_INVALIDARG);
    return Change(dutdispid::kSetClockTerminal, Kind::kSetup, [&] {
      const HRESULT result = model_->GetDataMgr().SetClockTerminal(dataPortId, clockPortId, clockTermId, edge);
      // The function given to Change returns nothing, so the data manager's refusal has to be
      // thrown to reach the caller.
      if (FAILED(result)) throw result;
    });
  });
}

HRESULT CqzMeasureDUTOutput::GetClockTerminal(SHORT dataPortId, SHORT* clockPortId, SHORT* clockTermId,
                                              ClockEdgeEnums* edge) {
  // All three results are required, and they are checked before the data manager is asked.
  if (clockPortId == nullptr || clockTermId == nullptr || edge == nullptr) return E_POINTER;
  return Guarded([&] {
    // The manager fills 32-bit variables, which are narrowed only after it has succeeded; on
    // failure the caller's three variables are left alone.
    std::int32_t port = -1;
    std::int32_t terminal = -1;
    std::int32_t clockEdge = EdgeNone;
    const HRESULT result = model_->GetDataMgr().GetClockTerminal(dataPortId, port, terminal, clockEdge);
    if (FAILED(result)) return result;
    *clockPortId = SHORT(port);
    *clockTermId = SHORT(terminal);
    *edge = ClockEdgeEnums(clockEdge);
    return result;
  });
}

HRESULT CqzMeasureDUTOutput::GetDUTDataPoint(SHORT portId, SHORT termId, LONG index, double* delay,
                                             double* comparedBits, double* erroneousBits, double* erroneousZeros,
                                             double* erroneousOnes, VARIANT_BOOL* extrapolated) {
  // The function below dereferences these pointers, so it relies on MeasuredPoint to look at the
  // list before calling it. A new out value must be added in both places. The extrapolated flag
  // travels apart from the list, as it is converted from bool.
  return MeasuredPoint({delay, comparedBits, erroneousBits, erroneousZeros, erroneousOnes}, extrapolated,
                       QzPointFlag::kOnSuccess, [&](bool& isExtrapolated) {
                         return model_->GetMeasMgr().GetDUTDataPoint(portId, termId, index, *delay, *comparedBits,
                                                                     *erroneousBits, *erroneousZeros, *erroneousOnes,
                                                                     isExtrapolated);
                       });
}

HRESULT CqzMeasureDUTOutput::GetJitterDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* berDt,
                                                double* berDtZeros, double* berDtOnes, VARIANT_BOOL* extrapolated) {
  // Four values here, one fewer than for a measured point, with the flag handled the same way.
  return MeasuredPoint({delay, berDt, berDtZeros, berDtOnes}, extrapolated, QzPointFlag::kOnSuccess,
                       [&](bool& isExtrapolated) {
                         return model_->GetMeasMgr().GetJitterDataPoint(portId, termId, index, *delay, *berDt,
                                                                        *berDtZeros, *berDtOnes, isExtrapolated);
                       });
}

HRESULT CqzMeasureDUTOutput::GetJitterMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                               VARIANT* data) {
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Guarded([&] {
    // Starts at 0 and is handed to the caller even when the query fails, so a failure before the
    // first record reads as none returned.
    std::int32_t items = 0;
    const HRESULT result = model_->GetMeasMgr().GetJitterMeasData(portId, termId, first, count, items, data);
    *returned = items;
    // The manager's own result is passed on, so a success code other than S_OK is not lost.
    return result;
  });
}
