// spectraljitterqueries.cpp - the spectral-jitter control's results: the analysed values and
// verdicts of terminals, ports and the measurement, and the measured spectra point by point, as
// arrays and as dominant frequencies
#include <string>

#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

void CqzMeasureSpectralJitter::CheckResultTerm(std::int32_t term) {
  Check(term, AT_AllAnalysis, NqzSPECJIT::kAnalysisTermInvalid);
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
