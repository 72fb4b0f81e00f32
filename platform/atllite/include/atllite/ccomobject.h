// ccomobject.h - the ATL object templates: CComObjectRootEx counts references under a thread
// model, CComObject completes a class into a creatable object answering its interface map,
// CComCoClass names the class id and creates objects of the class
#pragma once

#include <atomic>
#include <new>
#include <type_traits>

#include "com/server.h"
#include "com/unknown.h"

// Objects used by one thread at a time.
struct CComSingleThreadModel {
  using Counter = ULONG;
};
// Objects whose references are taken and dropped from several threads.
struct CComMultiThreadModel {
  using Counter = std::atomic<ULONG>;
};

// One entry of an interface map: the object answers I's id with its Path base (for IDispatch of
// a dual interface, the interface that carries it).
template <class I, class Path = I>
struct ComMapEntry {};

// The interfaces an object answers, in order; the first also answers IUnknown.
//   using ComMap = ComInterfaceMap<ComMapEntry<ICounter>, ComMapEntry<IDispatch, ICounter>>;
template <class... Entries>
struct ComInterfaceMap {};

template <class ThreadModel>
class CComObjectRootEx {
 public:
  // Called once the object is complete; a failure destroys it unreturned.
  HRESULT FinalConstruct() { return S_OK; }
  // Called before the last reference's release destroys the object.
  void FinalRelease() {}
  // An object of a server library keeps the library's module locked while it lives.
  void LockModule(com::ServerModule& module) {
    module_ = &module;
    module.Lock();
  }
  // The module of the library that made the object; null for one made outside a class factory.
  const com::ServerModule* LockedModule() const { return module_; }

 protected:
  ~CComObjectRootEx() {
    if (module_) module_->Unlock();
  }
  ULONG InternalAddRef() { return ++refs_; }
  ULONG InternalRelease() { return --refs_; }

 private:
  typename ThreadModel::Counter refs_{0};
  com::ServerModule* module_ = nullptr;
};

namespace atllite::detail {

template <class Object, class I, class Path>
bool Answer(Object* object, REFIID iid, bool first, ComMapEntry<I, Path>, void** out) {
  bool named = first && iid == IID_IUnknown;
  if constexpr (!std::is_same_v<I, IUnknown>) named = named || iid == I::Iid();
  if (*out || !named) return false;
  *out = static_cast<I*>(static_cast<Path*>(object));
  return true;
}

template <class Object, class FirstEntry, class... Entries>
void Find(Object* object, REFIID iid, ComInterfaceMap<FirstEntry, Entries...>, void** out) {
  Answer(object, iid, true, FirstEntry{}, out);
  (Answer(object, iid, false, Entries{}, out), ...);
}

}  // namespace atllite::detail

// Base completed: IUnknown from its map (Base::ComMap) and its root's count. Made only by
// CreateInstance, which starts it with no reference.
template <class Base>
class CComObject final : public Base {
 public:
  static HRESULT CreateInstance(CComObject** created) {
    if (!created) return E_POINTER;
    *created = nullptr;
    auto* object = new (std::nothrow) CComObject;
    if (!object) return E_OUTOFMEMORY;
    object->InternalAddRef();
    HRESULT constructed = object->FinalConstruct();
    object->InternalRelease();
    if (FAILED(constructed)) {
      delete object;
      return constructed;
    }
    *created = object;
    return S_OK;
  }

  HRESULT QueryInterface(REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    atllite::detail::Find(static_cast<Base*>(this), iid, typename Base::ComMap{}, object);
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return this->InternalAddRef(); }
  ULONG Release() override {
    ULONG left = this->InternalRelease();
    if (left == 0) {
      this->FinalRelease();
      delete this;
    }
    return left;
  }

 private:
  CComObject() = default;
};

// The class id of T and creation of its objects, as a class factory's CreateInstance does.
template <class T, const CLSID* Clsid>
class CComCoClass {
 public:
  static const CLSID& GetObjectCLSID() { return *Clsid; }
  static HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    return Create(nullptr, outer, iid, object);
  }
  // An object of a server library's class factory, keeping the library's module locked.
  static HRESULT CreateInModule(com::ServerModule& module, IUnknown* outer, REFIID iid, void** object) {
    return Create(&module, outer, iid, object);
  }

 private:
  static HRESULT Create(com::ServerModule* module, IUnknown* outer, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    CComObject<T>* created = nullptr;
    HRESULT made = CComObject<T>::CreateInstance(&created);
    if (FAILED(made)) return made;
    if (module) created->LockModule(*module);
    created->AddRef();
    HRESULT answered = created->QueryInterface(iid, object);
    created->Release();
    return answered;
  }
};
