// spectraljitterproperties.cpp - the spectral-jitter control's properties by DISPID beyond its
// dispatch table (the common ones and the enumerated ones as 32-bit numbers), and the
// members of bit-error measurements that a spectrum does not have
#include "com/variant.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace id = sjdispid;

HRESULT CqzMeasureSpectralJitter::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case id::kAcquisitionDepth:
      return GetNumber(value, &CqzMeasureSpectralJitter::get_AcquisitionDepth);
    case id::kViewType:
      return GetNumber(value, &CqzMeasureSpectralJitter::get_ViewType);
    case id::kScale:
      return GetNumber(value, &CqzMeasureSpectralJitter::get_Scale);
    case id::kDisplayPowerUnits:
      return GetNumber(value, &CqzMeasureSpectralJitter::get_DisplayPowerUnits);
    case id::kFreqAxisRangeType:
      return GetNumber(value, &CqzMeasureSpectralJitter::get_FreqAxisRangeType);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureSpectralJitter::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case id::kAcquisitionDepth:
      return PutNumber(value, &CqzMeasureSpectralJitter::put_AcquisitionDepth);
    case id::kViewType:
      return PutNumber(value, &CqzMeasureSpectralJitter::put_ViewType);
    case id::kScale:
      return PutNumber(value, &CqzMeasureSpectralJitter::put_Scale);
    case id::kDisplayPowerUnits:
      return PutNumber(value, &CqzMeasureSpectralJitter::put_DisplayPowerUnits);
    case id::kFreqAxisRangeType:
      return PutNumber(value, &CqzMeasureSpectralJitter::put_FreqAxisRangeType);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}

