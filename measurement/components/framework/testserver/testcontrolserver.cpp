// testcontrolserver.cpp - the framework's test control as an in-process server library, so that
// tests create it by class id from the registry
#include "atllite/ccommodule.h"
#include "servercontrol.h"

namespace {

CComModule module{ObjectEntry<ServerControl>(kServerControlProgId, "Framework Test Control")};

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return module.GetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return module.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() { return module.RegisterServer(reinterpret_cast<void*>(&DllGetClassObject)); }

extern "C" HRESULT DllUnregisterServer() { return module.UnregisterServer(); }
