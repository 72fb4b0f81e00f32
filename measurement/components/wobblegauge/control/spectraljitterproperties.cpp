// spectraljitterproperties.cpp - the spectral-jitter control's enumerated properties by DISPID
// as 32-bit numbers, and the members of bit-error measurements that a spectrum does not have
#include "com/variant.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace id = sjdispid;

std::span<const CqzMeasureSpectralJitter::NumberProperty> CqzMeasureSpectralJitter::NumberProperties() {
  using Control = CqzMeasureSpectralJitter;
  static constexpr NumberProperty kProperties[] = {
      Number<&Control::get_AcquisitionDepth, &Control::put_AcquisitionDepth>(id::kAcquisitionDepth),
      Number<&Control::get_ViewType, &Control::put_ViewType>(id::kViewType),
      Number<&Control::get_Scale, &Control::put_Scale>(id::kScale),
      Number<&Control::get_DisplayPowerUnits, &Control::put_DisplayPowerUnits>(id::kDisplayPowerUnits),
      Number<&Control::get_FreqAxisRangeType, &Control::put_FreqAxisRangeType>(id::kFreqAxisRangeType)};
  return kProperties;
}

