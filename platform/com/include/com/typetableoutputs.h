// typetableoutputs.h - table entries for members that write through pointer parameters: the caller
// passes each such parameter as a VARIANT holding a VT_BYREF pointer and Invoke hands the pointer on
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "com/typetable.h"

namespace com {

// An argument as the member takes it: an input is changed to its declared type; a by-reference
// one must be of exactly the declared type with a pointer, and is passed on as it is (what it
// points to stays the caller's). Otherwise DISP_E_TYPEMISMATCH or DISP_E_OVERFLOW.
HRESULT ConvertArgument(VARIANT* destination, const VARIANT* source, VARTYPE declared);

namespace typetable {

// The VARIANT type a pointer parameter refers to.
template <class T>
struct Referenced {
  static constexpr VARTYPE vt = Slot<T>::vt;
};
template <>
struct Referenced<VARIANT> {
  static constexpr VARTYPE vt = VT_VARIANT;
};

// A parameter of a member with outputs: values are inputs, pointers are written through.
template <class T>
struct RefArg {
  static constexpr VARTYPE vt = Slot<T>::vt;
  static T Pass(VARIANT* arg) { return Slot<T>::In(*arg); }
};
// A BSTR (a character pointer) is an input.
template <>
struct RefArg<BSTR> {
  static constexpr VARTYPE vt = VT_BSTR;
  static BSTR Pass(VARIANT* arg) { return arg->bstrVal; }
};
// An enumeration of 32 bits is an input that travels as its number.
template <Enum32 T>
struct RefArg<T> {
  static constexpr VARTYPE vt = VT_I4;
  static T Pass(VARIANT* arg) { return static_cast<T>(arg->lVal); }
};
template <class T>
struct RefArg<T*> {
  static constexpr VARTYPE vt = VT_BYREF | Referenced<T>::vt;
  static T* Pass(VARIANT* arg) { return static_cast<T*>(arg->byref); }
};

template <auto Method>
struct OutputMember;

template <class Interface, class... Params, HRESULT (Interface::*Method)(Params...)>
struct OutputMember<Method> {
  static_assert(((RefArg<Params>::vt & VT_BYREF) || ...), "a member with outputs has a pointer parameter");

  static std::vector<VARTYPE> ParamTypes() { return {RefArg<Params>::vt...}; }
  static HRESULT Call(void* instance, VARIANT* args, VARIANT*) {
    return Call(static_cast<Interface*>(instance), args, std::index_sequence_for<Params...>{});
  }

 private:
  template <std::size_t... I>
  static HRESULT Call(Interface* object, VARIANT* args, std::index_sequence<I...>) {
    return (object->*Method)(RefArg<Params>::Pass(args + I)...);
  }
};

}  // namespace typetable

// A table entry for a member whose pointer parameters (any position) are by-reference outputs
// (or in/out values) rather than one result: it answers no result of its own.
//
//   com::DeclareWithOutputs<&I::GetLastMeasError>(7, u"GetLastMeasError", INVOKE_FUNC, {u"code", u"text"})
template <auto Method>
MemberDecl DeclareWithOutputs(DISPID id, std::u16string name, INVOKEKIND kind,
                              std::initializer_list<std::u16string> paramNames = {}) {
  using M = typetable::OutputMember<Method>;
  return {id, std::move(name), kind, paramNames, M::ParamTypes(), VT_EMPTY, &M::Call};
}

}  // namespace com
