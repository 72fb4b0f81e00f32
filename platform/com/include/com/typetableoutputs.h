// typetableoutputs.h - table entries for members that write through pointer parameters: the caller
// passes each such parameter as a VARIANT holding a VT_BYREF pointer and Invoke hands the pointer on;
// the last pointer may instead be the member's result
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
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
// An unsigned number of 32 bits (a colour) travels as the bits of a VT_I4.
template <>
struct RefArg<DWORD> {
  static constexpr VARTYPE vt = VT_I4;
  static DWORD Pass(VARIANT* arg) { return static_cast<DWORD>(arg->lVal); }
};
// An enumeration of 32 bits is an input carried as its number.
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

// With LastIsResult the last parameter is the result Invoke answers, as for a plain member.
template <auto Method, bool LastIsResult>
struct OutputMember;

template <class Interface, class... Params, HRESULT (Interface::*Method)(Params...), bool LastIsResult>
struct OutputMember<Method, LastIsResult> {
  static_assert(((RefArg<Params>::vt & VT_BYREF) || ...), "a member with outputs has a pointer parameter");
  static constexpr std::size_t count = sizeof...(Params);
  static constexpr std::size_t inputs = LastIsResult ? count - 1 : count;
  using Last = std::tuple_element_t<count - 1, std::tuple<Params...>>;
  static_assert(!LastIsResult || Arg<Last>::isResult, "the result is a pointer");

  static std::vector<VARTYPE> ParamTypes() { return ParamTypes(std::make_index_sequence<inputs>{}); }
  static VARTYPE ResultType() {
    if constexpr (LastIsResult)
      return Referenced<std::remove_pointer_t<Last>>::vt;
    else
      return VT_EMPTY;
  }
  static HRESULT Call(void* instance, VARIANT* args, VARIANT* result) {
    return Call(static_cast<Interface*>(instance), args, *result, std::index_sequence_for<Params...>{});
  }

 private:
  template <std::size_t I, class P>
  static decltype(auto) Pass(VARIANT* args, VARIANT& result) {
    if constexpr (LastIsResult && I + 1 == count)
      return Arg<P>::Pass(nullptr, result);
    else
      return RefArg<P>::Pass(args + I);
  }
  template <std::size_t... I>
  static std::vector<VARTYPE> ParamTypes(std::index_sequence<I...>) {
    return {RefArg<std::tuple_element_t<I, std::tuple<Params...>>>::vt...};
  }
  template <std::size_t I>
  static decltype(auto) Pass(VARIANT* args, VARIANT& result) {
    using P = std::tuple_element_t<I, std::tuple<Params...>>;
    if constexpr (LastIsResult && I + 1 == count)
      return Arg<P>::Pass(nullptr, result);
    else
      return RefArg<P>::Pass(args + I);
  }
  template <std::size_t... I>
  static HRESULT Call(Interface* object, VARIANT* args, VARIANT& result, std::index_sequence<I...>) {
    return (object->*Method)(Pass<I>(args, result)...);
  }
};

}  // namespace typetable

// A table entry for a member whose pointer parameters (any position) are by-reference outputs
// (or in/out values) rather than one result: it answers no result of its own, unless
// LastIsResult makes its last pointer the result (an [out,retval] after [in,out] references).
//
//   com::DeclareWithOutputs<&I::GetLastMeasError>(7, u"GetLastMeasError", INVOKE_FUNC, {u"code", u"text"})
//   com::DeclareWithOutputs<&I::GetPortValue, true>(8, u"GetPortValue", INVOKE_FUNC, {u"port", u"valid"})
template <auto Method, bool LastIsResult = false>
MemberDecl DeclareWithOutputs(DISPID id, std::u16string name, INVOKEKIND kind,
                              std::initializer_list<std::u16string> paramNames = {}) {
  using M = typetable::OutputMember<Method, LastIsResult>;
  return {id, std::move(name), kind, paramNames, M::ParamTypes(), M::ResultType(), &M::Call};
}

}  // namespace com
