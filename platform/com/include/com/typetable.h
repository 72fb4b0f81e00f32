// typetable.h - a dispatch interface declared once in a C++ table: the same entry gives the type
// information of a member and the thunk that calls it, so the two cannot drift apart
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "com/typeinfo.h"

namespace com {

// Calls a member: args are the parameters in declaration order, already of the declared types.
using DispatchThunk = HRESULT (*)(void* instance, VARIANT* args, VARIANT* result);

// A type of its own that a parameter may name, known to a property browser by its GUID: an
// enumeration, a dispatch interface, or an alias of a plain type (a 32-bit number aliased as
// GUID_COLOR is a colour).
struct UserTypeDecl {
  GUID guid{};
  TYPEKIND kind = TKIND_ENUM;
  // TKIND_ALIAS: the plain type it stands for.
  VARTYPE aliased = VT_EMPTY;
};

// A parameter as the type information describes it, where its plain VARTYPE does not say it all:
// VT_USERDEFINED, the type user; or VT_PTR, a pointer to the plain type pointee, or to user
// when pointee is VT_USERDEFINED.
struct ParamDescDecl {
  VARTYPE vt;
  VARTYPE pointee = VT_EMPTY;
  UserTypeDecl user{};
};

struct MemberDecl {
  DISPID id;
  std::u16string name;
  INVOKEKIND kind;
  std::vector<std::u16string> paramNames;
  // The types Invoke converts the arguments to.
  std::vector<VARTYPE> params;
  VARTYPE result;
  DispatchThunk thunk;
  // When given, one per parameter: its description in the type information.
  std::vector<ParamDescDecl> paramDescs{};
  // FUNCFLAG_ values.
  WORD funcFlags = 0;
};

struct InterfaceDecl {
  IID iid;
  std::u16string name;
  std::vector<MemberDecl> members;
};

// Type information answering ITypeInfo for the declaration (copied).
HRESULT CreateTypeInfo(const InterfaceDecl& declaration, ITypeInfo** info);

// An interface a class implements, with its IMPLTYPEFLAG_ flags.
struct ImplTypeDecl {
  const InterfaceDecl* declaration;
  INT flags;
};

// A class: its id, name, TYPEFLAG_ flags and interfaces.
struct CoClassDecl {
  CLSID clsid;
  std::u16string name;
  WORD flags;
  std::vector<ImplTypeDecl> interfaces;
};

// Type information of the class (copied; its interfaces' declarations must outlive it): its
// interfaces by index, their flags and their type information.
HRESULT CreateCoClassTypeInfo(const CoClassDecl& declaration, ITypeInfo** info);

namespace typetable {

// The VARIANT type of a C++ parameter type and how the value travels through the variant.
// VARIANT_BOOL is SHORT to the compiler, so a boolean parameter is declared as VT_I2.
template <class T, VARTYPE Vt, T VARIANT::*Field>
struct SlotOf {
  static constexpr VARTYPE vt = Vt;
  static T& In(VARIANT& v) { return v.*Field; }
};
template <class T>
struct Slot;
template <>
struct Slot<SHORT> : SlotOf<SHORT, VT_I2, &VARIANT::iVal> {};
template <>
struct Slot<LONG> : SlotOf<LONG, VT_I4, &VARIANT::lVal> {};
template <>
struct Slot<FLOAT> : SlotOf<FLOAT, VT_R4, &VARIANT::fltVal> {};
template <>
struct Slot<DOUBLE> : SlotOf<DOUBLE, VT_R8, &VARIANT::dblVal> {};
template <>
struct Slot<BSTR> : SlotOf<BSTR, VT_BSTR, &VARIANT::bstrVal> {};
// An unsigned number of 32 bits (a colour) travels as the bits of a VT_I4 (converted by Arg).
template <>
struct Slot<DWORD> {
  static constexpr VARTYPE vt = VT_I4;
};
// An enumeration of 32 bits travels as its number (converted by Arg, never read in place).
template <class T>
concept Enum32 = std::is_enum_v<T> && sizeof(T) == sizeof(LONG);
template <Enum32 T>
struct Slot<T> {
  static constexpr VARTYPE vt = VT_I4;
};

// An input parameter reads its variant; a pointer parameter (only the last) is the result.
template <class T>
struct Arg {
  static constexpr bool isResult = false;
  static T Pass(VARIANT* arg, VARIANT&) { return Slot<T>::In(*arg); }
};
// A BSTR (a character pointer) is an input.
template <>
struct Arg<BSTR> {
  static constexpr bool isResult = false;
  static BSTR Pass(VARIANT* arg, VARIANT&) { return arg->bstrVal; }
};
template <class T>
struct Arg<T*> {
  static constexpr bool isResult = true;
  static T* Pass(VARIANT*, VARIANT& result) {
    result.vt = Slot<T>::vt;
    return &Slot<T>::In(result);
  }
};
template <>
struct Arg<DWORD> {
  static constexpr bool isResult = false;
  static DWORD Pass(VARIANT* arg, VARIANT&) { return static_cast<DWORD>(arg->lVal); }
};
template <>
struct Arg<DWORD*> {
  static constexpr bool isResult = true;
  static DWORD* Pass(VARIANT*, VARIANT& result) {
    result.vt = VT_I4;
    return reinterpret_cast<DWORD*>(&result.lVal);
  }
};
// A VARIANT result is the result itself, which the member fills.
template <>
struct Arg<VARIANT*> {
  static constexpr bool isResult = true;
  static VARIANT* Pass(VARIANT*, VARIANT& result) { return &result; }
};
template <Enum32 T>
struct Arg<T> {
  static constexpr bool isResult = false;
  static T Pass(VARIANT* arg, VARIANT&) { return static_cast<T>(arg->lVal); }
};
// The member writes an enumeration of its own, which becomes the result's number once the call
// has returned (the holder lives to the end of the call's full expression).
template <Enum32 T>
struct Arg<T*> {
  static constexpr bool isResult = true;
  struct Holder {
    VARIANT& result;
    T value{};
    ~Holder() {
      result.vt = VT_I4;
      result.lVal = static_cast<LONG>(value);
    }
    operator T*() { return &value; }
  };
  static Holder Pass(VARIANT*, VARIANT& result) { return Holder{result}; }
};

template <auto Method>
struct Member;

template <class Interface, class... Params, HRESULT (Interface::*Method)(Params...)>
struct Member<Method> {
  static constexpr std::size_t count = sizeof...(Params);
  static constexpr bool hasResult = [] {
    if constexpr (count == 0)
      return false;
    else
      return Arg<std::tuple_element_t<count - 1, std::tuple<Params...>>>::isResult;
  }();
  static constexpr std::size_t inputs = hasResult ? count - 1 : count;

  static std::vector<VARTYPE> ParamTypes() {
    return ParamTypes(std::make_index_sequence<inputs>{});
  }
  static VARTYPE ResultType() {
    if constexpr (hasResult)
      return Slot<std::remove_pointer_t<std::tuple_element_t<count - 1, std::tuple<Params...>>>>::vt;
    else
      return VT_EMPTY;
  }
  static HRESULT Call(void* instance, VARIANT* args, VARIANT* result) {
    return Call(static_cast<Interface*>(instance), args, *result, std::make_index_sequence<count>{});
  }

 private:
  template <std::size_t... I>
  static std::vector<VARTYPE> ParamTypes(std::index_sequence<I...>) {
    return {Slot<std::tuple_element_t<I, std::tuple<Params...>>>::vt...};
  }
  template <std::size_t... I>
  static HRESULT Call(Interface* object, VARIANT* args, VARIANT& result, std::index_sequence<I...>) {
    static_assert(((I + 1 == count || !Arg<Params>::isResult) && ...), "only the last parameter may be the result");
    return (object->*Method)(Arg<Params>::Pass(args + I, result)...);
  }
};

}  // namespace typetable

// A table entry for Method (a member function pointer of the interface, a compile-time
// constant): parameter and result types come from its signature.
//
//   com::Declare<&ICalc::Add>(1, u"Add", INVOKE_FUNC, {u"left", u"right"})
template <auto Method>
MemberDecl Declare(DISPID id, std::u16string name, INVOKEKIND kind, std::initializer_list<std::u16string> paramNames = {}) {
  using M = typetable::Member<Method>;
  return {id, std::move(name), kind, paramNames, M::ParamTypes(), M::ResultType(), &M::Call};
}

// The member with its VARIANT_BOOL parameters (positions in declaration order) and, when told,
// its result declared VT_BOOL: the compiler sees VARIANT_BOOL as SHORT, so the table names the
// flags. Invoke coerces such arguments to VT_BOOL (a by-reference one must be VT_BYREF | VT_BOOL)
// and answers such a result as VT_BOOL.
//
//   com::Flags(com::Declare<&I::SetInvolved>(5, u"SetInvolved", INVOKE_FUNC), {1}, false)
MemberDecl Flags(MemberDecl member, std::initializer_list<std::size_t> params, bool result);

}  // namespace com
