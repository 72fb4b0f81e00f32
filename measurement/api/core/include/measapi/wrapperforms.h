// wrapperforms.h - how a C argument reaches a component method and its output comes back: one
// adapter per wrapper form, and the call that runs an export over them
#pragma once

#include <cstdint>
#include <type_traits>

#include "com/bstr.h"
#include "com/variant.h"
#include "measapi/measurementlibrary.h"
#include "measapi/textout.h"

namespace measapi {

// Every adapter answers Check() before the component is called (S_OK, or the refusal of a null
// output or a buffer without room) and Finish() after it, whether the call succeeded or not.

// value in: numbers and enumerations passed through.
template <class Value>
class In {
 public:
  explicit In(Value value) : value_(value) {}
  HRESULT Check() const { return S_OK; }
  void Finish() {}
  template <class Parameter>
  operator Parameter() const {
    return static_cast<Parameter>(value_);
  }

 private:
  Value value_;
};

// value out and value in/out: the caller's pointer passed through to the component.
template <class Value>
class Out {
 public:
  explicit Out(Value* value) : value_(value) {}
  HRESULT Check() const { return value_ == nullptr ? E_POINTER : S_OK; }
  void Finish() {}
  template <class Parameter>
  operator Parameter*() const {
    static_assert(sizeof(Parameter) == sizeof(Value) && std::is_trivially_copyable_v<Parameter>);
    return reinterpret_cast<Parameter*>(value_);
  }

 private:
  Value* value_;
};

// flag in: any non-zero value is VARIANT_TRUE.
class FlagIn {
 public:
  explicit FlagIn(std::int16_t flag) : flag_(flag != 0 ? VARIANT_TRUE : VARIANT_FALSE) {}
  HRESULT Check() const { return S_OK; }
  void Finish() {}
  operator VARIANT_BOOL() const { return flag_; }

 private:
  VARIANT_BOOL flag_;
};

// flag out (into a short, or a long for the few getters that give one) and flag in/out: the
// component writes a holder of the library's; the caller receives exactly 1 or 0.
template <class Flag>
class FlagOut {
 public:
  explicit FlagOut(Flag* flag, bool readIn = false)
      : flag_(flag), holder_(readIn && flag != nullptr && *flag != 0 ? VARIANT_TRUE : VARIANT_FALSE) {}
  HRESULT Check() const { return flag_ == nullptr ? E_POINTER : S_OK; }
  void Finish() { *flag_ = holder_ != 0 ? 1 : 0; }
  operator VARIANT_BOOL*() { return &holder_; }

 private:
  Flag* flag_;
  VARIANT_BOOL holder_;
};

inline FlagOut<std::int16_t> FlagInOut(std::int16_t* flag) { return FlagOut<std::int16_t>(flag, true); }

// flag in/out asked as set: the component gets VARIANT_TRUE whatever the caller's flag holds; the
// caller receives 1 only when the component left VARIANT_TRUE (-1), any other value is 0.
class FlagAskedSet {
 public:
  explicit FlagAskedSet(std::int16_t* flag) : flag_(flag) {}
  HRESULT Check() const { return flag_ == nullptr ? E_POINTER : S_OK; }
  void Finish() { *flag_ = holder_ == VARIANT_TRUE ? 1 : 0; }
  operator VARIANT_BOOL*() { return &holder_; }

 private:
  std::int16_t* flag_;
  VARIANT_BOOL holder_ = VARIANT_TRUE;
};

// text in: a null text is the empty text.
class TextIn {
 public:
  explicit TextIn(const char* text) : text_(com::BstrFromUtf8(text != nullptr ? text : "")) {}
  ~TextIn() { SysFreeString(text_); }
  TextIn(const TextIn&) = delete;
  TextIn& operator=(const TextIn&) = delete;
  HRESULT Check() const { return text_ == nullptr ? E_OUTOFMEMORY : S_OK; }
  void Finish() {}
  operator BSTR() const { return text_; }

 private:
  BSTR text_;
};

// text out: the returned string goes into the caller's buffer by the text-out rule.
class TextOut {
 public:
  TextOut(std::int32_t size, char* buffer) : size_(size), buffer_(buffer) {}
  ~TextOut() { SysFreeString(text_); }
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;
  HRESULT Check() const {
    if (buffer_ == nullptr) return E_POINTER;
    return size_ < 1 ? E_INVALIDARG : S_OK;
  }
  void Finish() { CopyTextOut(com::Utf8FromBstr(text_), buffer_, size_); }
  operator BSTR*() { return &text_; }

 private:
  std::int32_t size_;
  char* buffer_;
  BSTR text_ = nullptr;
};

// The first refusal among the arguments, S_OK when none refuses.
template <class... Arguments>
HRESULT CheckAll(const Arguments&... arguments) {
  HRESULT refused = S_OK;
  ((refused = FAILED(refused) ? refused : arguments.Check()), ...);
  return refused;
}

// Calls the method with the arguments unless one refuses, then converts the outputs whether the
// call succeeded or not: the refusal or the method's result.
template <class Object, class Method, class... Arguments>
HRESULT Forward(Object* object, Method method, Arguments&... arguments) {
  const HRESULT refused = CheckAll(arguments...);
  if (FAILED(refused)) return refused;
  const HRESULT result = (object->*method)(arguments...);
  (arguments.Finish(), ...);
  return result;
}

// One export over one method of the library's dual interface: E_HANDLE for a handle that is not
// open, a refusal of the arguments before the component is called, else the method's result,
// with the outputs converted whether it succeeded or not. No exception leaves it.
template <class Dual, class Method, class... Arguments>
std::int32_t CallMethod(const MeasurementLibrary& library, std::int32_t handle, Method method,
                        Arguments&&... arguments) noexcept {
  try {
    ITavMeasureBase* component = library.Find(handle);
    if (component == nullptr) return E_HANDLE;
    return Forward(static_cast<Dual*>(component), method, arguments...);
  } catch (...) {
    return E_FAIL;
  }
}

}  // namespace measapi
