// bercontrol.cpp - the bit-error-ratio control's event interface, missing period and its run mode
// by DISPID
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "errgauge/qzMeasureBerControl.h"

const IID& BerEventsIid() { return kMeasureBerEventsIid; }

HRESULT CqzMeasureBer::get_MeasPeriod(double*) {
  return Guarded([&]() -> HRESULT {
    model_->SetLastError(E_NOTIMPL, "MeasPeriod is not implemented for the BER measurement.");
    return E_NOTIMPL;
  });
}

HRESULT CqzMeasureBer::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  if (dispid == berid::kRunMode) return GetNumber(value, &CqzMeasureBer::get_RunMode);
  return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
}

HRESULT CqzMeasureBer::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  if (dispid == berid::kRunMode) return PutNumber(value, &CqzMeasureBer::put_RunMode);
  return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
}

