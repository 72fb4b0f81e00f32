// spectraljitterproperties.cpp - the spectral-jitter control's properties by DISPID beyond its
// dispatch table (the framework's common ones and the enumerated ones as 32-bit numbers), and the
// members of bit-error measurements that a spectrum does not have
#include "com/variant.h"
#include "qzframework/qzCommonProperties.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

namespace id = sjdispid;

namespace {

// An enumerated property as a VT_I4 variant, and back.
template <class Enum, class Control>
HRESULT GetNumber(Control& control, VARIANT* value, HRESULT (Control::*get)(Enum*)) {
  Enum read{};
  const HRESULT result = (control.*get)(&read);
  value->vt = VT_I4;
  value->lVal = LONG(read);
  return result;
}

template <class Enum, class Control>
HRESULT PutNumber(Control& control, const VARIANT& value, HRESULT (Control::*put)(Enum)) {
  return value.vt == VT_I4 ? (control.*put)(Enum(value.lVal)) : DISP_E_TYPEMISMATCH;
}

}  // namespace

HRESULT CqzMeasureSpectralJitter::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (NqzCommonProperties::Get(*model_, model_->GetExportMgr(), dispid, value, result)) return result;
  switch (dispid) {
    case id::kAcquisitionDepth:
      return GetNumber(*this, value, &CqzMeasureSpectralJitter::get_AcquisitionDepth);
    case id::kViewType:
      return GetNumber(*this, value, &CqzMeasureSpectralJitter::get_ViewType);
    case id::kScale:
      return GetNumber(*this, value, &CqzMeasureSpectralJitter::get_Scale);
    case id::kDisplayPowerUnits:
      return GetNumber(*this, value, &CqzMeasureSpectralJitter::get_DisplayPowerUnits);
    case id::kFreqAxisRangeType:
      return GetNumber(*this, value, &CqzMeasureSpectralJitter::get_FreqAxisRangeType);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureSpectralJitter::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (NqzCommonProperties::Put(*model_, model_->GetExportMgr(), dispid, value, result)) return result;
  switch (dispid) {
    case id::kAcquisitionDepth:
      return PutNumber(*this, value, &CqzMeasureSpectralJitter::put_AcquisitionDepth);
    case id::kViewType:
      return PutNumber(*this, value, &CqzMeasureSpectralJitter::put_ViewType);
    case id::kScale:
      return PutNumber(*this, value, &CqzMeasureSpectralJitter::put_Scale);
    case id::kDisplayPowerUnits:
      return PutNumber(*this, value, &CqzMeasureSpectralJitter::put_DisplayPowerUnits);
    case id::kFreqAxisRangeType:
      return PutNumber(*this, value, &CqzMeasureSpectralJitter::put_FreqAxisRangeType);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}

HRESULT CqzMeasureSpectralJitter::get_MaxComparedBits(double*) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::put_MaxComparedBits(double) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::get_MaxError(double*) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::put_MaxError(double) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::get_UseMaxError(VARIANT_BOOL*) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::put_UseMaxError(VARIANT_BOOL) { return E_NOTIMPL; }
HRESULT CqzMeasureSpectralJitter::get_MeasPeriod(double*) { return E_NOTIMPL; }
