// commonproperties.cpp - the export's locale and data type and the silent mode by DISPID
#include "qzframework/qzCommonProperties.h"

#include "com/bstr.h"
#include "com/variant.h"
#include "qzframework/qzExportMgr.h"
#include "qzframework/qzMeasModelBase.h"

namespace {

constexpr std::int32_t kLocaleDispid = 0x3C8E;
constexpr std::int32_t kDataTypeDispid = 0x3C90;
constexpr std::int32_t kSilentModeDispid = 0x3D23;

}  // namespace

bool NqzCommonProperties::Get(CqzMeasModelBase& model, CqzExportMgr& exportMgr, std::int32_t dispid, VARIANT* value,
                              HRESULT& result) {
  result = S_OK;
  switch (dispid) {
    case kLocaleDispid:
      value->vt = VT_BSTR;
      value->bstrVal = exportMgr.GetLocale();
      return true;
    case kDataTypeDispid:
      value->vt = VT_I4;
      value->lVal = exportMgr.GetDataType();
      return true;
    case kSilentModeDispid:
      value->vt = VT_BOOL;
      value->boolVal = model.GetSilentMode() ? VARIANT_TRUE : VARIANT_FALSE;
      return true;
    default:
      return false;
  }
}

bool NqzCommonProperties::Put(CqzMeasModelBase& model, CqzExportMgr& exportMgr, std::int32_t dispid,
                              const VARIANT& value, HRESULT& result) {
  switch (dispid) {
    case kLocaleDispid:
      // No locale saved (none could be listed then) leaves the current one.
      if (value.vt != VT_BSTR)
        result = DISP_E_TYPEMISMATCH;
      else
        result = SysStringLen(value.bstrVal) == 0 ? S_OK : exportMgr.SetLocale(value.bstrVal);
      return true;
    case kDataTypeDispid:
      result = value.vt == VT_I4 ? exportMgr.SetDataType(value.lVal) : DISP_E_TYPEMISMATCH;
      return true;
    case kSilentModeDispid:
      result = value.vt == VT_BOOL ? S_OK : DISP_E_TYPEMISMATCH;
      if (value.vt == VT_BOOL) model.SetSilentMode(value.boolVal != VARIANT_FALSE);
      return true;
    default:
      return false;
  }
}
