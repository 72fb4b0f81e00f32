// server.h - what an in-process server library needs: its object count, class factories and
// its registration
#pragma once

#include <atomic>
#include <new>
#include <string>

#include "com/object.h"

namespace com {

// The live objects and locks of one server library; DllCanUnloadNow answers from it. Each
// library defines its own instance.
class ServerModule {
 public:
  void Lock() { count_.fetch_add(1); }
  void Unlock() { count_.fetch_sub(1); }
  HRESULT CanUnloadNow() const { return count_.load() == 0 ? S_OK : S_FALSE; }

 private:
  std::atomic<long> count_{0};
};

// An object of a server library: keeps the library's module locked while it lives.
template <class... Interfaces>
class ServerObject : public Object<Interfaces...> {
 public:
  explicit ServerObject(ServerModule& module) : module_(module) { module_.Lock(); }

 protected:
  ~ServerObject() override { module_.Unlock(); }
  ServerModule& Module() { return module_; }

 private:
  ServerModule& module_;
};

// A class factory of a library: keeps the library's module locked while it lives, and further
// while its client asks it to (LockServer).
class ModuleClassFactory : public Object<IClassFactory> {
 public:
  explicit ModuleClassFactory(ServerModule& module) : module_(module) { module_.Lock(); }
  HRESULT LockServer(BOOL lock) override {
    if (lock)
      module_.Lock();
    else
      module_.Unlock();
    return S_OK;
  }

 protected:
  ~ModuleClassFactory() override { module_.Unlock(); }
  ServerModule& Module() { return module_; }

 private:
  ServerModule& module_;
};

// Creates objects of T, constructed from the module, which they keep locked while they live.
template <class T>
class ClassFactory : public ModuleClassFactory {
 public:
  using ModuleClassFactory::ModuleClassFactory;
  HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    T* created = new (std::nothrow) T(Module());
    if (!created) return E_OUTOFMEMORY;
    HRESULT result = created->QueryInterface(iid, object);
    created->Release();
    return result;
  }
};

// Answers DllGetClassObject for one class served by a ClassFactory<T>.
template <class T>
HRESULT GetClassObject(ServerModule& module, REFCLSID served, REFCLSID clsid, REFIID iid,
                       void** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  if (!(clsid == served)) return CLASS_E_CLASSNOTAVAILABLE;
  auto* factory = new (std::nothrow) ClassFactory<T>(module);
  if (!factory) return E_OUTOFMEMORY;
  HRESULT result = factory->QueryInterface(iid, object);
  factory->Release();
  return result;
}

// What a server writes under HKEY_CLASSES_ROOT for one class.
struct ServerClass {
  CLSID clsid;
  const char* progId;       // "" for none
  const char* userType;     // the class key's own text
  const char* threadingModel;
};

// "CLSID\{…}" with its user type, "InprocServer32" naming the library and its threading model,
// "ProgID"; the ProgID's key with its "CLSID". SELFREG_E_CLASS when the registry refuses.
HRESULT RegisterServerClass(const ServerClass& entry, const std::string& libraryPath);
// Removes the class key (with its implemented categories) and its ProgID's key.
HRESULT UnregisterServerClass(const ServerClass& entry);

// The handle of the library loaded from the path, or null when it is not loaded.
HMODULE LoadedModule(const std::string& path);
// The handle of the library that holds the given address (the address at which it is loaded).
HMODULE ModuleHandleOf(const void* address);
// The full path of the library that holds the given address; "" when unknown.
std::string ModulePathOf(const void* address);

}  // namespace com

namespace com {

// Loads a server library and calls its DllRegisterServer (or DllUnregisterServer);
// CO_E_ERRORINDLL when it does not load or lacks the entry point.
HRESULT RegisterServerLibrary(const std::string& path, bool unregister);

}  // namespace com
