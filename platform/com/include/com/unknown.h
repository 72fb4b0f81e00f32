// unknown.h - IUnknown, the class factory, and the smart pointer that holds one reference
#pragma once

#include <utility>

#include "com/comtypes.h"

// The base of every interface. Its table is QueryInterface, AddRef, Release, in that order; the
// interfaces built on it add their methods after these three, so table positions stay as
// declared (no virtual destructor).
struct IUnknown {
  virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;
};

struct IClassFactory : IUnknown {
  static constexpr IID Iid() {
    return {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
  }
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
  virtual HRESULT LockServer(BOOL lock) = 0;
};

extern const IID IID_IUnknown;

namespace com {

// Owns one reference of an interface.
//
//   com::ComPtr<IStream> stream;
//   if (SUCCEEDED(CreateStreamOnMemory(stream.Receive()))) stream->Write(...);
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes a new reference of the pointer.
  explicit ComPtr(T* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }
  ~ComPtr() { Reset(); }

  T* Get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  void Reset() {
    if (object_) std::exchange(object_, nullptr)->Release();
  }
  // Adopts a pointer whose reference the caller already owns.
  void Attach(T* object) {
    Reset();
    object_ = object;
  }
  T* Detach() { return std::exchange(object_, nullptr); }
  // For out parameters: releases the held object first.
  T** Receive() {
    Reset();
    return &object_;
  }
  void** ReceiveVoid() { return reinterpret_cast<void**>(Receive()); }

 private:
  T* object_ = nullptr;
};

}  // namespace com
