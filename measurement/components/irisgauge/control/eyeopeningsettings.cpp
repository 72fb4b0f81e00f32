// eyeopeningsettings.cpp - the settings the eye setup persists by DISPID that do not answer
// through the dual interface's dispatch table: the framework's common ones, and the enumerated
// properties as 32-bit numbers
#include "com/variant.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"
#include "qzframework/qzCommonProperties.h"

HRESULT CqzMeasureEyeOpening::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  HRESULT result = S_OK;
  if (NqzCommonProperties::Get(*model_, model_->GetExportMgr(), dispid, value, result)) return result;
  switch (dispid) {
    case eyedispid::kAnalyzeErrors:
      return GetNumber(value, &CqzMeasureEyeOpening::get_AnalyzeErrors);
    case eyedispid::kCalcMeasParams:
      return GetNumber(value, &CqzMeasureEyeOpening::get_CalcMeasParams);
    case eyedispid::kViewType:
      return GetNumber(value, &CqzMeasureEyeOpening::get_ViewType);
    case eyedispid::kSamplingDelay:
      return GetNumber(value, &CqzMeasureEyeOpening::get_SamplingDelay);
    case eyedispid::kTimingUnits:
      return GetNumber(value, &CqzMeasureEyeOpening::get_TimingUnits);
    default:
      return CqzTavMeasurementBaseImpl::GetProperty(dispid, value);
  }
}

HRESULT CqzMeasureEyeOpening::PutProperty(std::int32_t dispid, const VARIANT& value) {
  HRESULT result = S_OK;
  if (NqzCommonProperties::Put(*model_, model_->GetExportMgr(), dispid, value, result)) return result;
  switch (dispid) {
    case eyedispid::kAnalyzeErrors:
      return PutNumber(value, &CqzMeasureEyeOpening::put_AnalyzeErrors);
    case eyedispid::kCalcMeasParams:
      return PutNumber(value, &CqzMeasureEyeOpening::put_CalcMeasParams);
    case eyedispid::kViewType:
      return PutNumber(value, &CqzMeasureEyeOpening::put_ViewType);
    case eyedispid::kSamplingDelay:
      return PutNumber(value, &CqzMeasureEyeOpening::put_SamplingDelay);
    case eyedispid::kTimingUnits:
      return PutNumber(value, &CqzMeasureEyeOpening::put_TimingUnits);
    default:
      return CqzTavMeasurementBaseImpl::PutProperty(dispid, value);
  }
}
