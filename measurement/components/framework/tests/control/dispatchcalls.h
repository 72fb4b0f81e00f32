// dispatchcalls.h - a control driven through IDispatch alone, as a script does: a member by its
// name, a call with its arguments in order, texts, numbers and references the member writes
//   const DISPID id = qzdispatchtest::IdOf(control, u"GetPoint");
//   qzdispatchtest::Invoke(control, id, {Number(1), Number(0), Reference(VT_R8, &delay), ...});
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "com/bstr.h"
#include "com/dispatch.h"

namespace qzdispatchtest {

// The member's DISPID from the control's names; DISPID_UNKNOWN when it has none.
inline DISPID IdOf(IDispatch* control, const std::u16string& name) {
  std::u16string text = name;
  LPOLESTR names[] = {reinterpret_cast<LPOLESTR>(text.data())};
  DISPID id = DISPID_UNKNOWN;
  if (FAILED(control->GetIDsOfNames(IID_NULL, names, 1, 0, &id))) return DISPID_UNKNOWN;
  return id;
}

// The arguments in declaration order (cleared after the call).
inline HRESULT Invoke(IDispatch* control, DISPID member, std::vector<VARIANT> arguments, VARIANT* result = nullptr) {
  std::vector<VARIANT> reversed(arguments.rbegin(), arguments.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  const HRESULT invoked = control->Invoke(member, IID_NULL, 0, DISPATCH_METHOD, &params, result, nullptr, nullptr);
  for (VARIANT& argument : arguments) VariantClear(&argument);
  return invoked;
}

inline VARIANT Text(const std::string& text) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BSTR;
  value.bstrVal = com::BstrFromUtf8(text);
  return value;
}

inline VARIANT Number(double number) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_R8;
  value.dblVal = number;
  return value;
}

// A reference the member writes through (the target stays the caller's).
inline VARIANT Reference(VARTYPE vt, void* target) {
  VARIANT value;
  VariantInit(&value);
  value.vt = VT_BYREF | vt;
  value.byref = target;
  return value;
}

}  // namespace qzdispatchtest
