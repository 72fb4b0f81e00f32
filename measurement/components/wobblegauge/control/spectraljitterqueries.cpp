// spectraljitterqueries.cpp - the spectral-jitter control's results: the analysed values and
// verdicts of terminals, ports and the measurement, and the measured spectra point by point, as
// arrays and as dominant frequencies
#include <string>

#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

HRESULT CqzMeasureSpectralJitter::GetTermCalculatedValue(SHORT portId, SHORT termId, AnalysisFieldEnums field,
                                                         VARIANT_BOOL* valid, double* value) {
  if (valid == nullptr) return E_POINTER;
  return Read(value, [&] {
    Check(field, AT_AllAnalysis, NqzSPECJIT::kAnalysisTermInvalid);
    bool isValid = false;
    const HRESULT result = model_->GetDataMgr().GetTermCalculatedValue(portId, termId, field, isValid, *value);
    *valid = ToFlag(isValid);
    if (FAILED(result)) throw result;
  });
}

HRESULT CqzMeasureSpectralJitter::Verdict(AnalysisFieldEnums field, VARIANT_BOOL* pass, VARIANT_BOOL* valid,
                                          const std::function<HRESULT(bool& valid, bool& pass)>& ask) {
  return Read(pass, [&] {
    Check(field, AT_AllAnalysis, NqzSPECJIT::kAnalysisTermInvalid);
    bool isValid = false;
    bool isPass = false;
    const HRESULT result = ask(isValid, isPass);
    if (valid != nullptr) *valid = ToFlag(isValid);
    *pass = ToFlag(isPass);
    if (FAILED(result)) throw result;
  });
}

HRESULT CqzMeasureSpectralJitter::GetTermPassValue(SHORT portId, SHORT termId, AnalysisFieldEnums field,
                                                   VARIANT_BOOL* valid, VARIANT_BOOL* pass) {
  if (valid == nullptr) return E_POINTER;
  return Verdict(field, pass, valid, [&](bool& isValid, bool& isPass) {
    return model_->GetDataMgr().GetTermPassValue(portId, termId, field, isValid, isPass);
  });
}

HRESULT CqzMeasureSpectralJitter::GetPortPassValue(SHORT portId, AnalysisFieldEnums field, VARIANT_BOOL* valid,
                                                   VARIANT_BOOL* pass) {
  if (valid == nullptr) return E_POINTER;
  return Verdict(field, pass, valid, [&](bool& isValid, bool& isPass) {
    return model_->GetDataMgr().GetPortPassValue(portId, field, isValid, isPass);
  });
}

HRESULT CqzMeasureSpectralJitter::GetMeasPassValue(AnalysisFieldEnums field, VARIANT_BOOL* pass) {
  return Verdict(field, pass, nullptr, [&](bool& isValid, bool& isPass) {
    isValid = true;
    return model_->GetDataMgr().GetMeasPassValue(field, isPass);
  });
}

HRESULT CqzMeasureSpectralJitter::GetPowerDataPoint(SHORT portId, SHORT termId, LONG index, double* frequency,
                                                    double* power) {
  if (power == nullptr) return E_POINTER;
  return Read(frequency, [&] {
    const HRESULT result = model_->GetMeasMgr().GetPowerDataPoint(portId, termId, index, *frequency, *power);
    if (FAILED(result)) throw result;
  });
}

HRESULT CqzMeasureSpectralJitter::GetPowerDataPointCount(SHORT portId, SHORT termId, LONG* count) {
  return Read(count, [&] {
    const CqzSPECJITDataTerminal* terminal = model_->GetDataMgr().GetTerminal(portId, termId);
    if (terminal == nullptr) {
      model_->SetLastError(NqzSPECJIT::kPointTerminalUnknown,
                           "PortId = " + std::to_string(portId) + "  TermId = " + std::to_string(termId));
      throw NqzSPECJIT::kPointTerminalUnknown;
    }
    *count = terminal->GetPointCount();
  });
}

HRESULT CqzMeasureSpectralJitter::GetPowerDataArray(SHORT portId, SHORT termId, LONG start, LONG count,
                                                    LONG* returned, VARIANT* data) {
  if (data == nullptr) return E_POINTER;
  return Read(returned, [&] {
    std::int32_t delivered = 0;
    const HRESULT result = model_->GetMeasMgr().GetPowerDataArray(portId, termId, start, count, delivered, data);
    if (FAILED(result)) throw result;
    *returned = delivered;
  });
}

HRESULT CqzMeasureSpectralJitter::GetPowerDataArrayFreqRes(SHORT portId, SHORT termId, double* resolution) {
  return Read(resolution, [&] {
    float stored = 0;
    const HRESULT result = model_->GetDataMgr().GetTermFrequencyRes(portId, termId, stored);
    if (FAILED(result)) throw result;
    *resolution = stored;
  });
}

HRESULT CqzMeasureSpectralJitter::GetTopFreqPowerValue(SHORT portId, SHORT termId, LONG index, double* frequency,
                                                       double* power) {
  if (power == nullptr) return E_POINTER;
  return Read(frequency, [&] {
    const HRESULT result = model_->GetMeasMgr().GetTopFreqPowerValue(portId, termId, index, *frequency, *power);
    if (FAILED(result)) throw result;
  });
}
