// qzValueSubject.h - subjects that hold a value and notify only when it changed
#pragma once

#include "qzSubjectBase.h"

namespace NqzTools {

// The functor of a value subject that never holds a notification back.
template <class T>
struct CqzVoidFunctr {
  bool operator()(T&) const { return true; }
};

// A subject holding a value. SetValue notifies when the value differs from the one held at the
// first lock, so any number of changes under one lock give at most one notification, and none
// when the value ends where it started. AlwaysChanged 1 notifies on every release instead. The
// functor F is asked before each notification and may trace or reset the value.
template <class V, int AlwaysChanged, class F>
class CqzValueSubject : public CqzSubjectBase {
 public:
  explicit CqzValueSubject(const V& value = V(), F functor = F())
      : value_(value), saved_(value), functor_(functor) {}

  V& Value() { return value_; }
  const V& Value() const { return value_; }
  V& SetValue(const V& value) {
    Lock();
    StoreValue(value);
    Unlock(true);
    return value_;
  }
  // Stores without notifying.
  virtual void StoreValue(const V& value) { value_ = value; }
  void OnFirstLock() override { saved_ = value_; }
  bool IsChanged() override { return AlwaysChanged != 0 || !(saved_ == value_); }
  bool CanNotify() override { return functor_(value_); }

 protected:
  V value_;
  V saved_;
  F functor_;
};

// A scalar (bool, integers, double, enumerations).
template <class T, int AlwaysChanged = 0, class F = CqzVoidFunctr<T>>
class CqzSimpleSubject : public CqzValueSubject<T, AlwaysChanged, F> {
 public:
  using CqzValueSubject<T, AlwaysChanged, F>::CqzValueSubject;
};

// An object compared by its equality; a copy starts with a freshly built saved value.
template <class T, int AlwaysChanged = 0, class F = CqzVoidFunctr<T>>
class CqzClassSubject : public CqzValueSubject<T, AlwaysChanged, F> {
 public:
  using CqzValueSubject<T, AlwaysChanged, F>::CqzValueSubject;
  CqzClassSubject(const CqzClassSubject& other) : CqzValueSubject<T, AlwaysChanged, F>(other) {
    this->saved_ = T();
  }
  CqzClassSubject& operator=(const CqzClassSubject&) = default;
};

// A pointer, compared by address.
template <class T, int AlwaysChanged = 0, class F = CqzVoidFunctr<T*>>
class CqzPointerSubject : public CqzValueSubject<T*, AlwaysChanged, F> {
 public:
  explicit CqzPointerSubject(T* value = nullptr, F functor = F())
      : CqzValueSubject<T*, AlwaysChanged, F>(value, functor) {}
};

}  // namespace NqzTools
