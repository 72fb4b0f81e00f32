// spectraljitterbrowsing.cpp - what the spectral-jitter control tells a property browser: the
// setup's predefined lists and display texts, and for a property without them its value as text
#include "com/bstr.h"
#include "com/variant.h"
#include "wobblegauge/qzMeasureSpectralJitterControl.h"

HRESULT CqzMeasureSpectralJitter::GetDisplayString(DISPID dispid, BSTR* text) {
  const HRESULT listed = Windowless::GetDisplayString(dispid, text);
  if (SUCCEEDED(listed) || text == nullptr) return listed;
  SysFreeString(*text);
  *text = nullptr;
  VARIANT value;
  VariantInit(&value);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  HRESULT result = Invoke(dispid, IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr);
  VARIANT shown;
  VariantInit(&shown);
  if (SUCCEEDED(result)) result = VariantChangeType(&shown, &value, 0, VT_BSTR);
  VariantClear(&value);
  if (FAILED(result)) return S_FALSE;
  *text = shown.bstrVal;
  return S_OK;
}

HRESULT CqzMeasureSpectralJitter::GetPredefinedStrings(DISPID dispid, CALPOLESTR* strings, CADWORD* cookies) {
  const HRESULT listed = Windowless::GetPredefinedStrings(dispid, strings, cookies);
  if (SUCCEEDED(listed) || strings == nullptr || cookies == nullptr) return listed;
  *strings = {0, nullptr};
  *cookies = {0, nullptr};
  return S_OK;
}

HRESULT CqzMeasureSpectralJitter::GetPredefinedValue(DISPID dispid, DWORD cookie, VARIANT* value) {
  const HRESULT listed = Windowless::GetPredefinedValue(dispid, cookie, value);
  return SUCCEEDED(listed) ? listed : E_NOTIMPL;
}
