// property.cpp - the property record: its kind from the type information, its predefined values
// and the display text of its value
#include "qzframework/pages/qzProperty.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "com/bstr.h"
#include "com/memory.h"
#include "com/olestdtypes.h"
#include "com/unknown.h"
#include "qzframework/pages/qzPropertyHolder.h"

namespace {

// The kind of the type a user-defined description refers to: a colour, an enumeration, a font or
// a picture, or through an alias the kind of the aliased type.
PropertyKind UserTypeKind(ITypeInfo* info, HREFTYPE reference, VARTYPE* vt) {
  com::ComPtr<ITypeInfo> user;
  if (info == nullptr || FAILED(info->GetRefTypeInfo(reference, user.Receive())) || !user) return PropertyKindNone;
  TYPEATTR* attributes = nullptr;
  if (FAILED(user->GetTypeAttr(&attributes)) || attributes == nullptr) return PropertyKindNone;
  PropertyKind kind = PropertyKindNone;
  switch (attributes->typekind) {
    case TKIND_ENUM:
      kind = attributes->guid == GUID_COLOR ? PropertyKindColor : PropertyKindEnum;
      break;
    case TKIND_DISPATCH:
      if (attributes->guid == IID_IFontDisp) kind = PropertyKindFont;
      if (attributes->guid == IID_IPictureDisp) kind = PropertyKindPicture;
      break;
    case TKIND_ALIAS:
      kind = attributes->guid == GUID_COLOR ? PropertyKindColor
                                            : PropertyKindFromTypeDesc(user.Get(), attributes->tdescAlias, vt);
      break;
    default:
      break;
  }
  user->ReleaseTypeAttr(attributes);
  return kind;
}

}  // namespace

PropertyKind PropertyKindFromTypeDesc(ITypeInfo* info, const TYPEDESC& type, VARTYPE* vt) {
  if (vt) *vt = type.vt;
  switch (type.vt) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
    case VT_BSTR:
    case VT_I1:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
      return PropertyKindValue;
    case VT_BOOL:
      return PropertyKindBool;
    case VT_PTR:
      return type.lptdesc ? PropertyKindFromTypeDesc(info, *type.lptdesc, vt) : PropertyKindNone;
    case VT_USERDEFINED:
      return UserTypeKind(info, type.hreftype, vt);
    default:
      return PropertyKindNone;
  }
}

CQZProperty::CQZProperty() { VariantInit(&value_); }

CQZProperty::~CQZProperty() {
  FreePredefinedStrings();
  VariantClear(&value_);
  SysFreeString(displayText_);
  SysFreeString(name_);
}

void CQZProperty::FreePredefinedStrings() {
  for (ULONG i = 0; i < strings_.cElems; ++i) CoTaskMemFree(strings_.pElems[i]);
  CoTaskMemFree(strings_.pElems);
  strings_ = {};
  if (values_)
    for (ULONG i = 0; i < cookies_.cElems; ++i) VariantClear(&values_[i]);
  CoTaskMemFree(values_);
  values_ = nullptr;
  CoTaskMemFree(cookies_.pElems);
  cookies_ = {};
}

namespace {

LPOLESTR TaskString(const char16_t* text) {
  const std::size_t bytes = (std::char_traits<char16_t>::length(text) + 1) * sizeof(OLECHAR);
  auto* copy = static_cast<LPOLESTR>(CoTaskMemAlloc(bytes));
  if (copy) std::memcpy(copy, text, bytes);
  return copy;
}

// Equal type and data; only the simple types can be equal.
bool SameValue(const VARIANT& a, const VARIANT& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_I2:
    case VT_BOOL:
      return a.iVal == b.iVal;
    case VT_I4:
    case VT_ERROR:
      return a.lVal == b.lVal;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return a.punkVal == b.punkVal;
    case VT_R4:
      return a.fltVal == b.fltVal;
    case VT_R8:
      return a.dblVal == b.dblVal;
    case VT_UI1:
      return a.bVal == b.bVal;
    case VT_BSTR:
      return SysStringByteLen(a.bstrVal) == SysStringByteLen(b.bstrVal) &&
             (a.bstrVal == b.bstrVal ||
              std::memcmp(a.bstrVal, b.bstrVal, SysStringByteLen(a.bstrVal)) == 0);
    default:
      return false;
  }
}

// The object a font or picture value holds: false when the value is no object; *object null for
// a null object.
bool ObjectOf(const VARIANT& value, IUnknown** object) {
  if (value.vt == VT_DISPATCH)
    *object = value.punkVal;
  else if (value.vt == (VT_DISPATCH | VT_BYREF))
    *object = value.byref ? *static_cast<IUnknown**>(value.byref) : nullptr;
  else
    return false;
  return true;
}

// A property of the object read as the type asked for; false when it cannot be read so.
bool ReadAs(IUnknown* object, DISPID dispid, VARTYPE type, VARIANT& read) {
  com::ComPtr<IDispatch> dispatch;
  if (FAILED(object->QueryInterface(IDispatch::Iid(), dispatch.ReceiveVoid()))) return false;
  VARIANT value;
  VariantInit(&value);
  const bool got = SUCCEEDED(GetDispatchProperty(dispatch.Get(), dispid, &value)) &&
                   SUCCEEDED(VariantChangeType(&read, &value, 0, type));
  VariantClear(&value);
  return got;
}

// A picture's text by its type.
const char16_t* PictureText(LONG type) {
  switch (type) {
    case PICTYPE_BITMAP:
      return u"(Bitmap)";
    case PICTYPE_METAFILE:
    case PICTYPE_ENHMETAFILE:
      return u"(Metafile)";
    case PICTYPE_ICON:
      return u"(Icon)";
    default:
      return u"(None)";
  }
}

}  // namespace

HRESULT CQZProperty::LoadPredefinedStrings(IUnknown* object) {
  FreePredefinedStrings();
  if (kind_ == PropertyKindBool) {
    strings_.pElems = static_cast<LPOLESTR*>(CoTaskMemAlloc(2 * sizeof(LPOLESTR)));
    cookies_.pElems = static_cast<DWORD*>(CoTaskMemAlloc(2 * sizeof(DWORD)));
    values_ = static_cast<VARIANT*>(CoTaskMemAlloc(2 * sizeof(VARIANT)));
    LPOLESTR no = strings_.pElems ? TaskString(u"False") : nullptr;
    LPOLESTR yes = no ? TaskString(u"True") : nullptr;
    if (!strings_.pElems || !cookies_.pElems || !values_ || !yes) {
      CoTaskMemFree(no);
      CoTaskMemFree(values_);
      values_ = nullptr;
      FreePredefinedStrings();
      return E_OUTOFMEMORY;
    }
    strings_ = {2, strings_.pElems};
    strings_.pElems[0] = no;
    strings_.pElems[1] = yes;
    cookies_ = {2, cookies_.pElems};
    cookies_.pElems[0] = 0;
    cookies_.pElems[1] = 1;
    for (int i = 0; i < 2; ++i) {
      VariantInit(&values_[i]);
      values_[i].vt = VT_BOOL;
      values_[i].boolVal = i ? VARIANT_TRUE : VARIANT_FALSE;
    }
    return S_OK;
  }
  com::ComPtr<IPerPropertyBrowsing> browsing;
  HRESULT result = object ? object->QueryInterface(IPerPropertyBrowsing::Iid(), browsing.ReceiveVoid()) : E_POINTER;
  if (SUCCEEDED(result)) result = browsing->GetPredefinedStrings(dispid_, &strings_, &cookies_);
  if (SUCCEEDED(result) && cookies_.cElems > 0) {
    values_ = static_cast<VARIANT*>(CoTaskMemAlloc(cookies_.cElems * sizeof(VARIANT)));
    if (!values_) result = E_OUTOFMEMORY;
    for (ULONG i = 0; values_ && i < cookies_.cElems; ++i) VariantInit(&values_[i]);
    for (ULONG i = 0; SUCCEEDED(result) && i < cookies_.cElems; ++i)
      result = browsing->GetPredefinedValue(dispid_, cookies_.pElems[i], &values_[i]);
  }
  if (FAILED(result)) {
    FreePredefinedStrings();
    return result;
  }
  return S_OK;
}

int CQZProperty::SetNewValue(const VARIANT& value) {
  VariantClear(&value_);
  const HRESULT copied = VariantCopy(&value_, &value);
  if (FAILED(copied)) {
    value_.vt = VT_ERROR;
    value_.scode = copied;
  }
  valueType_ = value.vt;
  const auto setText = [this](BSTR text) {
    SysFreeString(displayText_);
    displayText_ = text;
  };
  const auto predefinedText = [this, &value]() -> BSTR {
    for (ULONG i = 0; values_ && i < cookies_.cElems && i < strings_.cElems; ++i)
      if (SameValue(values_[i], value)) return SysAllocString(strings_.pElems[i]);
    return nullptr;
  };
  switch (kind_) {
    case PropertyKindValue: {
      if (BSTR text = predefinedText()) {
        setText(text);
        break;
      }
      VARIANT text;
      VariantInit(&text);
      if (SUCCEEDED(VariantChangeType(&text, &value, 0, VT_BSTR))) setText(text.bstrVal);
      break;
    }
    case PropertyKindColor: {
      char text[16];
      std::snprintf(text, sizeof text, "&H%08X&", unsigned(value.lVal));
      setText(com::BstrFromUtf8(text));
      break;
    }
    case PropertyKindFont:
    case PropertyKindPicture: {
      IUnknown* object = nullptr;
      if (!ObjectOf(value, &object)) return 0;
      if (object == nullptr) {
        setText(SysAllocString(u"(None)"));
        break;
      }
      VARIANT read;
      VariantInit(&read);
      const bool font = kind_ == PropertyKindFont;
      if (!ReadAs(object, font ? DISPID_FONT_NAME : DISPID_PICT_TYPE, font ? VT_BSTR : VT_I4, read)) return 0;
      setText(font ? read.bstrVal : SysAllocString(PictureText(read.lVal)));
      break;
    }
    case PropertyKindEnum:
      if (BSTR text = predefinedText()) setText(text);
      break;
    case PropertyKindBool:
      if (strings_.cElems >= 2) setText(SysAllocString(strings_.pElems[value.boolVal != 0 ? 1 : 0]));
      break;
    default:
      break;
  }
  return 1;
}

std::uint16_t CQZProperty::IndexOfPredefinedString(BSTR text) const {
  const std::u16string_view wanted = com::View(text);
  if (kind_ == PropertyKindBool) return (wanted == u"0" || wanted == u"False") ? 0 : 1;
  for (ULONG i = 0; i < strings_.cElems; ++i)
    if (wanted == std::u16string_view(strings_.pElems[i])) return std::uint16_t(i);
  return 0xFFFF;
}

HRESULT CreatePropertyFromFuncDesc(ITypeInfo* info, UINT index, CQZProperty** created) {
  if (created == nullptr) return E_POINTER;
  *created = nullptr;
  if (info == nullptr) return E_INVALIDARG;
  auto* property = new (std::nothrow) CQZProperty;
  if (property == nullptr) return E_OUTOFMEMORY;
  FUNCDESC* function = nullptr;
  HRESULT result = info->GetFuncDesc(index, &function);
  if (SUCCEEDED(result)) {
    property->dispid_ = function->memid;
    property->invokeKind_ = function->invkind;
    UINT names = 0;
    result = info->GetNames(function->memid, &property->name_, 1, &names);
  }
  if (SUCCEEDED(result) && function->cParams != 1) result = E_INVALIDARG;
  if (SUCCEEDED(result)) {
    property->kind_ = PropertyKindFromTypeDesc(info, function->lprgelemdescParam[0].tdesc, &property->valueType_);
    if (property->kind_ == PropertyKindNone) result = E_INVALIDARG;
  }
  if (function) info->ReleaseFuncDesc(function);
  if (FAILED(result)) {
    delete property;
    return result;
  }
  *created = property;
  return S_OK;
}
