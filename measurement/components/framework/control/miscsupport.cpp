// miscsupport.cpp - the control's last error, redrawing, colours, property pages and title,
// silent mode and module handles
#include "com/activation.h"
#include "com/bstr.h"
#include "com/memory.h"
#include "qzframework/control/qzTavMeasMiscBaseImpl.h"
#include "qzframework/qzMeasControlProtocol.h"
#include "qzframework/qzMeasModelBase.h"
#include "qzframework/qzMeasRunModel.h"
#include "winlite/msgbox.h"

CqzTavMeasMiscBaseImpl::CqzTavMeasMiscBaseImpl() = default;
CqzTavMeasMiscBaseImpl::~CqzTavMeasMiscBaseImpl() = default;

HRESULT CqzTavMeasMiscBaseImpl::GetLastMeasError(LONG* error, BSTR* description) {
  if (error == nullptr || description == nullptr) return E_POINTER;
  std::string text;
  *error = GetModel()->GetLastError(text);
  *description = com::BstrFromUtf8(text);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::get_RedrawingEnabled(VARIANT_BOOL* enabled) {
  if (enabled == nullptr) return E_POINTER;
  *enabled = redrawing_;
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_RedrawingEnabled(VARIANT_BOOL enabled) {
  if (enabled == redrawing_) return S_OK;
  redrawing_ = enabled;
  // Only VARIANT_TRUE enables: any other value takes one more level of the model's lock.
  SetModelFlag(enabled != VARIANT_TRUE);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::GetUserType(std::string& userType) {
  LPOLESTR name = nullptr;
  const HRESULT result = OleRegGetUserType(GetClsid(), USERCLASSTYPE_FULL, &name);
  if (FAILED(result)) return result;
  userType = com::Utf8FromUtf16(name);
  CoTaskMemFree(name);
  return result;
}

HRESULT CqzTavMeasMiscBaseImpl::ShowProperties() {
  if (GetModel()->GetControlWindow() == nullptr) return S_OK;
  const winlite::RECT position{0, 100, 0, 100};
  if (showPages_ && SUCCEEDED(showPages_(position))) return S_OK;
  std::string text;
  GetModel()->GetLastError(text);
  GetModel()->ShowMessage(text, "Show Measurement Control Properties Error", winlite::MB_OK, winlite::IDOK);
  const HRESULT code = GetModel()->GetLastError(text);
  if (code < 0) ReportLastError();
  return code;
}

HRESULT CqzTavMeasMiscBaseImpl::get_PropertiesTitle(BSTR* title) {
  if (title == nullptr) return E_POINTER;
  *title = com::BstrFromUtf8(title_);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_PropertiesTitle(BSTR title) {
  const std::string text = com::Utf8FromBstr(title);
  if (text == title_) return S_OK;
  if (Ask(tavdispid::kPropertiesTitle) == S_FALSE) return S_FALSE;
  title_ = text;
  Announce(tavdispid::kPropertiesTitle);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::get_SilentMode(VARIANT_BOOL* silent) {
  if (silent == nullptr) return E_POINTER;
  if (measModel_ == nullptr) return E_UNEXPECTED;
  *silent = measModel_->GetSilentMode() ? VARIANT_TRUE : VARIANT_FALSE;
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_SilentMode(VARIANT_BOOL silent) {
  if (measModel_ == nullptr) return E_UNEXPECTED;
  const bool value = silent != VARIANT_FALSE;
  if (value == measModel_->GetSilentMode()) return S_OK;
  if (Ask(tavdispid::kSilentMode) == S_FALSE) return S_FALSE;
  measModel_->SetSilentMode(value);
  Announce(tavdispid::kSilentMode);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::get_BackColor(OLE_COLOR* colour) {
  if (colour == nullptr) return E_POINTER;
  if (measModel_ == nullptr) return E_UNEXPECTED;
  *colour = measModel_->GetMeasAttributes().GetBackColor().Value();
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_BackColor(OLE_COLOR colour) {
  return PutColour(tavdispid::kBackColor, colour, true);
}

HRESULT CqzTavMeasMiscBaseImpl::get_ForeColor(OLE_COLOR* colour) {
  if (colour == nullptr) return E_POINTER;
  if (measModel_ == nullptr) return E_UNEXPECTED;
  *colour = measModel_->GetMeasAttributes().GetForeColor().Value();
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::put_ForeColor(OLE_COLOR colour) {
  return PutColour(tavdispid::kForeColor, colour, false);
}

HRESULT CqzTavMeasMiscBaseImpl::PutColour(DISPID dispid, OLE_COLOR colour, bool back) {
  if (measModel_ == nullptr) return E_UNEXPECTED;
  if (Ask(dispid) == S_FALSE) return S_FALSE;
  CqzMeasModelAttributesBase& attributes = measModel_->GetMeasAttributes();
  (back ? attributes.GetBackColor() : attributes.GetForeColor()).SetValue(StoredControlColour(colour));
  Announce(dispid);
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::GetModuleInstance(HINSTANCE* instance) {
  if (instance == nullptr) return E_POINTER;
  *instance = module_;
  return S_OK;
}

HRESULT CqzTavMeasMiscBaseImpl::GetResourceInstance(HINSTANCE* instance) {
  if (instance == nullptr) return E_POINTER;
  *instance = resources_;
  return S_OK;
}
