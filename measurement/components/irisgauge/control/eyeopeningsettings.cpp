// eyeopeningsettings.cpp - the settings the eye setup persists by DISPID that do not answer
// through the dual interface's dispatch table: the export's locale and data type, the silent
// mode, and the enumerated properties as 32-bit numbers
#include "com/bstr.h"
#include "com/variant.h"
#include "irisgauge/qzMeasureEyeOpeningControl.h"

namespace {

constexpr std::int32_t kExportLocale = 0x3C8E;
constexpr std::int32_t kExportDataType = 0x3C90;
constexpr std::int32_t kSilentMode = 0x3D23;

}  // namespace

HRESULT CqzMeasureEyeOpening::GetProperty(std::int32_t dispid, VARIANT* value) {
  if (value == nullptr) return E_POINTER;
  switch (dispid) {
    case kExportLocale:
      value->vt = VT_BSTR;
      value->bstrVal = model_->GetExportMgr().GetLocale();
      return S_OK;
    case kExportDataType:
      value->vt = VT_I4;
      value->lVal = model_->GetExportMgr().GetDataType();
      return S_OK;
    case kSilentMode:
      value->vt = VT_BOOL;
      value->boolVal = model_->GetSilentMode() ? VARIANT_TRUE : VARIANT_FALSE;
      return S_OK;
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
  switch (dispid) {
    case kExportLocale:
      // No locale saved (none could be listed then) leaves the current one.
      if (value.vt != VT_BSTR) return DISP_E_TYPEMISMATCH;
      return SysStringLen(value.bstrVal) == 0 ? S_OK : model_->GetExportMgr().SetLocale(value.bstrVal);
    case kExportDataType:
      return value.vt == VT_I4 ? model_->GetExportMgr().SetDataType(value.lVal) : DISP_E_TYPEMISMATCH;
    case kSilentMode:
      if (value.vt != VT_BOOL) return DISP_E_TYPEMISMATCH;
      model_->SetSilentMode(value.boolVal != VARIANT_FALSE);
      return S_OK;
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
