// serverexports.h - the entry points of a server library made with CComModule
#pragma once

#include "atllite/ccommodule.h"

// Defines DllGetClassObject, DllCanUnloadNow, DllRegisterServer and DllUnregisterServer over the
// library's CComModule object.
//
//   CComModule module{ObjectEntry<CCounter>("Vyr.Counter.1", "Counter")};
//   ATLLITE_SERVER_EXPORTS(module)
#define ATLLITE_SERVER_EXPORTS(module)                                                     \
  extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {        \
    return (module).GetClassObject(clsid, iid, object);                                    \
  }                                                                                        \
  extern "C" HRESULT DllCanUnloadNow() { return (module).CanUnloadNow(); }                 \
  extern "C" HRESULT DllRegisterServer() {                                                 \
    return (module).RegisterServer(reinterpret_cast<void*>(&DllGetClassObject));           \
  }                                                                                        \
  extern "C" HRESULT DllUnregisterServer() { return (module).UnregisterServer(); }
