// commonsettings.cpp - the export's locale and data type and the silent mode as properties by
// DISPID
#include "qzframework/qzMeasControlProtocol.h"

#include "com/bstr.h"
#include "com/variant.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"

namespace {

constexpr std::int32_t kSettingExportLocale = 0x3C8E;
constexpr std::int32_t kSettingExportDataType = 0x3C90;
constexpr std::int32_t kSettingSilentMode = 0x3D23;

}  // namespace

bool GetCommonSetting(std::int32_t dispid, VARIANT* value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result) {
  result = S_OK;
  switch (dispid) {
    case kSettingExportLocale:
      value->vt = VT_BSTR;
      value->bstrVal = exportMgr.GetLocale();
      return true;
    case kSettingExportDataType:
      value->vt = VT_I4;
      value->lVal = exportMgr.GetDataType();
      return true;
    case kSettingSilentMode:
      value->vt = VT_BOOL;
      value->boolVal = model.GetSilentMode() ? VARIANT_TRUE : VARIANT_FALSE;
      return true;
    default:
      return false;
  }
}

bool PutCommonSetting(std::int32_t dispid, const VARIANT& value, CqzExportMgr& exportMgr, CqzMeasModelBase& model,
                      HRESULT& result) {
  switch (dispid) {
    case kSettingExportLocale:
      // No locale saved (none could be listed then) leaves the current one.
      if (value.vt != VT_BSTR)
        result = DISP_E_TYPEMISMATCH;
      else
        result = SysStringLen(value.bstrVal) == 0 ? S_OK : exportMgr.SetLocale(value.bstrVal);
      return true;
    case kSettingExportDataType:
      result = value.vt == VT_I4 ? exportMgr.SetDataType(value.lVal) : DISP_E_TYPEMISMATCH;
      return true;
    case kSettingSilentMode:
      result = value.vt == VT_BOOL ? S_OK : DISP_E_TYPEMISMATCH;
      if (value.vt == VT_BOOL) model.SetSilentMode(value.boolVal != VARIANT_FALSE);
      return true;
    default:
      return false;
  }
}
