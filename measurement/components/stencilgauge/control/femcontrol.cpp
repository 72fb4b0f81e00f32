// femcontrol.cpp - the fast eye-mask control's event interface, the settings it keeps by DISPID
// beside its dispatch table, the creation with a measurement type and the precisions
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "stencilgauge/qzMeasureFastEyeMaskControl.h"

const IID& FastEyeMaskEventsIid() { return kMeasureFastEyeMaskEventsIid; }

HRESULT CqzMeasureFastEyeMask::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
}

HRESULT CqzMeasureFastEyeMask::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
}

HRESULT CqzMeasureFastEyeMask::GetTimeDisplayAbsolute(VARIANT_BOOL* absolute) {
  return GetFlag(absolute, [&] { return model_->GetSetup().RefreshTimeDisplayAbsolute(); });
}

