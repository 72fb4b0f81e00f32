// outputlevelcontrol.cpp - the output level control's event interface, its missing period and its
// enumerated properties by DISPID
#include "com/variant.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "swinggauge/qzMeasureOutputLevelControl.h"

const IID& OutputLevelEventsIid() { return kMeasureOutputLevelEventsIid; }

HRESULT CqzOutputLevelMeasSetupImpl::get_MeasPeriod(double*) { return E_NOTIMPL; }

HRESULT CqzMeasureOutputLevel::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (GetCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case olevdispid::kViewType:
      return GetNumber(value, &CqzMeasureOutputLevel::get_ViewType);
    case olevdispid::kScale:
      return GetNumber(value, &CqzMeasureOutputLevel::get_Scale);
    case olevdispid::kDisplayRatioUnits:
      return GetNumber(value, &CqzMeasureOutputLevel::get_DisplayRatioUnits);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureOutputLevel::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (PutCommonSetting(dispid, value, model_->GetExportMgr(), *model_, result)) return result;
  switch (dispid) {
    case olevdispid::kViewType:
      return PutNumber(value, &CqzMeasureOutputLevel::put_ViewType);
    case olevdispid::kScale:
      return PutNumber(value, &CqzMeasureOutputLevel::put_Scale);
    case olevdispid::kDisplayRatioUnits:
      return PutNumber(value, &CqzMeasureOutputLevel::put_DisplayRatioUnits);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}
