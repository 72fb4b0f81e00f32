// spectraljittercontrol.cpp - the spectral-jitter control's clipboard handler, its stream and its
// creates with the component's defaults
#include <cstdint>
#include <string>

#include "wobblegauge/qzMeasureSpectralJitterControl.h"
#include "wobblegauge/qzSPECJITErrors.h"

HRESULT CqzMeasureSpectralJitter::InterfaceSupportsErrorInfo(REFIID iid) {
  return iid == IqzMeasureSpectralJitter::Iid() ? S_OK : Windowless::InterfaceSupportsErrorInfo(iid);
}

HRESULT CqzMeasureSpectralJitter::CreateMeasurement(BSTR server, BSTR port, BSTR analyzerSystem, BSTR generatorSystem,
                                                    BSTR delaySystem, double delay) {
  const HRESULT created =
      Windowless::CreateMeasurement(server, port, analyzerSystem, generatorSystem, delaySystem, delay);
  if (FAILED(created)) return created;
  return Guarded([&] {
    model_->GetSetup().ResetDefaults();
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::CreateMeasEx() {
  const HRESULT created = Windowless::CreateMeasEx();
  if (FAILED(created)) return created;
  return Guarded([&] {
    model_->GetSetup().ResetDefaults();
    return S_OK;
  });
}

HRESULT CqzMeasureSpectralJitter::Save(IStream* stream, BOOL clearDirty) {
  const HRESULT result = NqzControlPersist::Save(*this, stream, clearDirty);
  if (SUCCEEDED(result) && clearDirty) SetRequiresSave(false);
  return result;
}

void CqzMeasureSpectralJitter::Check(std::int32_t value, std::int32_t last, HRESULT code) {
  if (value < 0 || value > last) throw code;
}
