// object.h - reference counting and QueryInterface for objects implementing interfaces
#pragma once

#include <atomic>

#include "com/unknown.h"

namespace com {

// Implements IUnknown for a class built on the interfaces listed; each interface names its id
// by its static member function Iid() (a function, not a variable: an inline variable would be a
// process-wide unique symbol that keeps a server library from unloading). An object starts with
// one reference, owned by its creator.
//
//   class CMemoryStream : public com::Object<IStream> { ...IStream's methods... };
//   IStream* stream = new CMemoryStream;  // one reference
template <class First, class... Others>
class Object : public First, public Others... {
 public:
  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (iid == IID_IUnknown || iid == First::Iid())
      *object = static_cast<First*>(this);
    else
      ((!*object && iid == Others::Iid() ? (*object = static_cast<Others*>(this)) : nullptr), ...);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return refs_.fetch_add(1) + 1; }
  ULONG Release() override {
    ULONG left = refs_.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  std::atomic<ULONG> refs_{1};
};

}  // namespace com
