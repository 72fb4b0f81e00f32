// dutoutputqueries.cpp - the output timing control's clock terminals and results: the calculated
// values and verdicts of ports, terminals and the measurement, measured points and jitter records
#include "skewgauge/qzMeasureDUTOutputControl.h"

namespace {

VARIANT_BOOL AsFlag(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace

void CqzMeasureDUTOutput::CheckAnalysisTerm(AnalysisFieldEnums term) {
  CheckRange(term, AT_EstTotalJitter, "AnalysisTerm", dutcode::kInvalidAnalysisTerm,
             dutcode::Message(dutcode::kInvalidAnalysisTerm));
}

// The data manager refuses an unknown port or terminal; EdgeNone unbinds the port's clock.
HRESULT CqzMeasureDUTOutput::SetClockTerminal(SHORT dataPortId, SHORT clockPortId, SHORT clockTermId,
                                              ClockEdgeEnums edge) {
  return Guarded([&] {
    if (edge < EdgeNone || edge > EdgeBoth) throw HRESULT(E_INVALIDARG);
    return Change(dutdispid::kSetClockTerminal, Kind::kSetup, [&] {
      const HRESULT result = model_->GetDataMgr().SetClockTerminal(dataPortId, clockPortId, clockTermId, edge);
      if (FAILED(result)) throw result;
    });
  });
}

HRESULT CqzMeasureDUTOutput::GetClockTerminal(SHORT dataPortId, SHORT* clockPortId, SHORT* clockTermId,
                                              ClockEdgeEnums* edge) {
  if (clockPortId == nullptr || clockTermId == nullptr || edge == nullptr) return E_POINTER;
  return Guarded([&] {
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

HRESULT CqzMeasureDUTOutput::Query(AnalysisFieldEnums term, const void* out,
                                   const std::function<HRESULT(bool& valid, bool& pass)>& ask, VARIANT_BOOL* valid,
                                   VARIANT_BOOL* pass) {
  if (out == nullptr || (valid == nullptr && pass == nullptr)) return E_POINTER;
  return Guarded([&] {
    CheckAnalysisTerm(term);
    bool isValid = false;
    bool isPass = false;
    const HRESULT result = ask(isValid, isPass);
    if (valid != nullptr) *valid = AsFlag(isValid);
    if (pass != nullptr) *pass = AsFlag(isPass);
    return result;
  });
}

HRESULT CqzMeasureDUTOutput::GetPortCalculatedValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                                    double* value) {
  if (valid == nullptr) return E_POINTER;
  return Query(
      term, value,
      [&](bool& isValid, bool&) { return model_->GetDataMgr().GetPortCalculatedValue(portId, term, isValid, *value); },
      valid, nullptr);
}

HRESULT CqzMeasureDUTOutput::GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                                    VARIANT_BOOL* valid, double* value) {
  if (valid == nullptr) return E_POINTER;
  return Query(
      term, value,
      [&](bool& isValid, bool&) {
        return model_->GetDataMgr().GetTermCalculatedValue(portId, termId, term, isValid, *value);
      },
      valid, nullptr);
}

HRESULT CqzMeasureDUTOutput::GetPortPassValue(SHORT portId, AnalysisFieldEnums term, VARIANT_BOOL* valid,
                                              VARIANT_BOOL* pass) {
  if (pass == nullptr) return E_POINTER;
  return Query(
      term, valid,
      [&](bool& isValid, bool& isPass) { return model_->GetDataMgr().GetPortPassValue(portId, term, isValid, isPass); },
      valid, pass);
}

HRESULT CqzMeasureDUTOutput::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums term,
                                              VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  if (pass == nullptr) return E_POINTER;
  return Query(
      term, valid,
      [&](bool& isValid, bool& isPass) {
        return model_->GetDataMgr().GetTermPassValue(portId, termId, term, isValid, isPass);
      },
      valid, pass);
}

HRESULT CqzMeasureDUTOutput::GetMeasPassValue(AnalysisFieldEnums term, VARIANT_BOOL* pass) {
  return Query(
      term, pass, [&](bool&, bool& isPass) { return model_->GetDataMgr().GetMeasPassValue(term, isPass); }, nullptr,
      pass);
}

HRESULT CqzMeasureDUTOutput::GetDUTDataPoint(SHORT portId, SHORT termId, LONG index, double* delay,
                                             double* comparedBits, double* erroneousBits, double* erroneousZeros,
                                             double* erroneousOnes, VARIANT_BOOL* extrapolated) {
  if (delay == nullptr || comparedBits == nullptr || erroneousBits == nullptr || erroneousZeros == nullptr ||
      erroneousOnes == nullptr || extrapolated == nullptr)
    return E_POINTER;
  return Guarded([&] {
    bool isExtrapolated = false;
    const HRESULT result = model_->GetMeasMgr().GetDUTDataPoint(portId, termId, index, *delay, *comparedBits,
                                                               *erroneousBits, *erroneousZeros, *erroneousOnes,
                                                               isExtrapolated);
    if (SUCCEEDED(result)) *extrapolated = AsFlag(isExtrapolated);
    return result;
  });
}

HRESULT CqzMeasureDUTOutput::GetJitterDataPoint(SHORT portId, SHORT termId, LONG index, double* delay, double* berDt,
                                                double* berDtZeros, double* berDtOnes, VARIANT_BOOL* extrapolated) {
  if (delay == nullptr || berDt == nullptr || berDtZeros == nullptr || berDtOnes == nullptr ||
      extrapolated == nullptr)
    return E_POINTER;
  return Guarded([&] {
    bool isExtrapolated = false;
    const HRESULT result = model_->GetMeasMgr().GetJitterDataPoint(portId, termId, index, *delay, *berDt,
                                                                  *berDtZeros, *berDtOnes, isExtrapolated);
    if (SUCCEEDED(result)) *extrapolated = AsFlag(isExtrapolated);
    return result;
  });
}

HRESULT CqzMeasureDUTOutput::GetJitterMeasData(SHORT portId, SHORT termId, LONG first, LONG count, LONG* returned,
                                               VARIANT* data) {
  if (returned == nullptr || data == nullptr) return E_POINTER;
  return Guarded([&] {
    std::int32_t items = 0;
    const HRESULT result = model_->GetMeasMgr().GetJitterMeasData(portId, termId, first, count, items, data);
    *returned = items;
    return result;
  });
}
