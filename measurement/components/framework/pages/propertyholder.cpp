// propertyholder.cpp - the holder's load from type information and its name order
#include "qzframework/pages/qzPropertyHolder.h"

#include <algorithm>
#include <cwctype>
#include <memory>

#include "com/bstr.h"
#include "com/perpropertybrowsing.h"
#include "com/typeinfo.h"
#include "qzframework/pages/qzProperty.h"

namespace {

// Case-insensitive order of two names.
int CompareNames(BSTR a, BSTR b) {
  const std::u16string_view left = com::View(a), right = com::View(b);
  for (std::size_t i = 0; i < left.size() && i < right.size(); ++i) {
    const auto l = std::towlower(wint_t(left[i])), r = std::towlower(wint_t(right[i]));
    if (l != r) return l < r ? -1 : 1;
  }
  return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

struct TypeInfoHold {
  com::ComPtr<ITypeInfo> info;
  TYPEATTR* attributes = nullptr;
  ~TypeInfoHold() {
    if (attributes) info->ReleaseTypeAttr(attributes);
  }
};

// A put of one parameter of a supported kind that a browser shows.
bool Accepts(ITypeInfo* info, const FUNCDESC& function) {
  if (function.invkind != INVOKE_PROPERTYPUT || function.cParams != 1) return false;
  if ((function.wFuncFlags & (FUNCFLAG_FHIDDEN | FUNCFLAG_FNONBROWSABLE)) != 0) return false;
  return PropertyKindFromTypeDesc(info, function.lprgelemdescParam[0].tdesc, nullptr) != PropertyKindNone;
}

}  // namespace

CQZPropertyHolder::~CQZPropertyHolder() { Clear(); }

void CQZPropertyHolder::Clear() {
  for (CQZProperty* property : items_) delete property;
  items_.clear();
}

CQZProperty* CQZPropertyHolder::Find(DISPID dispid) const {
  for (CQZProperty* property : items_)
    if (property->Dispid() == dispid) return property;
  return nullptr;
}

CQZProperty* CQZPropertyHolder::GetAt(int index) const {
  return index >= 0 && index < GetCount() ? items_[std::size_t(index)] : nullptr;
}

void CQZPropertyHolder::Insert(CQZProperty* property) {
  const auto at = std::find_if(items_.begin(), items_.end(),
                               [&](CQZProperty* held) { return CompareNames(held->Name(), property->Name()) >= 0; });
  items_.insert(at, property);
}

bool CQZPropertyHolder::LoadFromDispatch(IDispatch* object, const std::vector<DISPID>* filter) {
  if (object == nullptr) return false;
  {
    TypeInfoHold type;
    if (FAILED(object->GetTypeInfo(0, 0, type.info.Receive())) || !type.info) return false;
    if (FAILED(type.info->GetTypeAttr(&type.attributes))) return false;
    for (UINT i = 0; i < type.attributes->cFuncs; ++i) {
      FUNCDESC* function = nullptr;
      if (FAILED(type.info->GetFuncDesc(i, &function))) continue;
      const DISPID dispid = function->memid;
      const bool wanted = (!filter || std::find(filter->begin(), filter->end(), dispid) != filter->end()) &&
                          Accepts(type.info.Get(), *function) && Find(dispid) == nullptr;
      type.info->ReleaseFuncDesc(function);
      CQZProperty* property = nullptr;
      if (wanted && CreatePropertyFromFuncDesc(type.info.Get(), i, &property) == S_OK) Insert(property);
    }
  }
  com::ComPtr<IPerPropertyBrowsing> browsing;
  const HRESULT browses = object->QueryInterface(IPerPropertyBrowsing::Iid(), browsing.ReceiveVoid());
  for (CQZProperty* property : items_) {
    VARIANT value;
    VariantInit(&value);
    // The value goes also when listing its predefined strings throws.
    const struct Cleared {
      VARIANT& value;
      ~Cleared() { VariantClear(&value); }
    } cleared{value};
    HRESULT result = GetDispatchProperty(object, property->Dispid(), &value);
    if (SUCCEEDED(result)) {
      // A control that browses its properties but lists no values for this one (a plain number)
      // still has the property edited, without predefined values.
      const HRESULT listed = property->LoadPredefinedStrings(object);
      if (FAILED(listed) && (FAILED(browses) || listed == E_OUTOFMEMORY)) result = listed;
    }
    if (SUCCEEDED(result)) property->SetNewValue(value);
    if (FAILED(result)) throw result;
  }
  return true;
}

HRESULT GetDispatchProperty(IDispatch* object, DISPID dispid, VARIANT* value) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  return object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET, &none, value, nullptr, nullptr);
}

HRESULT PutDispatchProperty(IDispatch* object, DISPID dispid, const VARIANT& value) {
  VARIANT argument = value;
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&argument, &named, 1, 1};
  return object->Invoke(dispid, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                        nullptr);
}
