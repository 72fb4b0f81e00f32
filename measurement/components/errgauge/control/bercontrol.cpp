// bercontrol.cpp - the bit-error-ratio control's event interface, missing period and its run mode
// as an enumerated property by DISPID
#include "errgauge/qzMeasureBerControl.h"


HRESULT CqzMeasureBer::get_MeasPeriod(double*) {
  return Guarded([&]() -> HRESULT {
    model_->SetLastError(E_NOTIMPL, "MeasPeriod is not implemented for the BER measurement.");
    return E_NOTIMPL;
  });
}

std::span<const CqzMeasureBer::NumberProperty> CqzMeasureBer::NumberProperties() {
  using Control = CqzMeasureBer;
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_RunMode, &Control::put_RunMode>(berid::kRunMode)};
  return kProperties;
}

