// ccomptr.h - CComPtr, the ATL face of com::ComPtr: converts to the raw pointer, and & gives the
// out-parameter slot
#pragma once

#include <type_traits>

#include "com/unknown.h"

template <class T>
class CComPtr : public com::ComPtr<T> {
 public:
  CComPtr() = default;
  // Takes a new reference.
  CComPtr(T* object) : com::ComPtr<T>(object) {}  // NOLINT(google-explicit-constructor): as ATL code assigns

  operator T*() const { return this->Get(); }  // NOLINT(google-explicit-constructor)
  // For out parameters: releases the held object first, so nothing leaks.
  T** operator&() { return this->Receive(); }
  void Release() { this->Reset(); }
  template <class Q>
  HRESULT QueryInterface(Q** object) const {
    if (!this->Get()) return E_POINTER;
    if constexpr (std::is_same_v<Q, IUnknown>)
      return this->Get()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(object));
    else
      return this->Get()->QueryInterface(Q::Iid(), reinterpret_cast<void**>(object));
  }
};
