// bercontrol.cpp - the bit-error-ratio control's missing measurement period
#include "errgauge/qzMeasureBerControl.h"

HRESULT CqzMeasureBer::get_MeasPeriod(double*) {
  return Guarded([&]() -> HRESULT {
    model_->SetLastError(E_NOTIMPL, "MeasPeriod is not implemented for the BER measurement.");
    return E_NOTIMPL;
  });
}
