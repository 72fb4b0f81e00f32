// qzProperty.h - one editable property of a control as a property page holds it: what the type
// information says of it, how it is shown, its current value with the text that shows it, and
// its predefined values
#pragma once

#include <cstdint>

#include "com/perpropertybrowsing.h"
#include "com/typeinfo.h"

// How a property is shown and edited.
enum PropertyKind : std::int32_t {
  PropertyKindNone = 0,  // unsupported type; never held
  PropertyKindValue = 1,
  PropertyKindColor = 2,
  PropertyKindFont = 3,
  PropertyKindEnum = 4,
  PropertyKindPicture = 5,
  PropertyKindBool = 6,
};

// The kind of a parameter type; *vt (when given) receives its VARTYPE.
PropertyKind PropertyKindFromTypeDesc(ITypeInfo* info, const TYPEDESC& type, VARTYPE* vt);

// A property of a control: made from its put function's description, it keeps the value and
// display text the page shows, and the modified mark of a value the page has yet to apply.
//   CQZProperty* property = nullptr;
//   if (CreatePropertyFromFuncDesc(info, index, &property) == S_OK) holder.Insert(property);
class CQZProperty {
 public:
  CQZProperty();
  CQZProperty(const CQZProperty&) = delete;
  CQZProperty& operator=(const CQZProperty&) = delete;
  virtual ~CQZProperty();

  // Fills the predefined names, cookies and values of this property of the object: "False" and
  // "True" for a boolean, else through the object's IPerPropertyBrowsing. A failure leaves none.
  HRESULT LoadPredefinedStrings(IUnknown* object);
  void FreePredefinedStrings();
  // Stores the value and makes its display text; 1, also when no text could be made.
  int SetNewValue(const VARIANT& value);
  // The position of the text among the predefined names (0xFFFF: none); a boolean answers 0 for
  // "0" and "False" and 1 for any other text.
  std::uint16_t IndexOfPredefinedString(BSTR text) const;

  PropertyKind Kind() const { return kind_; }
  BSTR DisplayText() const { return displayText_; }
  bool Modified() const { return modified_ != 0; }
  void SetModified(bool modified) { modified_ = modified ? 1 : 0; }
  const CALPOLESTR& PredefinedStrings() const { return strings_; }
  const CADWORD& PredefinedCookies() const { return cookies_; }
  const VARIANT& PredefinedValue(ULONG index) const { return values_[index]; }
  DISPID Dispid() const { return dispid_; }
  INVOKEKIND InvokeKind() const { return invokeKind_; }
  VARTYPE ValueType() const { return valueType_; }
  const VARIANT& Value() const { return value_; }
  BSTR Name() const { return name_; }

 private:
  friend HRESULT CreatePropertyFromFuncDesc(ITypeInfo* info, UINT index, CQZProperty** created);

  PropertyKind kind_ = PropertyKindNone;
  BSTR displayText_ = nullptr;
  std::int32_t modified_ = 0;
  CALPOLESTR strings_;
  CADWORD cookies_;
  VARIANT* values_ = nullptr;
  DISPID dispid_ = 0;
  INVOKEKIND invokeKind_ = INVOKE_PROPERTYPUT;
  VARTYPE valueType_ = VT_NULL;
  VARIANT value_;
  BSTR name_ = nullptr;
};

// The record of the put function at index of the type: S_OK with the record in *created;
// E_INVALIDARG for a function that takes other than one parameter or one of an unsupported kind;
// E_OUTOFMEMORY; the failure of a type-information call. *created is null on failure.
HRESULT CreatePropertyFromFuncDesc(ITypeInfo* info, UINT index, CQZProperty** created);
