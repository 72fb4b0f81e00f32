// atltestserver.cpp - a server library made with CComModule for the atllite tests: one counter
#include "atltestserver.h"

#include "atllite/ccommodule.h"
#include "atllite/ccomobject.h"

namespace {

class CAtlTestCounter : public CComObjectRootEx<CComSingleThreadModel>,
                        public CComCoClass<CAtlTestCounter, &CLSID_AtlTestCounter>,
                        public IAtlTestCounter {
 public:
  using ComMap = ComInterfaceMap<ComMapEntry<IAtlTestCounter>>;

  HRESULT Increment(LONG* value) override {
    if (!value) return E_POINTER;
    *value = ++count_;
    return S_OK;
  }

 private:
  LONG count_ = 0;
};

CComModule module{ObjectEntry<CAtlTestCounter>(kAtlTestCounterProgId, "Atl Test Counter")};

}  // namespace

extern "C" HRESULT DllGetClassObject(REFCLSID clsid, REFIID iid, void** object) {
  return module.GetClassObject(clsid, iid, object);
}

extern "C" HRESULT DllCanUnloadNow() { return module.CanUnloadNow(); }

extern "C" HRESULT DllRegisterServer() { return module.RegisterServer(reinterpret_cast<void*>(&DllGetClassObject)); }

extern "C" HRESULT DllUnregisterServer() { return module.UnregisterServer(); }
