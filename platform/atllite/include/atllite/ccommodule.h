// ccommodule.h - CComModule: a server library's object map, the class factories it answers
// DllGetClassObject with, and the registration of its classes
#pragma once

#include <initializer_list>
#include <vector>

#include "com/server.h"

// One class of a library: what is registered for it, a registrar script of its further keys
// (registrar.h; %MODULE% the library's path, %CLSID% the class id; null for none) and how its
// objects are made.
struct ComObjectMapEntry {
  com::ServerClass registration;
  const char* script;
  HRESULT (*create)(com::ServerModule& module, IUnknown* outer, REFIID iid, void** object);
};

// The entry of a class T built on CComCoClass.
template <class T>
ComObjectMapEntry ObjectEntry(const char* progId, const char* userType, const char* threadingModel = "Apartment",
                              const char* script = nullptr) {
  return {{T::GetObjectCLSID(), progId, userType, threadingModel}, script, &T::CreateInModule};
}

// The library's module: live objects and factories keep it locked, so DllCanUnloadNow
// (CanUnloadNow) answers S_FALSE while any is there.
//
//   CComModule module{ObjectEntry<CCounter>("Vyr.Counter.1", "Counter")};
//   ATLLITE_SERVER_EXPORTS(module)  (atllite/serverexports.h)
class CComModule : public com::ServerModule {
 public:
  CComModule(std::initializer_list<ComObjectMapEntry> map) : map_(map) {}

  // A class factory of a class in the map; CLASS_E_CLASSNOTAVAILABLE for any other.
  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object);
  // Registers every class of the map as served by the library that holds the address, with its
  // script's keys; the first failure ends it. Unregistering removes both.
  HRESULT RegisterServer(const void* addressInLibrary);
  HRESULT UnregisterServer();

 private:
  std::vector<ComObjectMapEntry> map_;
};
