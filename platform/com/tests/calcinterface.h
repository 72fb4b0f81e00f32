// calcinterface.h - a small dispatch interface declared once, for the type table tests
#pragma once

#include "com/typetable.h"

// Describes a dispatch interface and the table that declares its five members. Table order gives
// the function index under which type information lists them, and the two Scale accessors share id
// 2, so the call kind tells them apart.
struct ICalc : IDispatch {
  static constexpr IID Iid() {
    return {0x5E0C31A2, 0x7B41, 0x4C2E, {0x9A, 0x10, 0x3D, 0x52, 0x6B, 0x1F, 0x80, 0x47}};
  }
  virtual HRESULT Add(LONG left, LONG right, LONG* sum) = 0;
  virtual HRESULT get_Scale(DOUBLE* scale) = 0;
  virtual HRESULT put_Scale(DOUBLE scale) = 0;
  virtual HRESULT Repeat(BSTR text, SHORT times, BSTR* repeated) = 0;
  virtual HRESULT Fail() = 0;
};

// Built on the first call, so a static initializer may use it too, and each later call returns the
// same object.
inline const com::InterfaceDecl& CalcDeclaration() {
  static const com::InterfaceDecl declaration{
      ICalc::Iid(),
      u"ICalc",
      {com::Declare<&ICalc::Add>(1, u"Add", INVOKE_FUNC, {u"left", u"right"}),
       com::Declare<&ICalc::get_Scale>(2, u"Scale", INVOKE_PROPERTYGET),
       com::Declare<&ICalc::put_Scale>(2, u"Scale", INVOKE_PROPERTYPUT, {u"scale"}),
       com::Declare<&ICalc::Repeat>(3, u"Repeat", INVOKE_FUNC, {u"text", u"times"}),
       com::Declare<&ICalc::Fail>(4, u"Fail", INVOKE_FUNC)}};
  return declaration;
}
